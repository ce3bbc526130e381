#include "bindings/Tables.h"
#include "core/containers/ObjectVector.h"
#include "engine/scene/Node.h"
#include "game/battle/BuffModel.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/battle/tables/SkillTargetModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"
#include "game/skills/PassiveSkillModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"
#include "game/skills/UserSkillLearnModel.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

void bindBattleNumbers(Module& qm) {
    addRecord<SkillFightModel>(qm, "SkillFightModel")
        .method("faction", &SkillFightModel::faction)
        .method("angerOrigin", &SkillFightModel::angerOrigin)
        .method("angerIncrease", &SkillFightModel::angerIncrease)
        .method("angerFull", &SkillFightModel::angerFull)
        .method("hurtType", &SkillFightModel::hurtType)
        .property("a", &SkillFightModel::a, &SkillFightModel::set_a)
        .property("b", &SkillFightModel::b, &SkillFightModel::set_b)
        .method("breakTime", &SkillFightModel::breakTime)
        .method("clone", &SkillFightModel::clone);
    addRecord<SkillTargetModel>(qm, "SkillTargetModel")
        .method("type", &SkillTargetModel::type)
        .method("regiment", &SkillTargetModel::regiment)
        .method("probabilities", &SkillTargetModel::probabilities);
    addRecord<BuffFightModel>(qm, "BuffFightModel")
        .method("pid", &BuffFightModel::pid)
        .method("level", &BuffFightModel::level)
        .method("type", &BuffFightModel::type)
        .method("propertyField", &BuffFightModel::propertyField)
        .method("a", &BuffFightModel::a)
        .method("b", &BuffFightModel::b)
        .method("minHp", &BuffFightModel::minHp)
        .method("maxHp", &BuffFightModel::maxHp);
    addRecord<BuffEffectModel>(qm, "BuffEffectModel")
        .method("addEffect", &BuffEffectModel::addEffect)
        .method("actionEffect", &BuffEffectModel::actionEffect)
        .method("addImage", &BuffEffectModel::addImage)
        .method("actionImage", &BuffEffectModel::actionImage)
        .method("categories", &BuffEffectModel::categories);
    addRecord<BuffModel>(qm, "BuffModel")
        .method("type", &BuffModel::type)
        .method("field", &BuffModel::field)
        .method("a", &BuffModel::a)
        .method("b", &BuffModel::b)
        .method("fight", &BuffModel::fight)
        .method("probability", &BuffModel::probability)
        .method("targetType", &BuffModel::targetType)
        .method("duration", &BuffModel::duration)
        .method("effect", &BuffModel::effect)
        .method("uiEffect", &BuffModel::uiEffect)
        .function("createWithParams", &BuffModel::createWithParams)
        .method("initWithParams", &BuffModel::initWithParams)
        .method("decreaseDuration", &BuffModel::decreaseDuration)
        .method("isCategory", &BuffModel::isCategory)
        .method("takeEffectForPet", &BuffModel::takeEffectForPet);
}

void bindPetSkills(Module& qm) {
    addRecord<SkillBaseModel>(qm, "SkillBaseModel")
        .method("effect", &SkillBaseModel::effect)
        .method("icon", &SkillBaseModel::icon)
        .method("description", &SkillBaseModel::description)
        .method("effectDescription", &SkillBaseModel::effectDescription)
        .method("objectDescription", &SkillBaseModel::objectDescription)
        .method("quality", &SkillBaseModel::quality)
        .method("faction", &SkillBaseModel::faction)
        .method("fight", &SkillBaseModel::fight)
        .method("target", &SkillBaseModel::target)
        .method("nameImage", &SkillBaseModel::nameImage)
        .function("getNormalAttackSkill", &SkillBaseModel::getNormalAttackSkill);
    addRecord<PassiveSkillBaseModel, SkillBaseModel>(qm, "PassiveSkillBaseModel")
        .method("isSameSkill", &PassiveSkillBaseModel::isSameSkill);
    addRecord<SkillModel>(qm, "SkillModel")
        .method("pid", &SkillModel::pid)
        .method("level", &SkillModel::level)
        .property("exp", &SkillModel::exp, &SkillModel::set_exp)
        .method("levelUpExp", &SkillModel::levelUpExp)
        .method("isNormalAttack", &SkillModel::isNormalAttack)
        .method("isPassiveSkill", &SkillModel::isPassiveSkill)
        .property("passiveBuff", &SkillModel::passiveBuff, &SkillModel::set_passiveBuff)
        .property("base", &SkillModel::base, &SkillModel::set_base)
        .property("fight", &SkillModel::fight, &SkillModel::set_fight)
        .method("buffs", &SkillModel::buffs)
        .property("index", &SkillModel::index, &SkillModel::set_index)
        .property("owner", &SkillModel::owner, &SkillModel::set_owner)
        .function("getNormalAttackSkill", &SkillModel::getNormalAttackSkill)
        .method("clone", &SkillModel::clone)
        .method("description", &SkillModel::description)
        .method("factionModel", &SkillModel::factionModel)
        .method("initialAnger", &SkillModel::initialAnger)
        .method("accumAnger", &SkillModel::accumAnger)
        .method("releaseAnger", &SkillModel::releaseAnger)
        .method("getNextLevel", &SkillModel::getNextLevel)
        .method("addExp", &SkillModel::addExp)
        .method("canUpgrade", &SkillModel::canUpgrade)
        .method("calcFightingPower", &SkillModel::calcFightingPower)
        .method("powerDescription", &SkillModel::powerDescription);
    addRecord<PassiveSkillModel, SkillModel>(qm, "PassiveSkillModel")
        .method("isSameSkill", &PassiveSkillModel::isSameSkill);
    addRecord<SkillBookModel, ItemBase>(qm, "SkillBookModel")
        .method("skillId", &SkillBookModel::skillId)
        .method("faction", &SkillBookModel::faction)
        .method("skillModel", &SkillBookModel::skillModel)
        .method("factionModel", &SkillBookModel::factionModel)
        .method("jumpFunction", &SkillBookModel::jumpFunction)
        .method("isPassiveSkillBook", &SkillBookModel::isPassiveSkillBook);
    addRecord<SkillChipModel, ItemBase>(qm, "SkillChipModel")
        .method("skillBookId", &SkillChipModel::skillBookId)
        .method("amount", &SkillChipModel::amount)
        .method("factionModel", &SkillChipModel::factionModel)
        .method("skillBook", &SkillChipModel::skillBook);
    addTableGetter<SkillModel>(qm, "getSkillModel");
    addTableGetter<PassiveSkillModel>(qm, "getPassiveSkillModel");
    addTableGetter<SkillBookModel>(qm, "getSkillBookModel");
}

void bindTrainerSkills(Module& qm) {
    addRecord<UserSkillModel>(qm, "UserSkillModel")
        .method("pid", &UserSkillModel::pid)
        .method("type", &UserSkillModel::type)
        .property("level", &UserSkillModel::level, &UserSkillModel::set_level)
        .property("isLearned", &UserSkillModel::isLearned, &UserSkillModel::set_isLearned)
        .method("description", &UserSkillModel::description)
        .method("coolDownRound", &UserSkillModel::coolDownRound)
        .method("hurtType", &UserSkillModel::hurtType)
        .method("fight", &UserSkillModel::fight)
        .method("target", &UserSkillModel::target)
        .method("buff", &UserSkillModel::buff)
        .method("icon", &UserSkillModel::icon)
        .method("effect", &UserSkillModel::effect)
        .method("nameImage", &UserSkillModel::nameImage)
        .method("nameIcon", &UserSkillModel::nameIcon)
        .method("musicName", &UserSkillModel::musicName)
        .method("learnCondition", &UserSkillModel::learnCondition)
        .method("levelUpCondition", &UserSkillModel::levelUpCondition)
        .method("getNextLevelSkill", &UserSkillModel::getNextLevelSkill)
        .method("getPreviousSkill", &UserSkillModel::getPreviousSkill)
        .method("getActiveCondition", &UserSkillModel::getActiveCondition)
        .method("clone", &UserSkillModel::clone);
    addRecord<UserSkillLearnModel>(qm, "UserSkillLearnModel")
        .method("type", &UserSkillLearnModel::type)
        .method("level", &UserSkillLearnModel::level)
        .method("stage", &UserSkillLearnModel::stage)
        .method("totalExp", &UserSkillLearnModel::totalExp)
        .method("expEachTime", &UserSkillLearnModel::expEachTime)
        .method("critProb", &UserSkillLearnModel::critProb)
        .method("critTimes", &UserSkillLearnModel::critTimes)
        .method("userSkill", &UserSkillLearnModel::userSkill)
        .method("rewards", &UserSkillLearnModel::rewards)
        .method("requirement1", &UserSkillLearnModel::requirement1)
        .method("requirement2", &UserSkillLearnModel::requirement2)
        .method("property", &UserSkillLearnModel::property)
        .method("propertyChinese", &UserSkillLearnModel::propertyChinese)
        .method("propertyNameIcon", &UserSkillLearnModel::propertyNameIcon)
        .method("propertyAmount", &UserSkillLearnModel::propertyAmount)
        .method("faction", &UserSkillLearnModel::faction)
        .method("factionIcon", &UserSkillLearnModel::factionIcon)
        .method("costCondition", &UserSkillLearnModel::costCondition)
        .method("cost", &UserSkillLearnModel::cost)
        .method("totalPropertyAdd", &UserSkillLearnModel::totalPropertyAdd)
        .method("nextLevelModel", &UserSkillLearnModel::nextLevelModel)
        .method("priviousLevelModel", &UserSkillLearnModel::priviousLevelModel)
        .method("userSkillsOfThisType", &UserSkillLearnModel::userSkillsOfThisType);
    addTableGetter<UserSkillModel>(qm, "getUserSkillModel");
    addTableGetter<UserSkillLearnModel>(qm, "getUserSkillLearnModel");
}

}  // namespace

void bindSkills(Module& qm) {
    bindBattleNumbers(qm);
    bindPetSkills(qm);
    bindTrainerSkills(qm);
}

}  // namespace Quillmoor
