/*
 * Keeps the player's lineups in one list and exchanges them with the server. downloadAll hands a
 * good reply to updateEmbattleInfo, which rebuilds the list. uploadEmbattleInfo sends one lineup
 * and leaves the list alone, so storing a lineup takes a separate call to addEmbattleInfo or
 * EmbattleFinished. Lineups are matched by the text of their kind together with their id. The list
 * holds the references, so a caller that needs a lineup beyond the next download or clear has to
 * retain it.
 */
#include "game/battle/lineups/EmbattleManager.h"

#include <algorithm>

#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/skills/UserSkillModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

bool isOf(const EmbattleModel* lineup, const std::string& type, const std::string& id) {
    return lineup->type() == type && lineup->id() == id;
}

/// The pets of the lineup that are still in the bag, by position.
std::array<PetModel*, EmbattleModel::kPositions> petsInTheBag(const EmbattleModel& lineup, const PetBagModel* bag) {
    std::array<PetModel*, EmbattleModel::kPositions> pets{};
    for (int position = 0; position < EmbattleModel::kPositions; ++position) {
        auto* pet = lineup.petMap()->objectAt<PetModel>(std::to_string(position));
        // A pet that is no longer in the bag counts as an empty position; without a bag all six
        // are empty.
        if (pet && bag && bag->getPetById(pet->id())) pets.at(position) = pet;
    }
    return pets;
}

/// The other screens read the default lineup from the bag's positions, 1 to 6.
void mirrorIntoTheBag(const std::array<PetModel*, EmbattleModel::kPositions>& pets, PetBagModel& bag) {
    // Every pet is reset first, so that one taken out of the lineup does not keep its old
    // position. 0 means not lined up.
    for (PetModel* pet : bag.petList()) pet->set_position(0);
    bag.lineUp({});
    for (int position = 0; position < EmbattleModel::kPositions; ++position) {
        if (PetModel* pet = pets.at(position)) {
            // Position 0 of the lineup becomes 1 in the bag and 5 becomes 6, since 0 is taken
            // there.
            pet->set_position(position + 1);
            bag.updatePet(pet);
        }
    }
}

std::string petIdsText(const std::array<PetModel*, EmbattleModel::kPositions>& pets) {
    Json::Value ids{Json::arrayValue};
    // Empty positions are written as well, because the place in the array is the position: pets a
    // and b on 0 and 2 give a, NONE, b, NONE, NONE, NONE.
    for (const PetModel* pet : pets) ids.append(pet ? pet->id() : EmbattleModel::kNoPet);
    std::string text = styledJson(ids);
    return Utils::String::trim(text, "\t\n\r");
}

/// The server reads the text as it is, with its closing newline.
std::string skillIdsText(const ObjectVector& skills) {
    Json::Value ids{Json::arrayValue};
    for (const UserSkillModel* skill : skills.all<UserSkillModel>()) {
        // Skills after the third stay in the lineup but are not sent.
        if (ids.size() == EmbattleModel::kSkillSlots) break;
        ids.append(Utils::String::toInt(skill->id()));
    }
    return styledJson(ids);
}

}  // namespace

EmbattleModel* EmbattleManager::getEmbattleInfo(EmbattleType type, const std::string& id) const {
    const std::string typeText = EmbattleModel::embattleTypeToString(type);
    const auto found = std::find_if(lineups_.begin(), lineups_.end(),
                                    [&](const EmbattleModel* lineup) { return isOf(lineup, typeText, id); });
    return found == lineups_.end() ? nullptr : found->get();
}

void EmbattleManager::addEmbattleInfo(EmbattleModel* lineup) {
    if (lineup) lineups_.emplace_back(lineup);
}

void EmbattleManager::EmbattleFinished(EmbattleModel* lineup) {
    if (!lineup) return;
    // The list may hold the last reference to this very lineup. Without this one, erase_if could
    // free it while the comparison still reads its type and id, and before it is added again.
    const Retained<EmbattleModel> kept{lineup};
    const auto stored = [&](const EmbattleModel* other) { return isOf(other, lineup->type(), lineup->id()); };
    if (std::none_of(lineups_.begin(), lineups_.end(), stored)) return;
    std::erase_if(lineups_, stored);
    lineups_.emplace_back(lineup);
}

void EmbattleManager::updateEmbattleInfo(const Json::Value& lineups) {
    lineups_.clear();
    for (const auto& [type, group] : JsonView{lineups}.members()) {
        // Both keys are passed over: a lineup is found later by the type and id that it holds
        // itself.
        for (const auto& [id, record] : group.members()) addEmbattleInfo(EmbattleModel::createWithJson(record));
    }
    isReady_ = true;
}

void EmbattleManager::downloadAll(Callback callback) {
    const auto onReply = [this, callback = std::move(callback)](NetworkResponse* reply) {
        // A reply that fails here leaves the list and isReady_ as they were.
        if (reply->data().isNull() || reply->code() != 0) {
            logLine("布阵数据读取失败");
            return;
        }
        updateEmbattleInfo(reply->data());
        if (callback) callback(true, reply->message());
    };
    NetworkManager::getInstance()->get("formation/all", {}, onReply, true);
}

void EmbattleManager::uploadEmbattleInfo(EmbattleModel* lineup, UploadCallback callback) {
    if (!lineup) return;
    PetBagModel* bag = currentPetBag();
    // Taken once, so that the bag and the request get the same six positions.
    const auto pets = petsInTheBag(*lineup, bag);
    if (bag && lineup->type() == EmbattleModel::embattleTypeToString(EmbattleType::Default)) {
        mirrorIntoTheBag(pets, *bag);
    }
    RequestParams params{{"pids", petIdsText(pets)},
                         {"sids", skillIdsText(*lineup->skills())},
                         {"type", lineup->type()},
                         {"id", lineup->id()}};
    NetworkManager::getInstance()->get(
        "formation/set", std::move(params), [callback = std::move(callback)](NetworkResponse* reply) {
            // Holds the new lineup for the length of the callback; a callback that wants it for
            // longer has to retain it.
            Retained<EmbattleModel> echoed{EmbattleModel::createWithJson(reply->data()["formation"])};
            if (callback) callback(echoed, reply->code(), reply->message());
        });
}

void EmbattleManager::onSkillUpdate(const std::string& oldSkillId, const std::string& newSkillId) {
    auto* upgraded = findRow<UserSkillModel>(newSkillId);
    // Without a row for the new level the slot keeps the skill it has.
    if (!upgraded) return;
    for (const EmbattleModel* lineup : lineups_) {
        ObjectVector* skills = lineup->skills();
        for (int slot = 0; slot < skills->size(); ++slot) {
            if (const auto* skill = skills->objectAt<UserSkillModel>(slot); skill && skill->id() == oldSkillId) {
                // The stored lineup itself changes, and nothing is sent to the server from here.
                // Only the first match in each lineup is replaced.
                skills->replace(slot, upgraded);
                break;
            }
        }
    }
}

}  // namespace Quillmoor
