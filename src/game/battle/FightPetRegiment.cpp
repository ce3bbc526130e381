/*
 * Keeps one side's pets and moves them between waiting, the battle slots and death. The factories
 * lead to initWithPets, which takes hold of the pets and calls reset to line up the living ones by
 * position. After that the slots are still empty: checkEmpty brings pets in, and checkDead frees
 * the slots of those that fall and are not reborn. allPets_ and petMap_ hold the pets, while
 * slots_ merely points at them, so a pet that leaves its slot still belongs to the side.
 */
#include "game/battle/FightPetRegiment.h"

#include <algorithm>

#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/lineups/EmbattleModel.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

constexpr int kWaitingPositions = 10;
using WaitingLine = std::array<FightPetModel*, kWaitingPositions>;

/// A pet without a position takes the first that is free so far; one with a position takes it from whoever has it.
void place(WaitingLine& line, FightPetModel* pet) {
    if (pet->position() < 0 || pet->position() >= kWaitingPositions) {
        auto* const free = std::ranges::find(line, nullptr);
        // When the line is full, the pet stays out of it and keeps the position it had.
        if (free == line.end()) return;
        pet->set_position(static_cast<int>(free - line.begin()));
    }
    line[pet->position()] = pet;
}

void enlist(ObjectVector& pets, FightPetModel* pet, int position) {
    if (!pet) return;
    pet->set_position(position);
    pets.push(pet);
}

template <class Places>
FightPets occupantsOf(const Places& places) {
    FightPets pets;
    pets.reserve(places.size());
    std::ranges::copy_if(places, std::back_inserter(pets), std::identity{});
    return pets;
}

}  // namespace

FightPetRegiment* FightPetRegiment::createWithPets(ObjectVector* pets) {
    return makeIf<FightPetRegiment>([&](FightPetRegiment& side) { return side.initWithPets(pets); });
}

FightPetRegiment* FightPetRegiment::createWithPetMap(ObjectMap* pets) {
    return makeIf<FightPetRegiment>([&](FightPetRegiment& side) { return side.initWithPetMap(pets); });
}

FightPetRegiment* FightPetRegiment::createWithEmbattleInfo(const EmbattleModel* lineup) {
    FightPetRegiment* side = lineup ? createWithPetMap(lineup->petMap()) : nullptr;
    if (!side) return nullptr;
    // The list that takes the copies exists by now, because initWithPets has made it.
    for (const UserSkillModel* skill : lineup->skills()->all<UserSkillModel>()) side->userSkills_->push(skill->clone());
    return side;
}

FightPetRegiment* FightPetRegiment::createWithJson(const Json::Value& pets) {
    return makeIf<FightPetRegiment>([&](FightPetRegiment& side) { return side.initWithJson(pets); });
}

FightPetRegiment* FightPetRegiment::createWithString(const std::string& text) {
    return makeIf<FightPetRegiment>([&](FightPetRegiment& side) { return side.initWithString(text); });
}

bool FightPetRegiment::initWithPets(ObjectVector* pets) {
    if (!pets) return false;
    allPets_ = pets->all<FightPetModel>();
    petMap_.clear();
    for (FightPetModel* pet : allPets_) {
        // Of two pets with the same id, the map keeps the later one, while both stay in allPets_.
        petMap_[pet->id()] = pet;
        // The pet's link back is weak, so the side and its pets do not keep each other alive.
        pet->set_regiment(this);
    }
    reset();
    userSkills_ = ObjectVector::create();
    return true;
}

bool FightPetRegiment::initWithPetMap(ObjectMap* pets) {
    if (!pets) return false;
    ObjectVector* fighters = ObjectVector::create();
    for (int position = 0; position < kLineupSize; ++position) {
        enlist(*fighters, FightPetModel::createWithPet(pets->objectAt<PetModel>(position)), position);
    }
    return initWithPets(fighters);
}

bool FightPetRegiment::initWithJson(const Json::Value& pets) {
    ObjectVector* fighters = ObjectVector::create();
    int position = 0;
    // The position moves on even past a record that makes no pet: if the second of three fails,
    // the others stand on 0 and 2.
    for (const JsonView pet : JsonView{pets}) enlist(*fighters, FightPetModel::createWithJson(pet), position++);
    return initWithPets(fighters);
}

bool FightPetRegiment::initWithString(const std::string& text) {
    return initWithJson(parseJson(text).value_or(Json::Value{}));
}

FightPets FightPetRegiment::battlePets() const {
    return occupantsOf(slots_);
}

UserSkillModel* FightPetRegiment::addUserSkill(const std::string& skillId) {
    auto* row = findRow<UserSkillModel>(skillId);
    if (row) userSkills_->push(row->clone());
    return row;
}

bool FightPetRegiment::isLost() const {
    // A dead pet still counts until checkDead or vacate frees its slot.
    return waitingPets_.empty() && std::ranges::none_of(slots_, std::identity{});
}

void FightPetRegiment::reset() {
    slots_ = {};
    deadPets_.clear();
    newPets_.clear();
    WaitingLine line{};
    for (FightPetModel* pet : allPets_) {
        if (pet->isDead()) {
            deadPets_.push_back(pet);
            continue;
        }
        place(line, pet);
        pet->reset();
    }
    // The line is indexed by position, so the waiting pets come out in the order on which
    // checkEmpty relies.
    waitingPets_ = occupantsOf(line);
}

void FightPetRegiment::checkEmpty() {
    newPets_.clear();
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        if (slots_[slot]) continue;
        // Slot 1 takes the pet on position 1 or 4, and the order of the list puts 1 first. If
        // neither is there, the slot stays empty; pets behind other slots do not step in.
        const auto next = std::ranges::find_if(waitingPets_, [slot](const FightPetModel* pet) {
            return pet->position() == slot || pet->position() == slot + kBattleSlots;
        });
        if (next == waitingPets_.end()) continue;
        (*next)->set_position(slot);
        slots_[slot] = *next;
        newPets_.push_back(*next);
        waitingPets_.erase(next);
    }
}

void FightPetRegiment::checkDead() {
    deadPets_.clear();
    for (FightPetModel*& pet : slots_) {
        if (!pet || !pet->isDead()) continue;
        deadPets_.push_back(pet);
        // A reborn pet keeps its slot, and its isRebirth tells it from the others in deadPets_.
        // One that stays dead loses the slot, so the next call does not find it again.
        if (!pet->checkRebirth()) pet = nullptr;
    }
}

void FightPetRegiment::vacate(int slot) {
    // A pet without a position passes -1, and one in the second row passes 3 to 5; neither frees a
    // slot.
    if (slot >= 0 && slot < kBattleSlots) slots_[slot] = nullptr;
}

}  // namespace Quillmoor
