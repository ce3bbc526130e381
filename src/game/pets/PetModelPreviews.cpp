/*
 * Builds stand-alone pets that show what this pet would be at another level, stair or race, and
 * works out evolution chains. Each preview goes through previewAs, which sets race, stair and
 * level and calculates fresh stats; the callers then add what their case keeps. The next-level and
 * next-stair previews are also stored in the pet, replaced on each call. Chains are first built as
 * race ids and turned into rows at the end.
 */
#include "core/containers/ObjectMap.h"
#include "core/tables/DataManager.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/PetUpgradeModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

/// A table in which a species evolves into itself, however indirectly, would give a chain without an end.
bool isIn(const PetModel::RaceIdChain& chain, const std::string& raceId) {
    return std::ranges::find(chain, raceId) != chain.end();
}

}  // namespace

PetModel* PetModel::previewAs(RaceModel& race, int stair, int level, PropertyModel* base) const {
    PetModel* pet = create();
    pet->raceId_ = race.id();
    pet->race_ = &race;
    pet->stair_ = stair;
    pet->level_ = level;
    pet->setFaction(race.faction());
    pet->characterModel_ = characterModel_;
    pet->train_ = train_;
    // The block is shared, not copied: a caller that wants different base stats must pass its own
    // clone, as getEvolutionPetByRaceId does.
    pet->baseProperty_ = base;
    pet->property_ = calculateProperty(base, &race, level, stair, characterModel_);
    return pet;
}

PetModel* PetModel::generateNewPetModel(int stair, int level, const std::string& raceId) const {
    RaceModel* race = findRow<RaceModel>(raceId);
    if (!race || !race_) return nullptr;

    PetModel* pet = previewAs(*race, stair, level, baseProperty_);
    pet->set_id(id());
    pet->exp_ = exp_;
    // At an unchanged level the current limit is kept, so a stair preview needs no lookup.
    pet->maxExp_ = level == level_ ? maxExp_ : PetUpgradeModel::expOfLevel(level, maxExp_);
    pet->position_ = position_;
    // Both pets now use the same skill map, so a skill change made through the preview would show
    // in this pet too.
    pet->skillMap_ = skillMap_;
    pet->petAttributeModels_ = petAttributeModels_;
    pet->gender_ = gender_;
    pet->character_ = character_;
    pet->petAdvanceModel_ = pet->findAdvanceRow();
    return pet;
}

PetModel* PetModel::getNextLevelPet() {
    // The sum is made in long long and then saturated, so the highest int does not overflow.
    nextLevelPet_ = generateNewPetModel(stair_, saturated(level_ + 1LL), raceId_);
    return nextLevelPet_;
}

PetModel* PetModel::getNextStairPet() {
    if (stair_ >= kMaxStair) logLine("已经是最高星级");
    // At the top stair the stored preview is cleared as well, so no outdated one remains.
    nextStairPet_ = stair_ < kMaxStair ? generateNewPetModel(stair_ + 1, level_, raceId_) : nullptr;
    return nextStairPet_;
}

PetModel* PetModel::getPreviousLevelPet() const {
    return level_ > 1 ? generateNewPetModel(stair_, level_ - 1, raceId_) : nullptr;
}

PetModel* PetModel::getPreviousStairPet() const {
    return stair_ > 0 ? generateNewPetModel(stair_ - 1, level_, raceId_) : nullptr;
}

PetModel* PetModel::getEvolutionPetByRaceId(const std::string& raceId) {
    RaceModel* race = findRow<RaceModel>(raceId);
    if (!race) {
        logLine("配置错误：宠物Id %s 不存在", raceId);
        return nullptr;
    }
    // Cloned because the loop overwrites the six stats with the race's lower values; without the
    // copy this pet's own base would change. Fields past the six keep their values.
    PropertyModel* base = baseProperty_ ? baseProperty_->clone() : PropertyModel::createEmpty();
    for (const PropertyField field : kStatFields) base->set(race->basePropertyLower()->get(field), field);

    PetModel* pet = previewAs(*race, 0, level_, base);
    // A new map keeps the present skills out of the preview, which starts with the race's first
    // skill at most.
    pet->skillMap_ = ObjectMap::create();
    if (const auto* talent = race->skillsVector()->objectAt<SkillModel>(0)) learn(*pet->skillMap_, *talent, 0, 1);
    return pet;
}

void PetModel::nextEvolutionPets(RetainedVector<PetModel>& pets) {
    if (!race_) return;
    for (const std::string& raceId : race_->evolutionNext()) {
        if (PetModel* pet = getEvolutionPetByRaceId(raceId)) pets.emplace_back(pet);
    }
}

// Extends the chain depth first, and a chain that cannot grow is returned as it is. Branches go in
// at the front, so later ones come first: if A leads to B and C, and B to D, the result is A-C,
// then A-B-D.
std::vector<PetModel::RaceIdChain> PetModel::getEvolutionNext(const RaceIdChain& chain) {
    const RaceModel* last = chain.empty() ? nullptr : findRow<RaceModel>(chain.back());
    if (!last) return {chain};

    std::vector<RaceIdChain> chains;
    for (const std::string& next : last->evolutionNext()) {
        if (isIn(chain, next)) continue;
        RaceIdChain longer = chain;
        longer.push_back(next);
        const std::vector<RaceIdChain> branch = getEvolutionNext(longer);
        chains.insert(chains.begin(), branch.begin(), branch.end());
    }
    if (chains.empty()) chains.push_back(chain);
    return chains;
}

std::vector<RetainedVector<RaceModel>> PetModel::getEvolutionChain() const {
    RaceIdChain ancestry;
    // Walks back to the earliest ancestor, inserting at the front so that this pet's race ends up
    // last; getEvolutionNext continues from that end. Other branches of the ancestors are
    // therefore left out.
    for (const RaceModel* race = race_; race && !isIn(ancestry, race->id());
         race = findRow<RaceModel>(race->evolutionPrev())) {
        ancestry.insert(ancestry.begin(), race->id());
    }
    std::vector<RetainedVector<RaceModel>> chains;
    for (const RaceIdChain& chain : getEvolutionNext(ancestry)) chains.push_back(findRows<RaceModel>(chain));
    return chains;
}

}  // namespace Quillmoor
