#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

class UserModel;

/// The pet screen's bottom bar (DiBan, base): the five view tabs with their red dots, and the back button.
class PetInfoDiBanPanel : public Creatable<PetInfoDiBanPanel, UIWidget> {
public:
    // The dots that are made on the level-up and star-up tabs when first needed.
    static constexpr int kShengJiRedPointTag = 4501;
    static constexpr int kJinJieRedPointTag = 4502;

    void initComponents() override;

    /// Does nothing.
    void updateWithData(UserModel* /*user*/) {}
    /// The dots of the four raising tabs, each only while its feature is open.
    void updateDiBanRedPoint();
    void setJinHuaRedPointVisible(bool visible);
    void setHeChengRedPointVisible(bool visible);

    Button* buttonXiangXiXinXi() const { return buttonXiangXiXinXi_; }
    Button* buttonJinJie() const { return buttonJinJie_; }
    Button* buttonJinHua() const { return buttonJinHua_; }
    Button* buttonShengJi() const { return buttonShengJi_; }
    Button* buttonHeCheng() const { return buttonHeCheng_; }
    Button* buttonFanHui() const { return buttonFanHui_; }
    Widget* nodeMianBan() const { return nodeMianBan_; }
    ImageView* imageDiZuo() const { return imageDiZuo_; }
    ImageView* imageDiZuoJinHuaLeft() const { return imageDiZuoJinHuaLeft_; }
    ImageView* imageDiZuoJinHuaRight() const { return imageDiZuoJinHuaRight_; }
    ImageView* imageJinHuaRedPoint() const { return imageJinHuaRedPoint_; }
    ImageView* imageHeChengRedPoint() const { return imageHeChengRedPoint_; }

private:
    Retained<Button> buttonXiangXiXinXi_;
    Retained<Button> buttonJinJie_;
    Retained<Button> buttonJinHua_;
    Retained<Button> buttonShengJi_;
    Retained<Button> buttonHeCheng_;
    Retained<Button> buttonFanHui_;
    Retained<Widget> nodeMianBan_;
    Retained<ImageView> imageDiZuo_;
    Retained<ImageView> imageDiZuoJinHuaLeft_;
    Retained<ImageView> imageDiZuoJinHuaRight_;
    Retained<ImageView> imageJinHuaRedPoint_;
    Retained<ImageView> imageHeChengRedPoint_;
};

}  // namespace Quillmoor
