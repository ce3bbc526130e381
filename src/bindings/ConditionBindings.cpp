/*
 * Exposes the condition system to scripts: a common base, the list that groups conditions, and
 * concrete conditions for requirements and costs. BasicCondition carries the shared operations
 * such as check and execute, and the concrete types name it as their base and add just their own
 * parameters. The base is registered first, then the requirements, then the costs. The file also
 * adds a condition list accessor to SettingModel, a class that bindConfiguration registers.
 */
#include "bindings/Areas.h"
#include "core/containers/ObjectVector.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Node.h"
#include "game/pets/PetModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/Costs.h"
#include "game/player/conditions/JumpFunction.h"
#include "game/player/conditions/PetCondition.h"
#include "game/player/conditions/PetConditions.h"
#include "game/player/conditions/PlayerConditions.h"
#include "game/player/conditions/TimeCondition.h"
#include "game/player/user/ReputationModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

using Name = const std::string&;

// Name is an alias for a const string reference because an overload is selected by its exact
// parameter types. Writing std::string by value in an overload list would name a different
// signature and fail to compile.
void bindBases(Module& qm) {
    // getIconNode and setParam are each registered twice under one script name. The bare address
    // of an overloaded member is ambiguous in C++, so overload spells out the parameters: none or
    // an int for getIconNode, and an Object* or a string as second argument for setParam.
    addRecord<BasicCondition>(qm, "BasicCondition")
        .method("type", &BasicCondition::type)
        .method("conditionType", &BasicCondition::conditionType)
        .method("detailConditionType", &BasicCondition::detailConditionType)
        .method("description", &BasicCondition::description)
        .method("check", &BasicCondition::check)
        .method("execute", &BasicCondition::execute)
        .method("getCount", &BasicCondition::getCount)
        .method("getTotalCount", &BasicCondition::getTotalCount)
        .method("getQuality", &BasicCondition::getQuality)
        .method("getIcon", &BasicCondition::getIcon)
        .method("getSmallIconNode", &BasicCondition::getSmallIconNode)
        .method("getIconNode", overload<>(&BasicCondition::getIconNode))
        .method("getIconNode", overload<int>(&BasicCondition::getIconNode))
        .method("setParam", overload<Name, Object*>(&BasicCondition::setParam))
        .method("setParam", overload<Name, Name>(&BasicCondition::setParam));
    // These setParam forms take a ConditionType ahead of the name and value, which
    // BasicCondition's do not. A script that switches from one condition to a list must add that
    // leading argument, for example two arguments become three.
    addRecord<ConditionList>(qm, "ConditionList")
        .method("conditions", &ConditionList::conditions)
        .method("conditionsVector", &ConditionList::conditionsVector)
        .method("check", &ConditionList::check)
        .method("execute", &ConditionList::execute)
        .method("getConditionsInObjectVector", &ConditionList::getConditionsInObjectVector)
        .method("setParam", overload<ConditionType, Name, Object*>(&ConditionList::setParam))
        .method("setParam", overload<ConditionType, Name, Name>(&ConditionList::setParam));
    // extend adds to a class registered elsewhere instead of registering a new one. Binding
    // getConditionList here keeps ConditionList out of the configuration bindings, and it relies
    // on bindConfiguration having run earlier in register_all_quillmoor.
    qm.extend<SettingModel>().method("getConditionList", &SettingModel::getConditionList);
}

// Each type here is bound with methods alone, so scripts can read a requirement's thresholds but
// have no setter for them. A new requirement type follows the same pattern: name BasicCondition as
// the base and list just the members it adds, since check, execute and the rest are already on the
// base.
void bindRequirements(Module& qm) {
    addRecord<UserLevelCondition, BasicCondition>(qm, "UserLevelCondition")
        .method("minLevel", &UserLevelCondition::minLevel)
        .method("maxLevel", &UserLevelCondition::maxLevel);
    // Offers the same minLevel and maxLevel names as UserLevelCondition. They are still two
    // distinct C++ members on unrelated script classes, so a change to one binding does not carry
    // over to the other.
    addRecord<VipLevelCondition, BasicCondition>(qm, "VipLevelCondition")
        .method("minLevel", &VipLevelCondition::minLevel)
        .method("maxLevel", &VipLevelCondition::maxLevel);
    addRecord<TaskAccomplishCondition, BasicCondition>(qm, "TaskAccomplishCondition")
        .method("taskId", &TaskAccomplishCondition::taskId);
    addRecord<ArenaScoreCondition, BasicCondition>(qm, "ArenaScoreCondition")
        .method("minVal", &ArenaScoreCondition::minVal)
        .method("maxVal", &ArenaScoreCondition::maxVal);
    // The bounds are not symmetrical: a minimum is exposed for level and pet count, but a maximum
    // for stair.
    addRecord<PetLevelCondition, BasicCondition>(qm, "PetLevelCondition")
        .method("raceId", &PetLevelCondition::raceId)
        .method("minPetCount", &PetLevelCondition::minPetCount)
        .method("minLevel", &PetLevelCondition::minLevel)
        .method("maxStair", &PetLevelCondition::maxStair)
        .method("getName", &PetLevelCondition::getName);
    // Exposes maxVal without a matching minVal, unlike ArenaScoreCondition, so script code that
    // handles both types cannot assume that the pair is there.
    addRecord<TimeCondition, BasicCondition>(qm, "TimeCondition")
        .method("timeType", &TimeCondition::timeType)
        .method("getParams", &TimeCondition::getParams)
        .method("containsTime", &TimeCondition::containsTime)
        .method("maxVal", &TimeCondition::maxVal)
        .method("toString", &TimeCondition::toString);
    addRecord<DotCondition, BasicCondition>(qm, "DotCondition")
        .method("dotType", &DotCondition::dotType)
        .method("minCount", &DotCondition::minCount)
        .method("maxCount", &DotCondition::maxCount)
        .method("cleanType", &DotCondition::cleanType);
    addRecord<ProvincePassCondition, BasicCondition>(qm, "ProvincePassCondition")
        .method("provinceId", &ProvincePassCondition::provinceId)
        .method("count", &ProvincePassCondition::count);
    addRecord<EvolutionedPetCondition, BasicCondition>(qm, "EvolutionedPetCondition")
        .method("raceId", &EvolutionedPetCondition::raceId)
        .method("minCount", &EvolutionedPetCondition::minCount);
    // Four separate minimums are exposed next to the template id. They are plain readings; whether
    // the condition holds is answered by check on the base.
    addRecord<EquipmentCondition, BasicCondition>(qm, "EquipmentCondition")
        .method("equipmentTemplateId", &EquipmentCondition::equipmentTemplateId)
        .method("minCount", &EquipmentCondition::minCount)
        .method("minLevel", &EquipmentCondition::minLevel)
        .method("minStair", &EquipmentCondition::minStair)
        .method("minQuality", &EquipmentCondition::minQuality);
    addRecord<PetSkillCondition, BasicCondition>(qm, "PetSkillCondition")
        .method("pid", &PetSkillCondition::pid)
        .method("minCount", &PetSkillCondition::minCount)
        .method("minLevel", &PetSkillCondition::minLevel)
        .method("factionId", &PetSkillCondition::factionId)
        .method("minQuality", &PetSkillCondition::minQuality);
    // raceId and skillPid are the identifiers, while skill is a separate call, so a script that
    // needs just the id can avoid asking for the skill.
    addRecord<LearnSkillCondition, BasicCondition>(qm, "LearnSkillCondition")
        .method("raceId", &LearnSkillCondition::raceId)
        .method("skillPid", &LearnSkillCondition::skillPid)
        .method("skill", &LearnSkillCondition::skill)
        .method("getName", &LearnSkillCondition::getName);
    addRecord<OwnPetCondition, BasicCondition>(qm, "OwnPetCondition")
        .method("raceId", &OwnPetCondition::raceId)
        .method("getName", &OwnPetCondition::getName);
}

// These types share the BasicCondition base with the requirements, so scripts use check and
// execute on them in the same way. The difference lies in the extra members, which tell what would
// be taken or opened.
void bindCosts(Module& qm) {
    addRecord<JumpFunction, BasicCondition>(qm, "JumpFunction").method("panelID", &JumpFunction::panelID);
    // count is exposed alongside the id here and on ItemFunctionCondition, and the base also has
    // getCount; these are separate native calls, so do not swap one for the other without checking
    // both.
    addRecord<ReputationFunctionCondition, BasicCondition>(qm, "ReputationFunctionCondition")
        .method("reputationId", &ReputationFunctionCondition::reputationId)
        .method("count", &ReputationFunctionCondition::count)
        .method("reputationModel", &ReputationFunctionCondition::reputationModel);
    addRecord<ItemFunctionCondition, BasicCondition>(qm, "ItemFunctionCondition")
        .method("itemId", &ItemFunctionCondition::itemId)
        .method("count", &ItemFunctionCondition::count);
    // Besides its thresholds, this condition offers pet lookups. Advance and evolution have their
    // own calls next to the general getCandidates, so a screen has to pick the one that fits its
    // purpose.
    addRecord<PetCondition, BasicCondition>(qm, "PetCondition")
        .method("petId", &PetCondition::petId)
        .method("minLevel", &PetCondition::minLevel)
        .method("minStair", &PetCondition::minStair)
        .method("count", &PetCondition::count)
        .method("pet", &PetCondition::pet)
        .method("getCandidates", &PetCondition::getCandidates)
        .method("getPetsForAdvance", &PetCondition::getPetsForAdvance)
        .method("getPetsForEvolution", &PetCondition::getPetsForEvolution)
        .method("sortPets", &PetCondition::sortPets);
}

}  // namespace

// bindBases goes first so that BasicCondition is registered before the types that name it as their
// base.
void bindConditions(Module& qm) {
    bindBases(qm);
    bindRequirements(qm);
    bindCosts(qm);
}

}  // namespace Quillmoor
