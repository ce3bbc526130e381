/*
 * Keeps two records of the player's pets: a map by id that retains them, and six weak slots for
 * the lineup. updatePet, removePet and initWithJson keep the two in step, while addPet changes the
 * map alone and lineUp the slots alone. A lineup may therefore name a pet that the map lacks,
 * until cleanLineUp drops it. The lists are built anew from the map on each call, so changing one
 * leaves the bag as it is.
 */
#include "game/pets/PetBagModel.h"

#include "core/containers/ObjectVector.h"
#include "core/utils/Text.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"

namespace Quillmoor {
namespace {

bool isPosition(int position) {
    return position >= 1 && position <= PetBagModel::kLineupSize;
}

/// Ascending by this key is the order of the screens. The id comes last so that equal pets keep their places.
auto listingKey(const PetModel& pet) {
    // Widened before the minus sign, since the lowest int has no positive counterpart. Levels 30
    // and 12 become -30 and -12, so 30 sorts first.
    const auto highestFirst = [](int number) { return -std::int64_t{number}; };
    const RaceModel& race = *pet.race();
    // False sorts before true, which puts the lineup ahead; by position alone, the 0 of the other
    // pets would come before 1.
    return std::tuple{pet.position() == 0,
                      pet.position(),
                      highestFirst(pet.level()),
                      highestFirst(race.quality()),
                      highestFirst(pet.stair()),
                      race.faction(),
                      highestFirst(Utils::String::toInt(pet.raceId())),
                      pet.id()};
}

}  // namespace

bool PetBagModel::initWithJson(const Json::Value& value) {
    lineup_ = {};
    const PetManager::Pets pets = PetManager::getInstance()->getPetListFormJson(value);
    pets_.clear();
    // Where the array repeats an id, the last pet wins; where two pets claim one position, the
    // later takes the slot.
    for (PetModel* pet : pets) updatePet(pet);
    return true;
}

PetModel* PetBagModel::getPetById(const std::string& id) const {
    const auto found = pets_.find(id);
    return found != pets_.end() ? found->second.get() : nullptr;
}

RetainedVector<PetModel> PetBagModel::petList() const {
    RetainedVector<PetModel> pets;
    pets.reserve(pets_.size());
    for (const auto& [id, pet] : pets_) pets.push_back(pet);
    return pets;
}

ObjectVector* PetBagModel::petListObjectVector() const {
    return ObjectVector::create(petList());
}

RetainedVector<PetModel> PetBagModel::getPetsByRaceId(const std::string& raceId) const {
    RetainedVector<PetModel> pets = petList();
    std::erase_if(pets, [&raceId](const PetModel* pet) { return pet->raceId() != raceId; });
    return pets;
}

RetainedVector<PetModel> PetBagModel::sortedPetList() const {
    std::vector<std::pair<decltype(listingKey(std::declval<PetModel&>())), PetModel*>> keyed;
    keyed.reserve(pets_.size());
    for (const auto& [id, pet] : pets_) keyed.emplace_back(listingKey(*pet), pet);
    std::ranges::sort(keyed);

    RetainedVector<PetModel> pets;
    pets.reserve(keyed.size());
    for (const auto& [key, pet] : keyed) pets.emplace_back(pet);
    return pets;
}

ObjectVector* PetBagModel::sortedPetListObjectVector() const {
    return ObjectVector::create(sortedPetList());
}

void PetBagModel::addPet(PetModel* pet) {
    if (!pet || !pet->race()) return;
    if (!pets_.emplace(pet->id(), pet).second) logLine("添加宠物失败，petid=%s 已存在", pet->id());
}

void PetBagModel::updatePet(PetModel* pet) {
    if (!pet || !pet->race()) return;
    Retained<PetModel>& entry = pets_[pet->id()];
    // Has to come before place: withdraw goes by id and would also empty the slot just filled. A
    // pet moving from 2 to 5 thus leaves 2.
    if (entry) withdraw(pet->id());
    entry = pet;
    place(pet, pet->position());
}

bool PetBagModel::removePet(const std::string& id) {
    logLine("delete pet %s", id);
    // The slot is emptied explicitly because a pet retained elsewhere outlives the erase, and its
    // weak slot would still point to it.
    withdraw(id);
    return pets_.erase(id) > 0;
}

PetModel* PetBagModel::getByPosition(int position) const {
    return isPosition(position) ? lineup_[position - 1].get() : nullptr;
}

int PetBagModel::getTotalFightingPower() const {
    // Six int powers can add up to more than an int holds, so the sum stays 64 bits wide until the
    // end.
    std::int64_t power = 0;
    for (const PetModel* pet : lineup_) power += pet ? pet->getFinalFightingPower() : 0;
    return saturated(power);
}

void PetBagModel::lineUp(const PetsByPosition& pets) {
    lineup_ = {};
    for (const auto& [position, pet] : pets) place(pet, position);
}

bool PetBagModel::changePetPosition(const std::string& petId, int /*position*/) {
    if (!pets_.contains(petId)) return false;
    lineup_ = {};
    for (const auto& [id, pet] : pets_) place(pet, pet->position());
    return true;
}

void PetBagModel::cleanLineUp() {
    for (Weak<PetModel>& slot : lineup_) {
        if (slot && !pets_.contains(slot->id())) slot.reset();
    }
}

void PetBagModel::place(PetModel* pet, int position) {
    if (isPosition(position)) lineup_[position - 1] = pet;
}

void PetBagModel::withdraw(const std::string& petId) {
    for (Weak<PetModel>& slot : lineup_) {
        if (slot && slot->id() == petId) slot.reset();
    }
}

}  // namespace Quillmoor
