/*
 * Runs the two buttons that set how a battle plays: automatic skills and playback speed. Both read
 * their `FightGate` from the settings once, in `init`, so a level gained later does not open a
 * gate on an existing button. A tap either explains the lock or changes the state, saves it in the
 * preferences and tells the owner through the callback. That callback is called unchecked and must
 * not be empty.
 */
#include "screens/battle/controls/FightSwitches.h"

#include "core/script/Tavin2d.h"
#include "core/storage/UserPreferences.h"
#include "engine/widgets/ImageView.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/PlayerConditions.h"
#include "screens/battle/Stagecraft.h"

namespace Quillmoor {
namespace {

constexpr SettingId kAutoConditions{10037};
constexpr SettingId kFastConditions{10007};
constexpr SettingId kVeryFastLevels{10084};

constexpr const char* kAutoPreference = "Fight_Auto";
constexpr const char* kSpeedPreference = "Fight_Fast";
constexpr const char* kAutoOffFrame = "images/fight/自动战斗_正常.png";

}  // namespace

FightGate FightGate::ofSetting(SettingId setting) {
    const SettingModel* row = SettingModel::find(setting);
    // A missing row or an absent list gives the default gate, closed and without a level.
    // Otherwise the whole list decides whether it is open, while the level comes from the first
    // condition alone, and stays unset if that is of another kind.
    const ConditionList* list = row ? row->getConditionList() : nullptr;
    if (!list) return {};
    const auto* first =
        list->conditions().empty() ? nullptr : dynamic_cast<UserLevelCondition*>(list->conditions().front().get());
    return {list->check(), first ? std::optional{first->minLevel()} : std::nullopt};
}

bool FightAutoButton::init(std::function<void(bool isAuto)> onSwitch) {
    Button::init(kAutoOffFrame, "images/fight/自动战斗_按下.png");
    onSwitch_ = std::move(onSwitch);
    gate_ = FightGate::ofSetting(kAutoConditions);
    const bool isTooLow = gate_.level && !gate_.isOpen;
    // The callback is not called here, so the owner has to ask `isAuto()` for the starting state.
    showAuto(UserPreferences::getInstance()->getBool(kAutoPreference) && !isTooLow);
    onTap([this] { toggle(); });
    return true;
}

void FightAutoButton::toggle() {
    if (!gate_.isOpen) return Utils::Tavin2d::showMessage(formatText("%d級解鎖該功能", gate_.level.value_or(0)));
    // `showAuto` updates `isAuto_`, which the next two lines save and report; it has to come
    // first.
    showAuto(!isAuto_);
    UserPreferences::getInstance()->setBool(kAutoPreference, isAuto_);
    onSwitch_(isAuto_);
}

void FightAutoButton::showAuto(bool isAuto) {
    isAuto_ = isAuto;
    setNormalPicture(isAuto ? "images/fight/自动战斗_开启.png" : kAutoOffFrame);
}

bool FightSpeedButton::init(std::function<void(ActionSpeed)> onChange) {
    Button::init(kFightButtonFrame, kFightButtonPressedFrame);
    onChange_ = std::move(onChange);
    sign_ = ImageView::create();
    Stagecraft::addCentred(this, sign_);
    readGates();
    // A saved value out of range is pulled in: 7 becomes kVeryFast. `showStep` uses `sign_` and
    // calls `onChange_`, so both are set above, and the owner hears the starting speed before
    // `init` returns.
    showStep(static_cast<Step>(
        std::clamp<int>(UserPreferences::getInstance()->getInteger(kSpeedPreference), kNormal, kVeryFast)));
    onTap([this] { advance(); });
    return true;
}

void FightSpeedButton::readGates() {
    fastGate_ = FightGate::ofSetting(kFastConditions);
    const JsonView veryFast = SettingModel::paramsOf(kVeryFastLevels);
    // Without a level for the double speed or the parameters for the triple one, the triple speed
    // stays locked.
    if (!fastGate_.level || !veryFast.exists()) return;
    veryFastVip_ = veryFast[0].integer();
    veryFastLevel_ = veryFast[1].integer();
    // Either the player's level or the VIP level is enough.
    isVeryFastOpen_ = currentUserLevel() >= veryFastLevel_ || currentVipLevel() >= veryFastVip_;
}

void FightSpeedButton::advance() {
    if (!fastGate_.isOpen) return Utils::Tavin2d::showMessage(formatText("%d級解鎖2倍速", fastGate_.level.value_or(0)));
    if (step_ == kNormal) return choose(kFast);
    // With the triple speed locked, the first tap at x2 falls through to the message and stays at
    // x2; the second goes back to x1. With it open, the taps go x1, x2, x3, x1.
    if (step_ == kFast && isVeryFastOpen_) return choose(kVeryFast);
    if (step_ == kVeryFast || hasExplainedLock_) return choose(kNormal);
    Utils::Tavin2d::showMessage(formatText("VIP%d或%d級解鎖3倍速", veryFastVip_, veryFastLevel_));
    hasExplainedLock_ = true;
}

void FightSpeedButton::choose(Step step) {
    // Any change of speed forgets the explanation, so the next round shows it again.
    hasExplainedLock_ = false;
    showStep(step);
    UserPreferences::getInstance()->setInteger(kSpeedPreference, step);
}

void FightSpeedButton::showStep(Step step) {
    // Both arrays are indexed by `Step`, so their order has to match the enum's.
    constexpr std::array kSigns{"images/fight/x1.png", "images/fight/x2.png", "images/fight/x3.png"};
    constexpr std::array kSpeeds{ActionSpeed::Normal, ActionSpeed::Fast, ActionSpeed::VeryFast};
    step_ = step;
    sign_->setPicture(kSigns[step]);
    onChange_(kSpeeds[step]);
}

}  // namespace Quillmoor
