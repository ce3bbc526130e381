/*
 * Runs the bottom bar of the equipment screen. `initComponents` binds the layout's buttons and
 * labels, makes the two tabs the layout lacks and writes the wealth, but leaves the dots to the
 * update methods. `updateView` refreshes the wealth and the dots together, and each dot can also
 * be refreshed alone. The screen reaches the tabs by view number through `buttonOf`, and the
 * setters replace the widgets that these methods work on.
 */
#include "screens/equipment/EquipmentDiBanPanel.h"

#include "core/services/DeviceManager.h"
#include "core/tables/Resources.h"
#include "core/tables/UIInfoModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/items/ItemManager.h"
#include "screens/common/RedDot.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/EquipmentInfoUIHelper.h"

namespace Quillmoor {
namespace {

using View = EquipmentInfoUIHelper::View;

// The upgrade and advance dots stay off until their feature is unlocked, however ready the pets
// are.
constexpr FeatureId kUpgradeFeature{602};
constexpr FeatureId kAdvanceFeature{603};

// The rebuild and compose tabs have no place in the layout: they follow the advance tab, a step apart, on the line of
// the hidden refine tab.
constexpr float kTabStep = 170;
constexpr const char* kRebuildNormal = "equipment/New/GaiZao_normal.png";
constexpr const char* kRebuildPressed = "equipment/New/GaiZao_press.png";
constexpr const char* kRebuildDimmed = "equipment/New/GaiZao_disabled.png";
constexpr const char* kComposeNormal = "equipment/New/TAB_HeCheng_ZhengChang.png";
constexpr const char* kComposePressed = "equipment/New/TAB_HeCheng_XuanZhong.png";
constexpr const char* kComposeDimmed = "equipment/New/TAB_HeCheng_HeiBai.png";

// The tabs' dots
constexpr Vec2 kDotPlace{127, 50};
constexpr int kDotZOrder = 10;
constexpr RedDot kUpgradeDot{32002, kDotPlace, kDotZOrder};
constexpr RedDot kAdvanceDot{30001, kDotPlace, kDotZOrder};
constexpr RedDot kComposeDot{30001, kDotPlace, kDotZOrder};

// Narrow screens fit the bar's frame into less room.
constexpr const char* kFrame = "Image_17_0";
constexpr float kNarrowFrameScale = 0.95F;
constexpr Vec2 kNarrowFrameShift{58, 3};

Button* makeTab(const char* normal, const char* pressed, const char* dimmed) {
    return Button::create(findResource(ResourceKind::OtherPicture, normal),
                          findResource(ResourceKind::OtherPicture, pressed),
                          findResource(ResourceKind::OtherPicture, dimmed));
}

/// Whether a pet of the lineup has that ready.
bool anyInLineup(bool (PetModel::*ready)() const) {
    // Without a pet bag nothing counts as ready, so the dots that ask go off.
    const PetBagModel* bag = currentPetBag();
    if (!bag) return false;
    // Positions count from 1 and include `kPositions`. An empty one gives null and is passed over.
    for (int position = 1; position <= EquipmentFrameworkPanel::kPositions; ++position) {
        const PetModel* pet = bag->getByPosition(position);
        if (pet && (pet->*ready)()) return true;
    }
    return false;
}

}  // namespace

void EquipmentDiBanPanel::initComponents() {
    buttonXiangXiXinXi_ = child<Button>("Button_XiangXiXinXi");
    buttonQiangHua_ = child<Button>("Button_QiangHua");
    buttonJinJie_ = child<Button>("Button_JinJie");
    buttonXiLian_ = child<Button>("Button_XiLian");
    buttonFanHui_ = child<Button>("Button_FanHui");
    labelZuanShi_ = child<Text>("Label_ZuanShi");
    labelJinBi_ = child<Text>("Label_JinBi");
    // Hidden but not removed: its height and parent place the new tabs below, and `buttonOf` still
    // returns it.
    buttonXiLian_->setVisible(false);

    buttonGaiZao_ = makeTab(kRebuildNormal, kRebuildPressed, kRebuildDimmed);
    buttonHeCheng_ = makeTab(kComposeNormal, kComposePressed, kComposeDimmed);
    // With the advance tab at x 500, rebuild lands at 670 and compose at 840, both at the refine
    // button's height.
    const Vec2 first{buttonJinJie_->position().x + kTabStep, buttonXiLian_->position().y};
    buttonGaiZao_->setPosition(first);
    buttonHeCheng_->setPosition(first + Vec2{kTabStep, 0});
    // Sharing the refine button's parent keeps the positions above in the same coordinates.
    // Without a parent the two buttons exist, held by their fields, but aren't added to the bar.
    if (Node* bar = buttonXiLian_->parent()) {
        bar->addChild(buttonGaiZao_);
        bar->addChild(buttonHeCheng_);
    }

    showWealth();

    // A bar without a root or without this frame skips the narrow fitting.
    Node* frame = root() ? root()->find(kFrame) : nullptr;
    if (frame && DeviceManager::getInstance()->isNarrowScreen()) {
        frame->setScale(kNarrowFrameScale);
        frame->moveBy(kNarrowFrameShift);
    }
}

void EquipmentDiBanPanel::updateView() {
    showWealth();
    updateJinJieRedPoint();
    updateHeChengRedPoint();
    updateQiangHuaRedPoint();
}

void EquipmentDiBanPanel::showWealth() {
    const UserModel* user = currentUser();
    // Leaves the labels with their old text when there is no user or no wealth to read.
    if (!user || !user->wealth()) return;
    // Scripts may have taken the labels away, or ask before `initComponents` found them.
    if (labelJinBi_) labelJinBi_->setText(std::to_string(user->wealth()->gold()));
    if (labelZuanShi_) labelZuanShi_->setText(std::to_string(user->wealth()->diamond()));
}

void EquipmentDiBanPanel::updateWithPet(PetModel* pet) {
    // The pet only decides whether to refresh. The dots look at the whole lineup, not at this pet
    // alone.
    if (pet) updateView();
}

void EquipmentDiBanPanel::updateQiangHuaRedPoint() {
    // `show` is called with either result, so a dot goes off again once no pet is ready.
    kUpgradeDot.show(buttonQiangHua_,
                     anyInLineup(&PetModel::canEquipmentUpgrade) && UIInfoModel::isUnlocked(kUpgradeFeature));
}

void EquipmentDiBanPanel::updateJinJieRedPoint() {
    // Looks through the lineup as the upgrade dot does, but with its own test and feature.
    kAdvanceDot.show(buttonJinJie_,
                     anyInLineup(&PetModel::canEquipmentAdvance) && UIInfoModel::isUnlocked(kAdvanceFeature));
}

void EquipmentDiBanPanel::updateHeChengRedPoint() {
    // Depends on the player's fragments and not on the lineup, so it works without a pet bag; no
    // unlock is asked for here. A count of 0 turns the dot off.
    kComposeDot.show(buttonHeCheng_, ItemManager::getInstance()->canCompositeEquipmentChipCount() > 0);
}

// The screen loops from `Information` to `Compose` and uses the result without a null test, so a
// view added between them needs a case here.
Button* EquipmentDiBanPanel::buttonOf(int view) const {
    switch (view) {
        case View::Information: return buttonXiangXiXinXi_;
        case View::Upgrade: return buttonQiangHua_;
        case View::Advance: return buttonJinJie_;
        case View::Refine: return buttonXiLian_;
        case View::Rebuild: return buttonGaiZao_;
        case View::Compose: return buttonHeCheng_;
        default: return nullptr;
    }
}

// Like the setters below, it only swaps the widget held here. Tap handlers, guide steps and dots
// given to the old button don't move to the new one.
void EquipmentDiBanPanel::set_buttonXiangXiXinXi(Button* button) {
    buttonXiangXiXinXi_ = button;
}

void EquipmentDiBanPanel::set_buttonQiangHua(Button* button) {
    buttonQiangHua_ = button;
}

// The next `updateJinJieRedPoint` puts the dot on the new button; the place of the rebuild and
// compose tabs was worked out once and doesn't follow it.
void EquipmentDiBanPanel::set_buttonJinJie(Button* button) {
    buttonJinJie_ = button;
}

void EquipmentDiBanPanel::set_buttonXiLian(Button* button) {
    buttonXiLian_ = button;
}

void EquipmentDiBanPanel::set_buttonGaiZao(Button* button) {
    buttonGaiZao_ = button;
}

void EquipmentDiBanPanel::set_buttonHeCheng(Button* button) {
    buttonHeCheng_ = button;
}

void EquipmentDiBanPanel::set_buttonFanHui(Button* button) {
    buttonFanHui_ = button;
}

// Null is allowed for the two labels, as `showWealth` tests them. A new label gets its number at
// the next `showWealth`.
void EquipmentDiBanPanel::set_labelZuanShi(Text* label) {
    labelZuanShi_ = label;
}

void EquipmentDiBanPanel::set_labelJinBi(Text* label) {
    labelJinBi_ = label;
}

}  // namespace Quillmoor
