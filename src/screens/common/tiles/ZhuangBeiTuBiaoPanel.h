#pragma once

#include "game/TileTypes.h"
#include "screens/common/tiles/BasicTuBiaoNode.h"

namespace Tavin {
class Button;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class EquipmentModel;
class EquipmentTemplateModel;

/// The tile of a piece of equipment. A tap opens the dialog that describes it.
class ZhuangBeiTuBiaoPanel : public Creatable<ZhuangBeiTuBiaoPanel, BasicTuBiaoNode> {
public:
    using Type = ZhuangBeiTuBiaoType;

    using Creatable::init;
    bool init(Type type);
    void initComponents() override;

    /// Null when the tile shows only a template.
    EquipmentModel* equipment() const { return equipment_; }

    // Null changes nothing.
    void updateWithData(EquipmentModel* piece);
    void updateWithData(EquipmentTemplateModel* row, int level, int stair);
    void initAsSuit(EquipmentTemplateModel* row, bool isOwned);

    void initAsItem(const std::string& itemId, const std::string& iconPath, int quality, int count);

    /// The background.
    void setBeiJing();
    /// The frame.
    void setWaiKuang(int quality);
    void setCountVisible(bool visible) override;
    void setPureMode() override;
    void setGray() { setBright(false); }
    void setBright(bool bright) override;
    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override { setHighlighted(selected); }
    /// Scales the root about its lower left corner.
    void scale(float factor);

    /// The layout's children. Scripts reach each through an accessor pair of its name.
    struct Parts : IconParts {
        Retained<ImageView> imageDengJiDi;
        Retained<ImageView> imageStair;
        Retained<Text> labelDengJi;
        Retained<TextWidget> textXingJi;
        Retained<TextWidget> labelAtlasJieShu;
        Retained<Button> buttonXuanZheKuang;
        Retained<Node> panelJieShu;
    };
    Parts& parts() { return parts_; }

private:
    void addStairBadge();
    void showPictures(std::string templateId, const std::string& icon, int quality);
    void describe() const;

    std::string templateId_;

    Type type_{};
    Parts parts_;

    Retained<EquipmentModel> equipment_;
};

}  // namespace Quillmoor
