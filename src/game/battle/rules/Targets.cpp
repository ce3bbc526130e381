/*
 * Picks the targets of a skill from one side of the battle. `getTarget` takes that side's pets,
 * drops those whose slot has no weight, and lets the aim choose among the rest. If no pet stands
 * in a weighted slot, one is drawn at random and the aim is ignored. The helpers rely on this
 * filter: they expect at least one candidate, and a weight for each.
 */
#include <algorithm>

#include "core/utils/Random.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/tables/SkillTargetModel.h"

namespace Quillmoor {
namespace {

enum class Aim {
    Weighted = 1,
    All = 2,
    LowestHp = 3,
    LowestDefence = 4,
    HighestAttack = 5,
    MostHurt = 6,
    Opposite = 7
};

constexpr int kOwnSide = 1;

/// The first of equals.
template <class Measure>
FightPets lowest(const FightPets& pets, Measure measure) {
    return {*std::ranges::min_element(pets, {}, measure)};
}

// The weights are gathered in the order of the candidates, so the drawn index fits both lists. A
// negative draw means that none was chosen.
FightPets drawByWeight(const FightPets& candidates, const std::vector<int>& slotWeights) {
    std::vector<int> weights;
    for (const FightPetModel* pet : candidates) weights.push_back(slotWeights[pet->position()]);
    const int drawn = Utils::Random::chooseByProbability(weights);
    return drawn >= 0 ? FightPets{candidates[drawn]} : FightPets{};
}

FightPets opposite(const FightPets& candidates, const FightPetModel* actor) {
    if (!actor) return {};
    const auto facing = std::ranges::find(candidates, actor->position(), &FightPetModel::position);
    // With nobody in the same position, the first candidate stands in.
    return {facing != candidates.end() ? *facing : candidates.front()};
}

double hpShareOf(const FightPetModel* pet) {
    // The cast makes this a floating-point division, so shares below 1 stay apart.
    return pet->hp() / static_cast<float>(pet->getPropertyOfField(PropertyField::Hp));
}

int defenceOf(const FightPetModel* pet) {
    return pet->getPropertyOfField(PropertyField::Defend);
}

int attackOf(const FightPetModel* pet) {
    return pet->getPropertyOfField(PropertyField::Attack);
}

}  // namespace

FightPets SkillTargetModel::getTarget(FightPetRegiment* ownSide, FightPetRegiment* enemySide,
                                      FightPetModel* actor) const {
    const FightPetRegiment* side = regiment_ == kOwnSide ? ownSide : enemySide;
    if (!side) return {};
    FightPets candidates = side->battlePets();
    if (candidates.empty()) return {};

    const auto hasNoWeight = [this](const FightPetModel* pet) {
        // A negative position turns into a huge number here and so counts as out of range.
        const auto slot = static_cast<std::size_t>(pet->position());
        return slot >= probabilities_.size() || probabilities_[slot] <= 0;
    };
    // With weights 0, 30 and 70, a pet in slot 0 is passed over while slot 1 or 2 is held, but can
    // be drawn once it stands alone.
    if (std::ranges::all_of(candidates, hasNoWeight)) {
        return {candidates[Utils::Random::randomInt(static_cast<int>(candidates.size()))]};
    }
    // Applies to every aim, so even `All` leaves out pets in slots without weight.
    std::erase_if(candidates, hasNoWeight);

    switch (Aim{type_}) {
        case Aim::Weighted: return drawByWeight(candidates, probabilities_);
        case Aim::All: return candidates;
        case Aim::LowestHp: return lowest(candidates, &FightPetModel::hp);
        case Aim::LowestDefence: return lowest(candidates, defenceOf);
        case Aim::HighestAttack: return {*std::ranges::max_element(candidates, {}, attackOf)};
        case Aim::MostHurt: return lowest(candidates, hpShareOf);
        case Aim::Opposite: return opposite(candidates, actor);
    }
    // Reached when the table's number matches no aim.
    return {};
}

}  // namespace Quillmoor
