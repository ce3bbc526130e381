/*
 * Exposes boss tables, boss state and boss managers to scripts, for world bosses and for guild
 * bosses and monsters. Templates register the members that several C++ types have in common, and
 * the caller then chains on whatever is special to one type. Table rows are bound as methods,
 * while live state is mostly bound as getter and setter pairs that scripts may assign. The
 * managers are singletons, and scripts reach the current boss through them.
 */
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

/// The members of a row of the boss table that world and guild bosses share.
template <class Row>
Script::Class<Row> addBossRow(Module& qm, const char* name) {
    // The member pointers are formed from Row itself, so a row type needs no shared C++ base, but
    // it must have these four members or the instantiation fails to compile. Returning the class
    // handle lets the caller go on chaining.
    return addRecord<Row>(qm, name)
        .method("background", &Row::background)
        .method("scene", &Row::scene)
        .method("describe", &Row::describe)
        .method("difficulty", &Row::difficulty);
}

/// The members that world bosses, guild bosses and guild monsters share.
template <class Model>
Script::Class<Model> addBoss(Module& qm, const char* name) {
    // Registers five properties and two methods. A member added here must exist in BossModel,
    // UnionBossModel and UnionMonsterModel alike; one that fewer types have belongs in the chain
    // after the call, as config does.
    return addRecord<Model>(qm, name)
        .property("bossId", &Model::bossId, &Model::set_bossId)
        .property("bossOwnerName", &Model::bossOwnerName, &Model::set_bossOwnerName)
        .property("boss", &Model::boss, &Model::set_boss)
        .property("fightRecords", &Model::fightRecords, &Model::set_fightRecords)
        .property("bossRewards", &Model::bossRewards, &Model::set_bossRewards)
        .method("updateWithJson", &Model::updateWithJson)
        .method("getFightPetRegiment", &Model::getFightPetRegiment);
}

// The strings are the names scripts use. They are not tied to the C++ identifiers, so renaming a
// member leaves scripts working, while changing a string breaks the scripts that use it.
void bindBossTables(Module& qm) {
    // Ten members follow the four from addBossRow, so a world boss row offers fourteen of its own,
    // against six for UnionBossConfigModel below.
    addBossRow<BossConfigModel>(qm, "BossConfigModel")
        .method("pois", &BossConfigModel::pois)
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

    // Goes through addRecord directly, since a soul row does not carry the scene and difficulty
    // members that addBossRow demands.
    addRecord<BossSoulModel>(qm, "BossSoulModel")
        .method("boss", &BossSoulModel::boss)
        .method("pid", &BossSoulModel::pid)
        .method("iconName", &BossSoulModel::iconName)
        .method("quality", &BossSoulModel::quality)
        .method("icon", &BossSoulModel::icon)
        .method("pois", &BossSoulModel::pois);
    addTableGetter<BossSoulModel>(qm, "getBossSoulModel");

    // bossSoul and hpReward also occur on BossConfigModel, yet they are chained separately for
    // both types because addBossRow covers just the four members it lists.
    addBossRow<UnionBossConfigModel>(qm, "UnionBossConfigModel")
        .method("bossSoul", &UnionBossConfigModel::bossSoul)
        .method("hpReward", &UnionBossConfigModel::hpReward);
}

void bindBossModel(Module& qm) {
    // Bound as methods without setters, so through this class scripts can read a fight record but
    // not assign its fields.
    addRecord<BossFightRecordModel>(qm, "BossFightRecordModel")
        .method("user", &BossFightRecordModel::user)
        .method("oldPercent", &BossFightRecordModel::oldPercent)
        .method("newPercent", &BossFightRecordModel::newPercent)
        .method("time", &BossFightRecordModel::time);

    // With the shared part from addBoss, BossModel ends up with eleven properties and ten methods.
    // inviteTimes sits among the properties but is a method, as it has no setter here: a script
    // calls it and cannot assign it.
    addBoss<BossModel>(qm, "BossModel")
        .property("battleTimes", &BossModel::battleTimes, &BossModel::set_battleTimes)
        .property("vipBuyTimes", &BossModel::vipBuyTimes, &BossModel::set_vipBuyTimes)
        .property("hpPercent", &BossModel::hpPercent, &BossModel::set_hpPercent)
        .property("isDead", &BossModel::isDead, &BossModel::set_isDead)
        .method("inviteTimes", &BossModel::inviteTimes)
        .property("fightUser", &BossModel::fightUser, &BossModel::set_fightUser)
        .property("config", &BossModel::config, &BossModel::set_config)
        .method("inviteList", &BossModel::inviteList)
        .method("addFightRecordJson", &BossModel::addFightRecordJson)
        .method("addInviteFriend", &BossModel::addInviteFriend)
        .method("findBattledFriend", &BossModel::findBattledFriend)
        .method("addSoul", &BossModel::addSoul)
        .method("getSoul", &BossModel::getSoul)
        .method("getSoulPoi", &BossModel::getSoulPoi);
}

void bindBossManager(Module& qm) {
    // Default arguments are not part of a C++ member pointer's type, so they are lost when a
    // method is bound by address. A value that is to stand in for an omitted argument must
    // therefore be passed after the pointer, as getBossById, downLoadAll and validate do.
    qm.add<BossManager>("BossManager")
        .singleton()
        .method("clear", &BossManager::clear)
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

// Works for any manager with these members, which is how the guild boss and guild monster managers
// share one registration. Both expose getBoss as a call and bossModel as an assignable property.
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

    addBoss<UnionBossModel>(qm, "UnionBossModel")
        .property("config", &UnionBossModel::config, &UnionBossModel::set_config);
    // The returned handle is dropped, so a guild monster has exactly the shared boss members.
    // Unlike UnionBossModel, it gets no config property.
    addBoss<UnionMonsterModel>(qm, "UnionMonsterModel");
    addGuildFoeHolder<UnionBossManager>(qm, "UnionBossManager");
    addGuildFoeHolder<UnionMonsterManager>(qm, "UnionMonsterManager");
}

}  // namespace Quillmoor
