/*
 * Finds the pets that could be given up for the reference pet, counts those that satisfy the cost
 * and orders them for display. setParam has to supply the reference pet first; until then
 * matchingPets is empty and the count is 0. matchingPets picks by race and level, and isFree then
 * separates usable pets from those that are busy or have too low a stair.
 */
#include "game/player/conditions/PetCondition.h"

#include "core/tables/DataManager.h"
#include "game/Tiles.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {
namespace {

constexpr std::string_view kAnyPet = "0";
constexpr std::string_view kSameRace = "9999";
constexpr std::string_view kFodderRace = "9998";

}  // namespace

bool PetCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 6, "PetCondition format error. %s")) return false;
    const JsonView entry{value};
    petId_ = entry[2].decimal();
    minLevel_ = entry[3].integer();
    minStair_ = entry[4].integer();
    count_ = entry[5].integer();
    return true;
}

void PetCondition::setParam(const std::string& key, Object* object) {
    // A race is demanded here because wantedRaceId dereferences it later. An object that fails the
    // test leaves the earlier reference in place.
    if (auto* pet = dynamic_cast<PetModel*>(object); pet && pet->race() && key == "pet") pet_ = pet;
}

bool PetCondition::isFree(const PetModel& pet) const {
    return pet.position() == 0 && !pet.isMineGuard() && !pet.isArenaGuard() && pet.level() >= minLevel_ &&
           pet.stair() >= minStair_;
}

// Without a reference pet the special ids are returned unchanged.
std::string PetCondition::wantedRaceId() const {
    if (pet_ && petId_ == kSameRace) return pet_->raceId();
    return pet_ && petId_ == kFodderRace ? pet_->race()->advancePetCost() : petId_;
}

RetainedVector<PetModel> PetCondition::matchingPets() const {
    const PetBagModel* bag = currentPetBag();
    if (!pet_ || !bag) return {};
    RetainedVector<PetModel> pets = petId_ == kAnyPet ? bag->petList() : bag->getPetsByRaceId(wantedRaceId());
    // The pet that is to grow cannot pay for itself. Too low a stair is not filtered out here, so
    // such pets stay among the candidates but are not counted.
    std::erase_if(pets, [this](const PetModel* pet) { return pet->id() == pet_->id() || pet->level() < minLevel_; });
    return pets;
}

int PetCondition::getTotalCount() const {
    const auto counts = [this](const PetModel* pet) { return isFree(*pet) && !pet->isAtWork(); };
    return static_cast<int>(std::ranges::count_if(matchingPets(), counts));
}

RetainedVector<PetModel> PetCondition::getCandidates() const {
    RetainedVector<PetModel> pets = matchingPets();
    const bool namesRace = petId_ != kAnyPet && petId_ != kSameRace && petId_ != kFodderRace;
    // Pets with a position are dropped when a particular race is named, but stay in the list for
    // the three special ids.
    if (namesRace) std::erase_if(pets, [](const PetModel* pet) { return pet->position() != 0; });
    return sortPets(std::move(pets));
}

RetainedVector<PetModel> PetCondition::sortPets(RetainedVector<PetModel> pets) const {
    std::erase(pets, nullptr);
    // Tuples compare from left to right and false sorts before true, so negating isFree puts the
    // free pets first.
    std::ranges::sort(pets, {}, [this](const PetModel* pet) {
        return std::tuple{!isFree(*pet),      pet->position(), pet->isArenaGuard(),
                          pet->isMineGuard(), pet->stair(),    pet->level()};
    });
    return pets;
}

RetainedVector<PetModel> PetCondition::getPetsForEvolution() const {
    RetainedVector<PetModel> pets = getCandidates();
    // The stair is negated to sort downwards: 3 becomes -3 and comes before -1. The stable sort
    // keeps the order of getCandidates among pets with equal stairs.
    std::ranges::stable_sort(
        pets, {}, [this](const PetModel* pet) { return std::pair{!isFree(*pet), -std::int64_t{pet->stair()}}; });
    return pets;
}

std::string PetCondition::getIcon() const {
    const RaceModel* race = findRow<RaceModel>(wantedRaceId());
    return race ? race->icon() : "";
}

Node* PetCondition::getIconNode() {
    if (!pet_) return nullptr;
    const Tiles::Need need{count_, getTotalCount()};
    // These two ids are drawn with the reference pet itself, the others with the row of the wanted
    // race.
    if (petId_ == kAnyPet || petId_ == kSameRace) return Tiles::get().petCost(pet_, need);
    return Tiles::get().raceCost(findRow<RaceModel>(wantedRaceId()), minStair_, minLevel_, need);
}

Node* PetCondition::getSmallIconNode() {
    return scaledTile(getIconNode(), 0.4F);
}

}  // namespace Quillmoor
