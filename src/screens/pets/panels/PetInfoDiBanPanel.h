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
    void initComponents() override;

    /// Does nothing.
    void updateWithData(UserModel* /*user*/) {}
    /// The dots of the four raising tabs, each only while its feature is open.
    void updateDiBanRedPoint();
    void setJinHuaRedPointVisible(bool visible);
    void setHeChengRedPointVisible(bool visible);

    Button* buttonXiangXiXinXi() const;
    Button* buttonJinJie() const;
    Button* buttonJinHua() const;
    Button* buttonShengJi() const;
    Button* buttonHeCheng() const;
    Button* buttonFanHui() const;
    Widget* nodeMianBan() const;
    ImageView* imageDiZuo() const;
    ImageView* imageDiZuoJinHuaLeft() const;
    ImageView* imageDiZuoJinHuaRight() const;
    ImageView* imageJinHuaRedPoint() const;
    ImageView* imageHeChengRedPoint() const;
};

}  // namespace Quillmoor
