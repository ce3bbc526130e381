/*
 * Builds pets from JSON or server replies, and keeps the species history, trial pets and training
 * counts outside the pets themselves. getHandBook works out the species' states from the chips
 * held and the history, and writes them onto the shared table rows. Those marks outlast the call,
 * which is why setHandBookOwner resets the rows along with the history when the player changes.
 */
#include "game/pets/PetManager.h"

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ItemModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

/// Marks the table's present row: whoever names the species may hold one from before a purge.
void markRace(const std::string& raceId, RaceState state) {
    // Taking the greater value means a state can only rise here, so the order of the RaceState
    // values matters.
    if (RaceModel* race = findRow<RaceModel>(raceId)) race->set_state(std::max(state, race->state()));
}

}  // namespace

PetManager::Pets PetManager::getPetListFormJson(const Json::Value& array) const {
    Pets pets;
    for (const JsonView record : JsonView{array}) {
        if (PetModel* pet = PetModel::createWithJson(record)) pets.emplace_back(pet);
    }
    return pets;
}

PetManager::Pets PetManager::getPetListFormString(const std::string& text) const {
    return getPetListFormJson(parseJson(text).value_or(Json::Value{}));
}

void PetManager::getPetList(PetsCallback done) const {
    NetworkManager::getInstance()->get("pet/get", {}, [this, done = std::move(done)](NetworkResponse* reply) {
        // Code and message go along with whatever pets were read, so a caller can tell a failed
        // request from an empty list.
        if (done) done(getPetListFormJson(reply->data()["petList"]), reply->code(), reply->message());
    });
}

PetModel* PetManager::reBorn(const std::string& petId, const std::string& petText, bool inBag) const {
    if (!inBag) return PetModel::createWithString(petText);
    // Updating in place keeps the object that the bag holds. Without a bag or such a pet the
    // result is null, not a new pet.
    PetModel* pet = currentPetBag() ? currentPetBag()->getPetById(petId) : nullptr;
    if (pet) pet->updateWithString(petText);
    return pet;
}

ObjectVector* PetManager::getHandBook() const {
    RetainedVector<RaceModel> races = DataManager::getInstance()->getAll<RaceModel>();
    std::ranges::sort(races, {},
                      [](const RaceModel* race) { return std::tuple{race->sort(), race->quality(), race->id()}; });

    for (const ItemModel* item : ItemManager::getInstance()->getItemsByType(ItemType::PetChip)) {
        if (const auto* chip = dynamic_cast<PetChipModel*>(item->itemTemplate())) {
            markRace(chip->petId(), RaceState::ChipHeld);
        }
    }
    for (const RaceModel* race : raceHistory_) markRace(race->id(), RaceState::Owned);
    return ObjectVector::create(races);
}

RetainedVector<FactionModel> PetManager::getFactionList() const {
    RetainedVector<FactionModel> factions = DataManager::getInstance()->getAll<FactionModel>();
    std::erase_if(factions,
                  [](const FactionModel* row) { return Utils::String::toInt(row->id()) >= FactionModel::kAny; });
    std::ranges::sort(factions, {}, [](const FactionModel* row) { return row->id(); });
    return factions;
}

void PetManager::initRaceHistoryFormJson(const Json::Value& array) {
    // Duplicates are not filtered; marking a species twice in getHandBook changes nothing.
    std::ranges::copy(findRows<RaceModel>(JsonView{array}.integers()), std::back_inserter(raceHistory_));
}

void PetManager::initRaceHistoryWithString(const std::string& text) {
    initRaceHistoryFormJson(parseJson(text).value_or(Json::Value{}));
}

void PetManager::setHandBookOwner(const std::string& userId) {
    const std::string previous = std::exchange(handBookOwner_, userId);
    // Naming the first owner clears nothing, so a history read before that survives. From "7" to
    // "7" it stays as well; from "7" to "8" it goes.
    if (previous.empty() || previous == userId) return;
    raceHistory_.clear();
    // Set directly, since markRace could not lower a state.
    for (RaceModel* race : DataManager::getInstance()->getAll<RaceModel>()) race->set_state(RaceState::Unknown);
}

int PetManager::getPetTrainCount(const std::string& petId) const {
    const auto found = trainCounts_.find(petId);
    return found != trainCounts_.end() ? found->second : 0;
}

}  // namespace Quillmoor
