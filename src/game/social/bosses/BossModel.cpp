/*
 * Builds bosses from server records and turns their pets into a battle side. The first reading and
 * later updates both go through `updateWithJson`, which takes its members without asking whether
 * they are present, so it needs a whole record and not a partial one. Souls lie in two maps with
 * the same ids, one for the number and one for the place; `addSoul` writes only the first.
 */
#include "game/social/bosses/BossModel.h"

#include <algorithm>

#include "core/containers/ObjectMap.h"
#include "core/tables/DataManager.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetModel.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/bosses/BossTables.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {

FightPetRegiment* BossBase::getFightPetRegiment() const {
    ObjectMap* positions = ObjectMap::create();
    for (int position = 0; position < static_cast<int>(boss_.size()); ++position) {
        // Positions count from 0 here, so three pets take the keys 0 to 2, unlike the arena's
        // guard list, which counts from 1.
        positions->insert(position, boss_[position]);
    }
    FightPetRegiment* side = FightPetRegiment::createWithPetMap(positions);
    // A fight pet starts in full health unless told otherwise, and the boss keeps the damage of earlier fights.
    for (const auto& [id, pet] : side->petMap()) pet->setSelfHp(pet->getCurrentHp());
    return side;
}

bool BossFightRecordModel::initWithJson(const Json::Value& value) {
    const JsonView record{value};
    user_ = FriendModel::createWithJson(record["user"]);
    oldPercent_ = record["old"].integer();
    newPercent_ = record["new"].integer();
    time_ = record["time"].integer();
    return true;
}

bool BossModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    // `updateWithJson` does not touch the instance's id, so an update cannot part a boss from its
    // key in `BossManager`.
    updateWithJson(value);
    return true;
}

void BossModel::updateWithJson(const Json::Value& value) {
    const JsonView record{value};
    inviteTimes_ = 0;
    bossId_ = record["bossId"].id();
    battleTimes_ = record["battleTimes"].integer();
    isDead_ = record["isDead"].boolean();
    bossOwnerName_ = record["owner"].text();
    vipBuyTimes_ = record["boughtBattleTimes"].integer();
    hpPercent_ = record["hpPercent"].integer();

    config_ = findRow<BossConfigModel>(bossId_);
    souls_.clear();
    soulPlaces_.clear();
    // Without a row of its kind the boss has no souls but those that the record names.
    for (const std::string& soulId : config_ ? config_->bossSoul() : std::vector<std::string>{}) {
        // Each soul of the kind gets an entry at 0, so one that the record leaves out is still
        // listed as not dropped.
        souls_[soulId] = 0;
        soulPlaces_[soulId] = 0;
    }

    inviteList_ = record["inviteList"].texts();
    // Only this line counts the invitations. After a record with 3 of them, a new friend given to
    // `addInviteFriend` makes the list 4 long while the count stays 3.
    inviteTimes_ = static_cast<int>(inviteList_.size());
    // `addFightRecordJson` appends, so without this each update would repeat the earlier fights.
    fightRecords_.clear();
    for (const JsonView fight : record["records"]) addFightRecordJson(fight);
    // This has to follow the seeding with zeros, which would otherwise wipe the record's numbers.
    // For a kind with souls "a" and "b" and a record that gives "b" a "num" of 2, "a" ends at 0
    // and "b" at 2.
    readSouls(record["souls"]);
    boss_ = PetManager::getInstance()->getPetListFormJson(record["petList"]);
    const JsonView fighter = record["fightingUser"];
    // A record without a fighter also drops one that an earlier push had set.
    fightUser_ = fighter.isNull() ? nullptr : FriendModel::createWithJson(fighter);
    const std::vector<std::string> battled = record["battledFriends"].texts();
    battledFriends_ = {battled.begin(), battled.end()};
    bossRewards_.clear();
    for (const JsonView box : record["boxRewards"]) bossRewards_.emplace_back(RewardList::createWithJson(box));
}

void BossModel::readSouls(JsonView souls) {
    for (const auto& [soulId, soul] : souls.members()) {
        souls_[soulId] = soul["num"].integer();
        soulPlaces_[soulId] = soul["poi"].integer();
    }
}

void BossModel::set_fightUser(FriendModel* user) {
    fightUser_ = user;
}

void BossModel::set_config(BossConfigModel* config) {
    config_ = config;
}

void BossModel::addFightRecordJson(const Json::Value& value) {
    fightRecords_.emplace_back(BossFightRecordModel::createWithJson(value));
}

void BossModel::addInviteFriend(const std::string& friendId) {
    // The search keeps the order of invitation and makes a second call for the same friend do
    // nothing.
    if (std::ranges::find(inviteList_, friendId) == inviteList_.end()) inviteList_.push_back(friendId);
}

int BossModel::getSoul(const std::string& soulId) const {
    // Looking up with `find` leaves the map alone, where the index operator would add an entry for
    // an unknown id and could not be used in a const method.
    const auto soul = souls_.find(soulId);
    return soul == souls_.end() ? 0 : soul->second;
}

int BossModel::getSoulPoi(const std::string& soulId) const {
    const auto place = soulPlaces_.find(soulId);
    return place == soulPlaces_.end() ? 0 : place->second;
}

}  // namespace Quillmoor
