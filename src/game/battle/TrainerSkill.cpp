/*
 * Counts rounds up to a skill's cool-down and marks it ready on the call after that.
 */
#include "game/battle/TrainerSkill.h"

#include "game/skills/UserSkillModel.h"

namespace Quillmoor {

TrainerSkill::TrainerSkill(UserSkillModel* model, bool isDefender) : model_(model), isDefender_(isDefender) {}

int TrainerSkill::roundsLeft() const {
    // With a cool-down of 3, counts 0 to 3 give 3, 3, 2, 1.
    return model_->coolDownRound() - std::max(roundCount_ - 1, 0);
}

bool TrainerSkill::updateRound() {
    // With a cool-down of 2, two calls count and the third returns true; later ones return false
    // until resetRound.
    if (roundCount_ >= model_->coolDownRound()) return !std::exchange(isReady_, true);
    ++roundCount_;
    return false;
}

void TrainerSkill::resetRound() {
    isReady_ = false;
    roundCount_ = 0;
}

}  // namespace Quillmoor
