/*
 * Answers questions about the player's pets and sends the lineup to the server. The bag holds both
 * the pets and their positions, and the lists given out here are built from it on each call. A
 * change of lineup is made in the bag first and uploaded afterwards, and the reply may then
 * replace the bag's contents.
 */
#include "game/player/UserModel.h"

#include <algorithm>
#include <tuple>

#include "core/containers/ObjectMap.h"
#include "core/utils/Text.h"
#include "game/battle/FightPetRegiment.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

namespace {

// The sort key for decomposition, compared from left to right: a pet of quality 2 at level 50
// comes before one of quality 3 at level 1. The race id decides last and as a number, so 9 comes
// before 10.
auto worthOf(const PetModel* pet) {
    const RaceModel* race = pet->race();
    return std::tuple{race->quality(), pet->level(), pet->stair(), race->faction(), Utils::String::toInt(race->id())};
}

std::string lineupText(const PetBagModel& bag) {
    Json::Value ids{Json::arrayValue};
    for (int position = 1; position <= PetBagModel::kLineupSize; ++position) {
        const PetModel* pet = bag.getByPosition(position);
        // An empty position is sent as "NONE", so the place in the list still tells the position.
        // With pets at 1 and 3, the second entry is "NONE". A pet that is no longer in the bag is
        // sent the same way.
        ids.append(pet && bag.getPetById(pet->id()) ? pet->id() : "NONE");
    }
    std::string text = styledJson(ids);
    return Utils::String::trim(text, "\t\n\r");
}

// Puts a yes-or-no method of PetModel to each pet of the lineup and stops at the first yes. An
// empty lineup gives false.
bool isTrueOfAny(const UserModel::PetsByPosition& lineup, bool (PetModel::*question)() const) {
    return std::any_of(lineup.begin(), lineup.end(),
                       [&](const auto& place) { return (place.second.get()->*question)(); });
}

}  // namespace

RetainedVector<PetModel> UserModel::getPetList() const {
    return petBag_->petList();
}

UserModel::PetsByPosition UserModel::getFightPetList() const {
    PetsByPosition lineup;
    for (int position = 1; position <= PetBagModel::kLineupSize; ++position) {
        if (PetModel* pet = petBag_->getByPosition(position)) lineup.emplace(position, pet);
    }
    return lineup;
}

FightPetRegiment* UserModel::getFightPetRegiment() {
    ObjectMap* pets = ObjectMap::create();
    // The lineup counts from 1 and the battle side from 0, so position 1 goes to key 0. Empty
    // positions leave gaps in the keys.
    for (const auto& [position, pet] : getFightPetList()) pets->insert(position - 1, pet);
    fightPetRegiment_ = FightPetRegiment::createWithPetMap(pets);
    return fightPetRegiment_;
}

ObjectVector* UserModel::getPetsForDecomposition() const {
    // This list is a copy, so filtering and sorting it leave the bag's own order alone.
    RetainedVector<PetModel> pets = getPetList();
    std::erase_if(pets, [](const PetModel* pet) { return !pet->canDecomposition(); });
    std::sort(pets.begin(), pets.end(),
              [](const PetModel* first, const PetModel* second) { return worthOf(first) < worthOf(second); });
    return ObjectVector::create(pets);
}

bool UserModel::changePetPosition(const std::string& petId, int position) {
    return petBag_->changePetPosition(petId, position);
}

void UserModel::lineUpFinished(const PetsByPosition& lineup) {
    petBag_->lineUp(lineup);
}

void UserModel::uploadLineUpInfo(Callback callback) {
    // The handler retains the record, which may be replaced by a new download before the reply
    // arrives.
    const auto onReply = [user = Retained{this}, callback = std::move(callback)](NetworkResponse* reply) {
        // The bag is read again before the callback runs, so the callback sees the lineup that the
        // server sent. A reply without a pet list leaves the bag as it is.
        if (const JsonView pets = reply->data()["petList"]; pets.isArray()) user->petBag_->initWithJson(pets);
        user->report(callback, reply);
    };
    // The text is made from the bag at this moment, so lineUpFinished or changePetPosition has to
    // be called before the upload.
    NetworkManager::getInstance()->get("pet/upAll", {{"pids", lineupText(*petBag_)}}, onReply);
}

bool UserModel::canPetUpgrade() const {
    return isTrueOfAny(getFightPetList(), &PetModel::canUpgrade);
}

bool UserModel::canPetAdvance() const {
    return isTrueOfAny(getFightPetList(), &PetModel::canAdvance);
}

bool UserModel::canSkillUpgrade() const {
    return isTrueOfAny(getFightPetList(), &PetModel::canSkillUpgrade);
}

bool UserModel::canPetEvolution() const {
    const RetainedVector<PetModel> pets = getPetList();
    return std::any_of(pets.begin(), pets.end(), [](PetModel* pet) { return pet->canEvolution(); });
}

int UserModel::canLearnSkillPetCount() const {
    const RetainedVector<PetModel> pets = getPetList();
    return static_cast<int>(
        std::count_if(pets.begin(), pets.end(), [](const PetModel* pet) { return pet->canLearnSkill(); }));
}

}  // namespace Quillmoor
