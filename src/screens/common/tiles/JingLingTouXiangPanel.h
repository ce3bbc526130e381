#pragma once

#include "game/TileTypes.h"
#include "screens/common/tiles/BasicTuBiaoNode.h"
#include "screens/common/tiles/LineupBasicPanel.h"

namespace Tavin {
class ImageView;
class Text;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class BaseReward;
class FactionModel;
class PetChipModel;
class PetModel;
class PetSprite;
class RaceModel;

/// The square tile of a pet, a species or a pet fragment. A tap opens the dialog that describes it.
/// The layout may lack any child; what concerns that child then does nothing.
class JingLingTouXiangPanel : public Creatable<JingLingTouXiangPanel, BasicTuBiaoNode>, public LineupBasicPanel {
public:
    using Type = JingLingTouXiangType;

    using Creatable::init;
    bool init(Type type);
    void initComponents() override;
    /// Shows the whole pet, idling.
    void initAsSprite(PetModel* pet);
    bool isFragment() const;

    // Null changes nothing.
    void updateWithData(PetModel* pet);
    void updateWithData(RaceModel* race);
    void updateWithData(RaceModel* race, int stars, int level);
    void updateWithData(BaseReward* reward);
    void updateWithData(const std::string& chipId);

    /// The head picture.
    void setTuBiao(const std::string& path);
    /// The frame.
    void setWaiKuang(int quality);
    /// The background.
    void setBeiJing(int quality);
    /// The faction badge.
    void setXiBie(int faction);
    /// The stars.
    void setJieShu(int stars);
    void setLevel(int level);
    void setCount(const std::string& text);
    void setCount(int count) { setCount(std::to_string(count)); }
    /// Writes "have/needed", red when short.
    void setCount(int needed, int have);
    void setCountVisible(bool visible) override;
    void setHpPercent(double percent);
    void setBloodVisible(bool visible);
    void setBloodPosition(float x, float y);

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void setBright(bool bright) override;
    void setDead(bool dead);
    /// The mark of a pet in the lineup.
    void setFight(bool inLineup);
    void setGuardMine(bool guarding);
    void setNew(bool isNew);
    void setRedPointVisible(bool visible);
    void setPureMode() override;
    /// For good: there is no way back to colour.
    void setGrey();

    PetModel* pet() const { return pet_; }
    void set_pet(PetModel* pet);
    RaceModel* race() const { return race_; }
    void set_race(RaceModel* race);
    PetChipModel* petChip() const { return petChip_; }
    void set_petChip(PetChipModel* chip);
    PetSprite* petSprite() const { return petSprite_; }
    void set_petSprite(PetSprite* sprite);
    int orderInList() const { return orderInList_; }
    void set_orderInList(int order) { orderInList_ = order; }
    const std::string& iconPath() const { return iconPath_; }
    int quality() const { return quality_; }
    const std::string& faction() const { return faction_; }
    bool isSelected() const { return isSelected_; }
    void set_isSelected(bool selected) { isSelected_ = selected; }

    /// The layout's children. Scripts reach each through an accessor pair of its name.
    struct Parts {
        Retained<ImageView> imageWaiKuang;
        Retained<ImageView> imageTuBiao;
        Retained<Widget> panelTuBiao;
        Retained<ImageView> imageBeiJing;
        Retained<ImageView> imageXiBie;
        Retained<ImageView> imageDengJiDi;
        Retained<ImageView> imageXueTiaoBeiJing;
        Retained<ImageView> imageXueTiao;
        Retained<Text> labelDengJi;
        Retained<Text> labelShuLiang;
        Retained<ImageView> imageMask;
        Retained<ImageView> imageSiWang;
        Retained<ImageView> imageYiShangZhen;
        Retained<ImageView> imageShouKuangZhong;
        Retained<ImageView> imageXuanZe;
        Retained<ImageView> imageNew;
        Retained<ImageView> imageRedPoint;
        Retained<ImageView> imageHighligthed;
        Retained<TextWidget> textXingJi;
    };
    Parts& parts() { return parts_; }

private:
    void bindCommonParts();
    void bindPetParts();
    void revealPartsOfType();
    void showHead(std::string iconPath, int quality);
    void showBadge(const FactionModel* faction);
    std::string backgroundPath(int quality) const;
    void openChipDialog() const;
    void openRaceDialog() const;

    Type type_ = Type::Plain;
    Parts parts_;
    Retained<PetModel> pet_;
    Retained<RaceModel> race_;
    Retained<PetChipModel> petChip_;
    Retained<PetSprite> petSprite_;
    int orderInList_ = 0;
    std::string iconPath_;
    int quality_ = 0;
    std::string faction_;
    bool isSelected_ = false;
};

}  // namespace Quillmoor
