/*
 * Stores boss records by id and keeps two ids beside them, for the current boss and the player's
 * own. `downLoadAll` asks the server only when `isMyBossCurrent` says no, and its reply is stored
 * through `initWithJson` like a record from elsewhere. Push handlers find their boss through
 * `storedBoss`, change it, and post their message last, so that observers already meet the new
 * state.
 */
#include "game/social/bosses/BossManager.h"

#include "core/notifications/ObserverManager.h"
#include "core/tables/DataManager.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/social/bosses/BossTables.h"
#include "game/social/friends/FriendModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

bool BossManager::init() {
    currentBossId_.clear();
    myBossId_.clear();
    return true;
}

void BossManager::clear() {
    bosses_.clear();
    // `init` resets only the two ids, so the map has to be emptied separately. The owner's id
    // stays, but an empty `myBossId_` is enough to make `isMyBossCurrent` false.
    init();
}

bool BossManager::initWithJson(const Json::Value& record) {
    if (record.isNull()) return false;
    BossModel* boss = BossModel::createWithJson(record);
    // A known id gets a new object, so a pointer fetched earlier no longer refers to the stored
    // boss.
    bosses_[boss->id()] = boss;
    currentBossId_ = boss->id();
    return true;
}

bool BossManager::initWithString(const std::string& text) {
    const auto record = parseJson(text);
    return record && initWithJson(*record);
}

BossModel* BossManager::getBossById(const std::string& id) const {
    const auto found = bosses_.find(id.empty() ? currentBossId_ : id);
    return found == bosses_.end() ? nullptr : found->second.get();
}

bool BossManager::isMyBossCurrent() const {
    if (myBossId_.empty() || myBossOwner_ != currentUserId()) return false;
    const BossModel* mine = getBossById(myBossId_);
    // Without a row of its kind there is no time to judge, so the boss counts as not current and
    // is fetched again.
    return mine && mine->config() && ConditionList::passes(mine->config()->time());
}

void BossManager::downLoadAll(Callback callback) {
    if (isMyBossCurrent()) {
        if (callback) callback(true, "");
        return;
    }
    // Everything goes before the request is sent, bosses from scans included. Until the reply
    // comes, and after one without data, no boss is found.
    bosses_.clear();
    myBossId_.clear();
    currentBossId_.clear();
    NetworkManager::getInstance()->get("boss/all", {}, [this, callback = std::move(callback)](NetworkResponse* reply) {
        const JsonView data = reply->data();
        if (data.isNull()) {
            if (callback) callback(false, "");
            return;
        }
        const bool stored = initWithJson(data);
        myBossId_ = currentBossId_ = data["id"].id();
        myBossOwner_ = currentUserId();
        if (callback) callback(stored, reply->message());
    });
}

void BossManager::validate(const std::string& friendId, const std::string& bossId, ValidateCallback callback) const {
    NetworkManager::getInstance()->get("boss/validate", {{"boss", bossId}, {"friend", friendId}},
                                       [callback = std::move(callback)](NetworkResponse* reply) {
                                           const bool valid = reply->data()["validate"].boolean();
                                           if (callback) callback(valid);
                                       });
}

BossModel* BossManager::storedBoss(JsonView id) const {
    // A push names its boss; the empty id would stand for the current one.
    const std::string name = id.id();
    return name.empty() ? nullptr : getBossById(name);
}

void BossManager::updateFightEndJson(const Json::Value& payload) {
    const JsonView record = JsonView{payload}[1];
    BossModel* boss = storedBoss(record["id"]);
    if (!boss) return;
    // Unlike `initWithJson`, this changes the stored object itself, so pointers to it stay good
    // and the current boss does not switch.
    boss->updateWithJson(record);
    ObserverManager::postMessage(kUpdateFightEnd);
}

void BossManager::updateFightStartJson(const Json::Value& payload) {
    // The boss id is the second element here, after the friend, whereas `updateBossFightUserJson`
    // has it first.
    BossModel* boss = storedBoss(JsonView{payload}[1]);
    if (!boss) return;
    boss->set_fightUser(FriendModel::createWithJson(JsonView{payload}[0]));
    ObserverManager::postMessage(kUpdateFightStart);
}

void BossManager::updateBossFightUserJson(const Json::Value& payload) {
    BossModel* boss = storedBoss(JsonView{payload}[0]);
    if (!boss) return;
    // Null stands for nobody fighting; the rest of the boss stays as it was.
    boss->set_fightUser(nullptr);
    ObserverManager::postMessage(kUpdateEmbattleEnd);
}

}  // namespace Quillmoor
