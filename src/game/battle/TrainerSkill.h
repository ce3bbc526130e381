#pragma once

#include "core/Engine.h"

namespace Quillmoor {

class UserSkillModel;

/// A trainer's skill in one battle, with its cool-down. A skill that cools down for n rounds is ready at the start of
/// round n + 1 after its last use.
class TrainerSkill : public Object {
public:
    TrainerSkill(UserSkillModel* model, bool isDefender);

    UserSkillModel* model() const { return model_; }
    bool isDefender() const { return isDefender_; }
    bool isReady() const { return isReady_; }
    /// The number that its button shows while it is not ready.
    int roundsLeft() const;

    /// Counts a round; true when that made it ready.
    bool updateRound();
    void resetRound();

private:
    Retained<UserSkillModel> model_;
    bool isDefender_ = false;
    int roundCount_ = 0;
    bool isReady_ = false;
};

}  // namespace Quillmoor
