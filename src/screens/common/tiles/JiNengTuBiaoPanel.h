#pragma once

#include "game/TileTypes.h"
#include "screens/common/tiles/BasicTuBiaoNode.h"

namespace Quillmoor {

class FactionModel;
class SkillBookModel;
class SkillChipModel;
class SkillModel;

/// The tile of a skill, a skill book or a skill chip. A tap opens the dialog that describes it.
class JiNengTuBiaoPanel : public Creatable<JiNengTuBiaoPanel, BasicTuBiaoNode> {
public:
    using Type = JiNengTuBiaoType;

    using Creatable::init;
    bool init(Type type);
    void initComponents() override;

    SkillModel* skill() const { return skill_; }
    void set_skill(SkillModel* skill);
    SkillBookModel* skillBook() const { return skillBook_; }
    void set_skillBook(SkillBookModel* skillBook);
    SkillChipModel* skillChip() const { return skillChip_; }
    void set_skillChip(SkillChipModel* skillChip);

    // Null changes nothing.
    void updateWithData(SkillModel* skill);
    void updateWithData(SkillBookModel* book);
    void updateWithData(SkillChipModel* chip);
    void initAsItem(const std::string& iconPath, int quality);

    void setCount(int count);
    void setCountVisible(bool visible) override;
    void showLevel();
    /// Shows the faction badge.
    void showXiBie();
    void hideXiBie();
    void setHighlighted(bool highlighted) override;
    void setBright(bool bright) override;
    void setSelected(bool /*selected*/) override {}
    void setRedPointVisible(bool visible);
    void setPureMode() override;
    /// For good: there is no way back to colour.
    void setGrey();

    /// The layout's children. Scripts reach each through an accessor pair of its name.
    struct Parts : IconParts {
        Retained<ImageView> imageXiBie;
        Retained<ImageView> imageDengJiDi;
        Retained<ImageView> imageXuanZhong;
        Retained<ImageView> imageRedPoint;
        Retained<ImageView> imageSuiPian;
        Retained<ImageView> imageShuLiangBeiJing;
        Retained<Text> labelDengJi;
        Retained<Widget> panelTuBiao;
    };
    Parts& parts() { return parts_; }

private:
    void showIcon(const std::string& path);
    void showQuality(int quality);
    void showBadge(const FactionModel* faction);
    void describe() const;
    void describeSkill() const;

    std::string iconPath_;
    std::string badgePath_;
    int quality_ = 0;

    Type type_{};
    Parts parts_;

    Retained<SkillModel> skill_;
    Retained<SkillBookModel> skillBook_;
    Retained<SkillChipModel> skillChip_;
};

}  // namespace Quillmoor
