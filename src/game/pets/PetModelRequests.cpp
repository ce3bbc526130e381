/*
 * Sends the pet's actions to the server and applies the replies. Most go through requestUpdate,
 * which adds the pet's id, updates this pet from the reply and hands the callback the pet, or null
 * if the update failed. Dressing and taking off go through requestEquipmentChange instead, because
 * their reply refreshes EquipmentCache rather than the pet. Callers may pass an empty callback,
 * since it is tested before it is called.
 */
#include "game/equipment/EquipmentCache.h"
#include "game/pets/PetModel.h"
#include "game/player/events/EventModel.h"
#include "game/player/items/ItemManager.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

void report(const PetModel::CodeCallback& done, PetModel* updated, const NetworkResponse& reply) {
    // Without an updated pet the reply's own code is replaced by kIncomplete, so a caller cannot
    // take a failed update for a success. The message is passed on either way.
    if (done) done(updated, updated ? reply.code() : Network::Code::kIncomplete, reply.message());
}

// If several events report a skill upgrade, the last one wins; with none the text stays empty.
std::string upgradedSkillOf(const NetworkResponse& reply) {
    std::string skillId;
    for (const JsonView event : reply.events()) {
        if (ServerEventType{event["eventType"].integer()} == ServerEventType::SkillUpgrade)
            skillId = event["params"]["nid"].text();
    }
    return skillId;
}

}  // namespace

// Calls done without testing it, so it must be given a callable; the wrappers passed in here do
// the test for the caller's callback.
void PetModel::requestUpdate(const std::string& path, RequestParams params, UpdateCallback done) {
    params["pid"] = id();
    // The callback holds a reference to the pet, which keeps it alive until the reply arrives,
    // even if everyone else lets go of it.
    const auto onReply = [pet = Retained{this}, done = std::move(done)](NetworkResponse* reply) {
        done(pet->updateWithJson(reply->data()["pet"]) ? pet.get() : nullptr, *reply);
    };
    NetworkManager::getInstance()->get(path, std::move(params), onReply);
}

void PetModel::operation(RequestParams params, MessageCallback done, const std::string& path) {
    requestUpdate(path, std::move(params), [done = std::move(done)](PetModel* updated, const NetworkResponse& reply) {
        // The fallback text appears only when the update failed and the server sent no message. An
        // update that succeeded with an empty message stays empty.
        if (done) done(updated, updated || !reply.message().empty() ? reply.message() : "网络错误");
    });
}

void PetModel::upgrade(MessageCallback done) {
    operation({}, std::move(done), "pet/upgrade");
}

void PetModel::advance(const std::string& selectedId, MessageCallback done) {
    operation({{"selectedId", selectedId}}, std::move(done), "pet/advance");
}

void PetModel::evolution(const std::string& selectedId, const std::string& targetRaceId, MessageCallback done) {
    operation({{"nid", targetRaceId}, {"selectedId", selectedId}}, std::move(done), "pet/evolution");
}

void PetModel::useItemForPetUpgrade(const std::string& itemId, int count, CodeCallback done) {
    requestUpdate("pet/addexpbytool", {{"id", itemId}, {"number", count}}, std::bind_front(report, std::move(done)));
}

void PetModel::useItemForSkillUpgrade(const std::string& skillId, const std::string& itemId, int count,
                                      SkillExpCallback done) {
    const auto onReply = [done = std::move(done)](PetModel* updated, const NetworkResponse& reply) {
        if (done)
            done(updated, updated ? reply.code() : Network::Code::kIncomplete, reply.message(), upgradedSkillOf(reply));
    };
    requestUpdate("pet/addskillexpbytool", {{"sid", skillId}, {"id", itemId}, {"number", count}}, onReply);
}

void PetModel::forgetSkill(const std::string& skillId, CodeCallback done) {
    requestUpdate("pet/forgetskill", {{"sid", skillId}}, std::bind_front(report, std::move(done)));
}

void PetModel::studySkill(const std::string& bookId, int index, CodeCallback done) {
    // Slots are counted from 1 to kSkillSlots. Outside that range nothing is sent and done is not
    // called.
    if (index < 1 || index > kSkillSlots) return logLine("技能索引不对：index=%d", index);

    const auto onReply = [bookId, done = std::move(done)](PetModel* updated, const NetworkResponse& reply) {
        // The book is removed only once the pet was updated, and before report, so the callback
        // already sees the reduced count. The id is captured by copy because the caller's string
        // may be gone by then.
        if (updated) ItemManager::getInstance()->subItem(bookId, 1);
        report(done, updated, reply);
    };
    requestUpdate("pet/studyskill", {{"bid", bookId}, {"index", index}}, onReply);
}

void PetModel::dress(const std::string& equipmentId, CodeCallback done) {
    requestEquipmentChange("equipment/dress", equipmentId, std::move(done));
}

void PetModel::takeoff(const std::string& equipmentId, CodeCallback done) {
    requestEquipmentChange("equipment/drop", equipmentId, std::move(done));
}

void PetModel::requestEquipmentChange(const std::string& path, const std::string& equipmentId, CodeCallback done) {
    const auto onReply = [pet = Retained{this}, done = std::move(done)](NetworkResponse* reply) {
        if (reply->data().isNull()) {
            if (done) done(nullptr, Network::Code::kIncomplete, "");
            return;
        }
        // The cache must be filled before report, since getEquipments reads it anew each time and
        // the callback may ask for the pieces.
        EquipmentCache::getInstance()->initWithJson(reply->data());
        report(done, pet, *reply);
    };
    NetworkManager::getInstance()->get(path, {{"pid", id()}, {"eid", equipmentId}}, onReply);
}

}  // namespace Quillmoor
