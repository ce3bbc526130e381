#pragma once

#include "core/records/BasicModel.h"
#include "game/battle/FightTypes.h"

namespace Quillmoor {

class FightPetRegiment;

/// Whom a skill aims at: [type, side, the weights of the three battle slots].
class SkillTargetModel : public Record<SkillTargetModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    int type() const { return type_; }
    /// 1 is the side of the pet that acts, and any other number the opposing side.
    int regiment() const { return regiment_; }
    /// A pet in a slot without weight cannot be aimed at.
    const std::vector<int>& probabilities() const { return probabilities_; }

    /// When no pet of the side has weight, any one of them. A trainer's skill has no actor. (rules/Targets.cpp)
    FightPets getTarget(FightPetRegiment* ownSide, FightPetRegiment* enemySide, FightPetModel* actor) const;

private:
    int type_ = 0;
    int regiment_ = 0;
    std::vector<int> probabilities_;
};

}  // namespace Quillmoor
