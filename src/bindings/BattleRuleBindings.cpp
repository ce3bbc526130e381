/*
 * Exposes the rules of a fight to scripts: its configuration and rewards, the two sides, the pets,
 * their buffs and the use of skills. Many entries bind a member directly; the rest are lambdas
 * that translate between C++ lists and the containers that scripts hold. Targets make a round
 * trip: getTarget returns a map built by mapOf, and a script passes such a map to takeEffect or
 * skillAttack, where petsIn turns it back into a list. FightPetModel is bound in two steps, added
 * by bindPet and extended by bindBuffs.
 */
#include "bindings/Areas.h"
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "engine/scene/Node.h"
#include "game/battle/BuffModel.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/lineups/EmbattleModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/report/FightRewardModel.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/battle/tables/SkillTargetModel.h"
#include "game/player/UserModel.h"
#include "game/player/conditions/BasicCondition.h"
#include "game/player/rewards/RewardList.h"
#include "game/skills/SkillModel.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

// Scripts hold targets as a map with the keys 0, 1 and so on.

ObjectMap* mapOf(const FightPets& targets) {
    ObjectMap* map = ObjectMap::create();
    // The size before the insertion is the next free key, so the pets A and B are stored as 0 and
    // 1 in the order of the list.
    for (FightPetModel* pet : targets) map->insert(map->size(), pet);
    return map;
}

// The reverse of mapOf: lists the pets of a script's map in the order of their keys.
FightPets petsIn(const ObjectMap* targets) {
    // A missing map means no targets, not an error. The lambdas below rely on this when they pass
    // on a null pointer.
    if (!targets) return {};
    std::vector<std::string> keys = targets->keys();
    // Sorting restores the order of the targets without relying on the order in which the map
    // lists its keys. Keys are compared as text, which agrees with number order for the one-digit
    // keys 0 to 9: "2", "0", "1" become "0", "1", "2".
    std::ranges::sort(keys);
    FightPets pets;
    for (const std::string& key : keys) {
        // An entry without a pet is left out, so the rules receive no null pet. The list closes up
        // over the gap: pets under the keys 0 and 2 end at positions 0 and 1.
        if (auto* pet = targets->objectAt<FightPetModel>(key)) pets.push_back(pet);
    }
    return pets;
}

/// Records have no script class of their own.
FightSkillAttackRecord* asSkillRecord(BasicModel* record) {
    // Gives null both for a null record and for a record of another type, so callers need a single
    // test. They treat null differently: attach passes it on, checkBuff does nothing.
    return dynamic_cast<FightSkillAttackRecord*>(record);
}

// Returns null when no passive skill produced a record, so a script can test for a result without
// looking at a length. Contrast checkBuffOfTypes, which wraps its result without such a test.
ObjectVector* passiveRecordsOf(FightPetModel& pet) {
    // Kept in a variable so that the skills are checked once, both for the test and for the
    // conversion.
    const FightRecords records = pet.checkPassiveSkill();
    return records.empty() ? nullptr : ObjectVector::create(records);
}

// Keys the fighting pets by their position, unlike mapOf, which numbers them from 0. Pets at
// positions 2 and 5 are found under 2 and 5, so a script can look up a slot directly. Positions
// must differ within a side for each pet to keep its own entry. The map is built anew on each
// call, so adding or removing entries does not alter the side's own list.
ObjectMap* petsBySlot(FightPetRegiment& side) {
    ObjectMap* map = ObjectMap::create();
    for (FightPetModel* pet : side.battlePets()) map->insert(pet->position(), pet);
    return map;
}

// The fight configuration is almost entirely properties, which lets a script fill it in field by
// field; getParamsInJson is the one method, next to the writable params.
void bindConfig(Module& qm) {
    addRecord<FightConfigModel>(qm, "FightConfigModel")
        .property("attacker", &FightConfigModel::attacker, &FightConfigModel::set_attacker)
        .property("defender", &FightConfigModel::defender, &FightConfigModel::set_defender)
        .property("fightId", &FightConfigModel::fightId, &FightConfigModel::set_fightId)
        .property("energyCost", &FightConfigModel::energyCost, &FightConfigModel::set_energyCost)
        .property("scene", &FightConfigModel::scene, &FightConfigModel::set_scene)
        .property("fightType", &FightConfigModel::fightType, &FightConfigModel::set_fightType)
        .property("disableFaction", &FightConfigModel::disableFaction, &FightConfigModel::set_disableFaction)
        .property("cityId", &FightConfigModel::cityId, &FightConfigModel::set_cityId)
        .property("activityId", &FightConfigModel::activityId, &FightConfigModel::set_activityId)
        .property("enemyId", &FightConfigModel::enemyId, &FightConfigModel::set_enemyId)
        .property("lastFightId", &FightConfigModel::lastFightId, &FightConfigModel::set_lastFightId)
        .property("nestLevel", &FightConfigModel::nestLevel, &FightConfigModel::set_nestLevel)
        .property("nestName", &FightConfigModel::nestName, &FightConfigModel::set_nestName)
        .property("friendId", &FightConfigModel::friendId, &FightConfigModel::set_friendId)
        .property("preStoryId", &FightConfigModel::preStoryId, &FightConfigModel::set_preStoryId)
        .property("postStoryId", &FightConfigModel::postStoryId, &FightConfigModel::set_postStoryId)
        .property("params", &FightConfigModel::params, &FightConfigModel::set_params)
        .method("getParamsInJson", &FightConfigModel::getParamsInJson);
    // Registered with add and not addRecord, so it gets neither the record factories nor
    // getModelCacheFileName. Scripts obtain one through the two create functions listed here.
    qm.add<FightRewardModel>("FightRewardModel")
        .function("createWithJson", &FightRewardModel::createWithJson)
        .function("createWithString", &FightRewardModel::createWithString)
        .method("rewards", &FightRewardModel::rewards)
        .method("rewardList", &FightRewardModel::rewardList)
        .method("applyReward", &FightRewardModel::applyReward);
}

// Binds one side of a fight, which can be built from pets, a pet map, JSON or a string, each with
// a create function and an init method; createWithEmbattleInfo has no init partner here. The lists
// of pets reach scripts in different shapes: battlePets is a map by position, waitingPets a
// vector, and petMap, deadPets and newPets are whatever the C++ members return.
void bindSide(Module& qm) {
    qm.add<FightPetRegiment>("FightPetRegiment")
        .function("createWithPets", &FightPetRegiment::createWithPets)
        .function("createWithPetMap", &FightPetRegiment::createWithPetMap)
        .function("createWithEmbattleInfo", &FightPetRegiment::createWithEmbattleInfo)
        .function("createWithJson", &FightPetRegiment::createWithJson)
        .function("createWithString", &FightPetRegiment::createWithString)
        .method("initWithPets", &FightPetRegiment::initWithPets)
        .method("initWithPetMap", &FightPetRegiment::initWithPetMap)
        .method("initWithJson", &FightPetRegiment::initWithJson)
        .method("initWithString", &FightPetRegiment::initWithString)
        .method("petMap", &FightPetRegiment::petMap)
        .method("battlePets", [](FightPetRegiment& side) { return petsBySlot(side); })
        .method("waitingPets", [](FightPetRegiment& side) { return ObjectVector::create(side.waitingPets()); })
        .method("deadPets", &FightPetRegiment::deadPets)
        .method("newPets", &FightPetRegiment::newPets)
        .method("userSkills", &FightPetRegiment::userSkills)
        .method("addUserSkill", &FightPetRegiment::addUserSkill)
        .method("isLost", &FightPetRegiment::isLost)
        .method("reset", &FightPetRegiment::reset)
        .method("checkEmpty", &FightPetRegiment::checkEmpty)
        .method("checkDead", &FightPetRegiment::checkDead);
    // Reopens UserModel with extend to add one battle method, which keeps the battle types out of
    // the place where that class is added.
    qm.extend<UserModel>().method("getFightPetRegiment", &UserModel::getFightPetRegiment);
}

// Binds the pet as it stands in a fight, on top of PetModel. hp has no setter; scripts change it
// through setSelfHp or addHp. isSkipNextAttack can be assigned, while isSkipAttack can merely be
// asked. addAnger is registered twice: the overload with a double as a member pointer, and the
// call without arguments as a lambda, so that C++ itself resolves what an empty argument list
// means.
void bindPet(Module& qm) {
    addRecord<FightPetModel, PetModel>(qm, "FightPetModel")
        .function("createWithPet", &FightPetModel::createWithPet)
        .function("createRandomPet", &FightPetModel::createRandomPet)
        .method("initWithPet", &FightPetModel::initWithPet)
        .property("regiment", &FightPetModel::regiment, &FightPetModel::set_regiment)
        .method("removeFromBattleList", &FightPetModel::removeFromBattleList)
        .method("bareHp", &FightPetModel::bareHp)
        .method("hp", &FightPetModel::hp)
        .method("originHp", &FightPetModel::originHp)
        .method("isDead", &FightPetModel::isDead)
        .method("setSelfHp", &FightPetModel::setSelfHp)
        .method("addHp", &FightPetModel::addHp)
        .method("getOriginPropertyOfField", &FightPetModel::getOriginPropertyOfField)
        .method("getBuffPropertyOfField", &FightPetModel::getBuffPropertyOfField)
        .method("getPropertyOfField", &FightPetModel::getPropertyOfField)
        .method("getAngerOfSkill", &FightPetModel::getAngerOfSkill)
        .method("setAngerOfSkill", &FightPetModel::setAngerOfSkill)
        .method("clearAngerOfSkill", &FightPetModel::clearAngerOfSkill)
        .method("addAnger", [](FightPetModel& pet) { pet.addAnger(); })
        .method("addAnger", overload<double>(&FightPetModel::addAnger))
        .method("getReadySkills", &FightPetModel::getReadySkills)
        .method("chooseAttackSkill", &FightPetModel::chooseAttackSkill)
        .method("currentSkill", &FightPetModel::currentSkill)
        .method("initStatus", &FightPetModel::initStatus)
        .method("startNewRound", &FightPetModel::startNewRound)
        .method("reset", &FightPetModel::reset)
        .method("refreshFinalProperty", &FightPetModel::refreshFinalProperty)
        .method("isSkipAttack", &FightPetModel::isSkipAttack)
        .property("isSkipNextAttack", &FightPetModel::isSkipNextAttack, &FightPetModel::set_isSkipNextAttack)
        .method("isLocked", &FightPetModel::isLocked)
        .method("isSilence", &FightPetModel::isSilence)
        .method("isBound", &FightPetModel::isBound)
        .method("isFightBack", &FightPetModel::isFightBack)
        .method("fightBackStrength", &FightPetModel::fightBackStrength)
        .method("isRebirth", &FightPetModel::isRebirth)
        .method("rebirthBuffId", &FightPetModel::rebirthBuffId);
}

// Adds the buff side of FightPetModel and the battle methods of BuffModel. The lambdas for
// getBuffs and checkBuffOfTypes fix the argument to a list of BuffType, so a script passes several
// types in one call.
void bindBuffs(Module& qm) {
    qm.extend<FightPetModel>()
        .method("buffs", &FightPetModel::buffs)
        .method("addBuff", &FightPetModel::addBuff)
        .method("removeBuff", &FightPetModel::removeBuff, false)
        .method("getBuffs", [](FightPetModel& pet, const std::vector<BuffType>& types) { return pet.getBuffs(types); })
        .method("checkBuffOfTypes",
                [](FightPetModel& pet, const std::vector<BuffType>& types) {
                    // Wraps the C++ list in an ObjectVector, the container that scripts receive
                    // for lists here.
                    return ObjectVector::create(pet.checkBuffOfTypes(types));
                })
        .method("checkPassiveSkill", [](FightPetModel& pet) { return passiveRecordsOf(pet); })
        .method("isAgainstBuff", &FightPetModel::isAgainstBuff)
        .method("transferHpToOtherProperty", &FightPetModel::transferHpToOtherProperty)
        .method("checkRebirth", &FightPetModel::checkRebirth)
        .method("addBuffEffect", &FightPetModel::addBuffEffect)
        .method("removeBuffEffect", &FightPetModel::removeBuffEffect)
        .method("removeBuffEffectById", &FightPetModel::removeBuffEffectById)
        .method("clearBuffEffect", &FightPetModel::clearBuffEffect);
    qm.extend<BuffModel>()
        .method("clone", &BuffModel::clone, nullptr)
        .method("checkHpCondition", &BuffModel::checkHpCondition)
        .method("takeEffect", &BuffModel::takeEffect)
        .method("attach", [](BuffModel& buff, std::optional<FightPetModel*> actor, ObjectMap* targets,
                             std::optional<BasicModel*> record) {
            // The actor and the record are optional and become null when left out. Targets go
            // through petsIn, so a null map arrives as an empty list. A record that is not a
            // FightSkillAttackRecord also arrives as null, and the buff is attached all the same.
            buff.attach(actor.value_or(nullptr), petsIn(targets), asSkillRecord(record.value_or(nullptr)));
        });
}

// Binds choosing targets and applying skills. The lambdas exist because the C++ side works with
// FightPets lists while scripts hold maps; a direct member pointer would expose the list type
// instead.
void bindSkillUse(Module& qm) {
    qm.extend<SkillTargetModel>().method(
        "getTarget",
        [](SkillTargetModel& rule, FightPetRegiment* own, FightPetRegiment* enemy, FightPetModel* actor) {
            // The chosen pets get new keys from 0 in the order of the rule's answer, so a key says
            // nothing about the position of a pet on its side.
            return mapOf(rule.getTarget(own, enemy, actor));
        },
        nullptr);
    qm.extend<SkillFightModel>()
        .function("checkFierce", &SkillFightModel::checkFierce, nullptr)
        .function("normalAttack", &SkillFightModel::normalAttack)
        .method("skillAttack", [](SkillFightModel& skill, std::optional<FightPetModel*> attacker, ObjectMap* targets) {
            // An attacker that is left out becomes null and the attack still runs, so skillAttack
            // is called with a null attacker in that case.
            return skill.skillAttack(attacker.value_or(nullptr), petsIn(targets));
        });
    qm.extend<SkillModel>()
        .method("getTarget", [](SkillModel& skill, FightPetRegiment* own, FightPetRegiment* enemy,
                                FightPetModel* actor) { return mapOf(skill.getTarget(own, enemy, actor)); })
        .method("takeEffect", [](SkillModel& skill, FightPetModel* actor,
                                 ObjectMap* targets) { return skill.takeEffect(actor, petsIn(targets)); })
        .method("checkBuff",
                [](SkillModel& skill, FightPetModel* actor, std::optional<ObjectMap*> targets, BasicModel* record) {
                    // Without a skill record nothing is checked and the call returns quietly. Left
                    // out targets are different: with a valid record, checkBuff still runs, on an
                    // empty list.
                    if (auto* cast = asSkillRecord(record))
                        skill.checkBuff(actor, petsIn(targets.value_or(nullptr)), cast);
                });
    qm.extend<UserSkillModel>().method("takeEffect", [](UserSkillModel& skill, std::optional<ObjectMap*> targets) {
        // Takes no acting pet, unlike SkillModel's takeEffect. Left out targets become an empty
        // list and the skill still takes effect with it.
        return skill.takeEffect(petsIn(targets.value_or(nullptr)));
    });
}

}  // namespace

// bindPet comes before bindBuffs because the first adds FightPetModel and the second extends it;
// keep that order when adding helpers.
void bindBattleRules(Module& qm) {
    bindConfig(qm);
    bindSide(qm);
    bindPet(qm);
    bindBuffs(qm);
    bindSkillUse(qm);
}

}  // namespace Quillmoor
