#include "bindings/Tables.h"
#include "game/battle/FightPetRegiment.h"
#include "game/pets/PetModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/bosses/BossTables.h"
#include "game/social/bosses/UnionBosses.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {
namespace {

void bindBossTables(Module& qm) {
    addRecord<BossConfigModel>(qm, "BossConfigModel")
        .method("background", &BossConfigModel::background)
        .method("scene", &BossConfigModel::scene)
        .method("describe", &BossConfigModel::describe)
        .method("pois", &BossConfigModel::pois)
        .method("difficulty", &BossConfigModel::difficulty)
        .method("bossSoul", &BossConfigModel::bossSoul)
        .method("time", &BossConfigModel::time)
        .method("disappeartime", &BossConfigModel::disappeartime)
        .method("appeartime", &BossConfigModel::appeartime)
        .method("pinYinName", &BossConfigModel::pinYinName)
        .method("hpReward", &BossConfigModel::hpReward)
        .method("box1", &BossConfigModel::box1)
        .method("box2", &BossConfigModel::box2)
        .method("box3", &BossConfigModel::box3);
    addTableGetter<BossConfigModel>(qm, "getBossConfigModel");

    addRecord<BossSoulModel>(qm, "BossSoulModel")
        .method("boss", &BossSoulModel::boss)
        .method("pid", &BossSoulModel::pid)
        .method("iconName", &BossSoulModel::iconName)
        .method("quality", &BossSoulModel::quality)
        .method("icon", &BossSoulModel::icon)
        .method("pois", &BossSoulModel::pois);
    addTableGetter<BossSoulModel>(qm, "getBossSoulModel");

    addRecord<UnionBossConfigModel>(qm, "UnionBossConfigModel")
        .method("background", &UnionBossConfigModel::background)
        .method("scene", &UnionBossConfigModel::scene)
        .method("describe", &UnionBossConfigModel::describe)
        .method("difficulty", &UnionBossConfigModel::difficulty)
        .method("bossSoul", &UnionBossConfigModel::bossSoul)
        .method("hpReward", &UnionBossConfigModel::hpReward);
}

void bindBossModel(Module& qm) {
    addRecord<BossFightRecordModel>(qm, "BossFightRecordModel")
        .method("user", &BossFightRecordModel::user)
        .method("oldPercent", &BossFightRecordModel::oldPercent)
        .method("newPercent", &BossFightRecordModel::newPercent)
        .method("time", &BossFightRecordModel::time);

    addRecord<BossModel>(qm, "BossModel")
        .method("updateWithJson", &BossModel::updateWithJson)
        .property("bossId", &BossModel::bossId, &BossModel::set_bossId)
        .property("battleTimes", &BossModel::battleTimes, &BossModel::set_battleTimes)
        .property("vipBuyTimes", &BossModel::vipBuyTimes, &BossModel::set_vipBuyTimes)
        .property("hpPercent", &BossModel::hpPercent, &BossModel::set_hpPercent)
        .property("isDead", &BossModel::isDead, &BossModel::set_isDead)
        .method("inviteTimes", &BossModel::inviteTimes)
        .property("bossOwnerName", &BossModel::bossOwnerName, &BossModel::set_bossOwnerName)
        .property("fightUser", &BossModel::fightUser, &BossModel::set_fightUser)
        .property("config", &BossModel::config, &BossModel::set_config)
        .method("inviteList", &BossModel::inviteList)
        .property("boss", &BossModel::boss, &BossModel::set_boss)
        .property("fightRecords", &BossModel::fightRecords, &BossModel::set_fightRecords)
        .property("bossRewards", &BossModel::bossRewards, &BossModel::set_bossRewards)
        .method("addFightRecordJson", &BossModel::addFightRecordJson)
        .method("addInviteFriend", &BossModel::addInviteFriend)
        .method("findBattledFriend", &BossModel::findBattledFriend)
        .method("addSoul", &BossModel::addSoul)
        .method("getSoul", &BossModel::getSoul)
        .method("getSoulPoi", &BossModel::getSoulPoi)
        .method("getFightPetRegiment", &BossModel::getFightPetRegiment);
}

void bindBossManager(Module& qm) {
    qm.add<BossManager>("BossManager")
        .singleton()
        .method("init", &BossManager::init)
        .method("initWithJson", &BossManager::initWithJson)
        .method("initWithString", &BossManager::initWithString)
        .method("getBossById", &BossManager::getBossById, "")
        .method("downLoadAll", &BossManager::downLoadAll, nullptr)
        .method("validate", &BossManager::validate, nullptr)
        .method("updateFightEndJson", &BossManager::updateFightEndJson)
        .method("updateFightStartJson", &BossManager::updateFightStartJson)
        .method("updateBossFightUserJson", &BossManager::updateBossFightUserJson)
        .property("currentBossId", &BossManager::currentBossId, &BossManager::set_currentBossId)
        .property("myBossId", &BossManager::myBossId, &BossManager::set_myBossId);
}

/// The members that a guild boss and a guild monster share.
template <class Model>
Script::Class<Model> addGuildFoe(Module& qm, const char* name) {
    return addRecord<Model>(qm, name)
        .method("updateWithJson", &Model::updateWithJson)
        .property("bossId", &Model::bossId, &Model::set_bossId)
        .property("bossOwnerName", &Model::bossOwnerName, &Model::set_bossOwnerName)
        .property("boss", &Model::boss, &Model::set_boss)
        .property("fightRecords", &Model::fightRecords, &Model::set_fightRecords)
        .property("bossRewards", &Model::bossRewards, &Model::set_bossRewards)
        .method("getFightPetRegiment", &Model::getFightPetRegiment);
}

template <class Manager>
void addGuildFoeHolder(Module& qm, const char* name) {
    qm.add<Manager>(name)
        .singleton()
        .method("initWithJson", &Manager::initWithJson)
        .method("initWithString", &Manager::initWithString)
        .method("getBoss", &Manager::getBoss)
        .property("bossModel", &Manager::bossModel, &Manager::set_bossModel);
}

}  // namespace

void bindBosses(Module& qm) {
    bindBossTables(qm);
    bindBossModel(qm);
    bindBossManager(qm);

    addGuildFoe<UnionBossModel>(qm, "UnionBossModel")
        .property("config", &UnionBossModel::config, &UnionBossModel::set_config);
    addGuildFoe<UnionMonsterModel>(qm, "UnionMonsterModel");
    addGuildFoeHolder<UnionBossManager>(qm, "UnionBossManager");
    addGuildFoeHolder<UnionMonsterManager>(qm, "UnionMonsterManager");
}

}  // namespace Quillmoor
