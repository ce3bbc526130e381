#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;

/// The equipment screen's bottom bar (DiBan): the back button, a tab button for each view, the player's gold and
/// diamonds, and the dots of the upgrade, advance and compose tabs. It takes over a tree of the screen's layout.
class EquipmentDiBanPanel : public Creatable<EquipmentDiBanPanel, UIWidget> {
public:
    /// Binds the children, hides the refine button (refining is reached by a jump and by scripts) and makes the
    /// rebuild and compose buttons.
    void initComponents() override;

    /// The wealth and the three dots.
    void updateView();
    /// Null changes nothing.
    void updateWithPet(PetModel* pet);
    void updateQiangHuaRedPoint();
    void updateJinJieRedPoint();
    void updateHeChengRedPoint();

    /// The tab button of an `EquipmentInfoUIHelper::View`; null for any other number.
    Button* buttonOf(int view) const;

    // Accessors; never null once the bar is built.

    Button* buttonXiangXiXinXi() const { return buttonXiangXiXinXi_; }
    void set_buttonXiangXiXinXi(Button* button);
    Button* buttonQiangHua() const { return buttonQiangHua_; }
    void set_buttonQiangHua(Button* button);
    Button* buttonJinJie() const { return buttonJinJie_; }
    void set_buttonJinJie(Button* button);
    Button* buttonXiLian() const { return buttonXiLian_; }
    void set_buttonXiLian(Button* button);
    Button* buttonGaiZao() const { return buttonGaiZao_; }
    void set_buttonGaiZao(Button* button);
    Button* buttonHeCheng() const { return buttonHeCheng_; }
    void set_buttonHeCheng(Button* button);
    Button* buttonFanHui() const { return buttonFanHui_; }
    void set_buttonFanHui(Button* button);
    Text* labelZuanShi() const { return labelZuanShi_; }
    void set_labelZuanShi(Text* label);
    Text* labelJinBi() const { return labelJinBi_; }
    void set_labelJinBi(Text* label);

private:
    /// Nothing before the player is signed in.
    void showWealth();

    Retained<Button> buttonXiangXiXinXi_;
    Retained<Button> buttonQiangHua_;
    Retained<Button> buttonJinJie_;
    Retained<Button> buttonXiLian_;
    Retained<Button> buttonGaiZao_;
    Retained<Button> buttonHeCheng_;
    Retained<Button> buttonFanHui_;
    Retained<Text> labelZuanShi_;
    Retained<Text> labelJinBi_;
};

}  // namespace Quillmoor
