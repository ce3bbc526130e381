#pragma once

#include "core/notifications/ObserverManager.h"
#include "engine/widgets/Button.h"
#include "game/battle/TrainerSkill.h"

namespace Tavin {
class TextLabel;
}  // namespace Tavin

namespace Quillmoor {

/// Shows a trainer's skill: the rounds that it still cools down, or that it is ready. It follows the playback, so it
/// may still shine when the rules have already fired its skill.
class UserSkillButton : public Creatable<UserSkillButton, Button>, public ObserverListener {
public:
    static UserSkillButton* createWithModel(TrainerSkill* skill);
    bool initWithModel(TrainerSkill* skill);

    TrainerSkill* skill() const { return skill_; }
    UserSkillModel* model() const { return skill_->model(); }
    bool isDefender() const { return skill_->isDefender(); }
    bool isReady() const { return isReady_; }

    /// Shows the rounds that are left.
    void updateRound();
    void setShine();
    void showReady();
    void resetRound() { showState(false); }

private:
    void showState(bool isReady);
    void placeGuide();

    Retained<TrainerSkill> skill_;
    TextLabel* roundLabel_ = nullptr;
    Node* greyIcon_ = nullptr;
    Node* brightIcon_ = nullptr;
    bool isReady_ = false;
    bool hasGuide_ = false;
};

}  // namespace Quillmoor
