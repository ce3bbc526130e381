/*
 * Shows one trainer skill as a button that is either cooling, with a grey icon and a round count,
 * or ready, with a bright icon. `showState` is the one place that switches between the two.
 * `setShine` moves the button to ready and `resetRound` moves it back; `updateRound` refreshes the
 * count in between. The skill is retained, as the accessors read through it at any time.
 */
#include "screens/battle/controls/UserSkillButton.h"

#include "core/nodes/ExtraEffectSprite.h"
#include "engine/scene/labels/TextLabel.h"
#include "game/skills/UserSkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/battle/Stagecraft.h"

namespace Quillmoor {
namespace {

constexpr const char* kCoolingFrame = "images/fight/技能_正常.png";

}  // namespace

UserSkillButton* UserSkillButton::createWithModel(TrainerSkill* skill) {
    return makeIf<UserSkillButton>([skill](UserSkillButton& button) { return button.initWithModel(skill); });
}

bool UserSkillButton::initWithModel(TrainerSkill* skill) {
    if (!skill || !Button::init(kCoolingFrame, "images/fight/技能_点击.png")) return false;
    skill_ = skill;

    brightIcon_ = Stagecraft::picture(model()->icon());
    greyIcon_ = model()->icon().empty() ? nullptr : ExtraEffectSprite::createGreySprite(model()->icon());
    // A missing or failed grey icon is replaced by an empty node, so `showState` can use the
    // pointer without a check.
    if (!greyIcon_) greyIcon_ = Node::create();
    roundLabel_ = Stagecraft::outlinedLabel("", Stagecraft::kNumberFont, 32, 2);
    Stagecraft::addCentred(this, greyIcon_, 10);
    Stagecraft::addCentred(this, brightIcon_, 10);
    Stagecraft::addCentred(this, roundLabel_, 20);
    // This has to follow the creation of both icons and the label, because `showState` touches all
    // three.
    resetRound();
    return true;
}

void UserSkillButton::showState(bool isReady) {
    isReady_ = isReady;
    setEnabled(isReady);
    setNormalPicture(isReady ? "images/fight/技能_满了.png" : kCoolingFrame);
    brightIcon_->setVisible(isReady);
    greyIcon_->setVisible(!isReady);
    roundLabel_->setVisible(!isReady);
    // The count starts at the full cool-down, not at the rounds left; `updateRound` puts in the
    // current number.
    roundLabel_->setText(std::to_string(model()->coolDownRound()));
}

void UserSkillButton::updateRound() {
    if (!isReady_) roundLabel_->setText(std::to_string(skill_->roundsLeft()));
}

void UserSkillButton::setShine() {
    // Repeated calls do nothing until `resetRound`, so the flash is not restarted.
    if (isReady_) return;
    showState(true);
    showReady();
    // `exchange` returns the old flag: the first shine passes and registers the observer, later
    // ones stop here. The observer then places the guide again on each message.
    if (std::exchange(hasGuide_, true)) return;
    ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeGuide(); });
    placeGuide();
}

void UserSkillButton::showReady() {
    Stagecraft::flash(this, "fight/userDazhao/ready.plist", "Fight_UserDazhao_ready/%03d.png", {10, 0}, 100);
}

void UserSkillButton::placeGuide() {
    // The guide is attached to the grandparent, so the button must already sit two levels deep;
    // otherwise nothing is placed.
    if (Node* controls = parent() ? parent()->parent() : nullptr)
        GuideHelper::getInstance()->setGuide(this, "1701", controls, 100);
}

}  // namespace Quillmoor
