/*
 * Makes pet records, pet stats, the pet bag and the pet manager available to scripts. bindPets
 * drives it: stats come first, then PetModel is registered once and its class handle passes by
 * reference through four helpers that each add a group of members to that same class, and bindBag
 * finishes with the bag and the manager. Most entries are bare member pointers. Lambdas appear
 * where the C++ signature doesn't suit a script: a Stats value is built from a number list of any
 * length, and an output parameter becomes a return value.
 */
#include "bindings/Areas.h"
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "game/equipment/EquipmentModel.h"
#include "game/map/tables/AppearModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTrainStatModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ToolModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

using Numbers = std::vector<double>;

// createWithArray and initWithArray both come through here, so they treat short and long lists
// alike. Position decides meaning: number i lands in slot i, so a script must list its numbers in
// Stats order. Given 10, 20, 30, slots 0 to 2 receive those values and any further slots stay
// zero.
PropertyModel::Stats statsOf(const Numbers& numbers) {
    // The braces zero the slots, which matters because the copy may fill only some of them; an
    // empty list leaves them all at zero.
    PropertyModel::Stats stats{};
    // The smaller size bounds the copy on both sides. With numbers.size() alone a long list would
    // write past the end of stats, and with stats.size() alone a short list would be read past its
    // end. Surplus numbers are dropped without an error.
    std::copy_n(numbers.begin(), std::min(numbers.size(), stats.size()), stats.begin());
    return stats;
}

// addProperty is registered twice under one script name, once for a whole PropertyModel and once
// for a PropertyField with a double. overload<> picks each by its parameter list, since the bare
// address would be ambiguous. A lambda without a self argument goes to function and is called on
// the class; one whose first parameter is self goes to method and acts on an instance.
void bindProperties(Module& qm) {
    addRecord<PropertyModel>(qm, "PropertyModel")
        .method("initExtraPropertiesWithJson", &PropertyModel::initExtraPropertiesWithJson)
        .function("createWithArray",
                  [](const Numbers& stats) { return PropertyModel::createWithArray(statsOf(stats)); })
        .function("createEmpty", &PropertyModel::createEmpty)
        .function("getName", &PropertyModel::getName)
        .function("nameOfField", &PropertyModel::nameOfField)
        .function("getNameIcon", &PropertyModel::getNameIcon)
        .function("getIcon", &PropertyModel::getIcon)
        .method("initWithArray",
                [](PropertyModel& self, const Numbers& stats) { return self.initWithArray(statsOf(stats)); })
        .method("get", &PropertyModel::get)
        .method("set", &PropertyModel::set)
        .method("addProperty", overload<const PropertyModel*>(&PropertyModel::addProperty))
        .method("addProperty", overload<PropertyField, double>(&PropertyModel::addProperty))
        .method("clear", &PropertyModel::clear)
        .method("clone", &PropertyModel::clone)
        .method("hp", &PropertyModel::hp)
        .method("attack", &PropertyModel::attack)
        .method("defend", &PropertyModel::defend)
        .method("specialAttack", &PropertyModel::specialAttack)
        .method("specialDefend", &PropertyModel::specialDefend)
        .method("speed", &PropertyModel::speed)
        .method("fightingPower", &PropertyModel::fightingPower)
        .method("string", &PropertyModel::string)
        .method("stringDetail", &PropertyModel::stringDetail);
    addRecord<PetTrainStatModel>(qm, "PetTrainStatModel")
        .property("level", &PetTrainStatModel::level, &PetTrainStatModel::set_level)
        .property("exp", &PetTrainStatModel::exp, &PetTrainStatModel::set_exp)
        .property("value", &PetTrainStatModel::value, &PetTrainStatModel::set_value);
}

// Takes the handle by reference so that its entries join the class bindPets registered. Members
// bound as methods, such as level, race and baseProperty, have no setter in this list, while
// stair, exp and position can be assigned. Turning a method into a property, or back, changes the
// access scripts must write.
void bindRecord(Script::Class<PetModel>& pet) {
    pet.method("updateWithJson", &PetModel::updateWithJson)
        .method("updateWithString", &PetModel::updateWithString)
        .method("raceId", &PetModel::raceId)
        .method("race", &PetModel::race)
        .method("baseProperty", &PetModel::baseProperty)
        .property("property", &PetModel::property, &PetModel::set_property)
        .method("level", &PetModel::level)
        .property("stair", &PetModel::stair, &PetModel::set_stair)
        .property("exp", &PetModel::exp, &PetModel::set_exp)
        .method("maxExp", &PetModel::maxExp)
        .property("position", &PetModel::position, &PetModel::set_position)
        .property("tmpPosition", &PetModel::tmpPosition, &PetModel::set_tmpPosition)
        .method("skillMap", &PetModel::skillMap)
        .method("skills", &PetModel::skills)
        .method("petAdvanceModel", &PetModel::petAdvanceModel)
        .property("isNew", &PetModel::isNew, &PetModel::set_isNew)
        .method("gender", &PetModel::gender)
        .method("character", &PetModel::character)
        .method("characterModel", &PetModel::characterModel)
        .method("train", &PetModel::train)
        .method("faction", &PetModel::faction)
        .method("factionModel", &PetModel::factionModel)
        .method("appearModel", &PetModel::appearModel)
        .method("petAttributeModels", &PetModel::petAttributeModels)
        .method("isMonster", &PetModel::isMonster)
        .method("monsterBuffs", &PetModel::monsterBuffs)
        .property("isMineGuard", &PetModel::isMineGuard, &PetModel::set_isMineGuard)
        .property("isArenaGuard", &PetModel::isArenaGuard, &PetModel::set_isArenaGuard)
        .property("isAtWork", &PetModel::isAtWork, &PetModel::set_isAtWork);
}

// Several checks share a name with an action in bindRequests: canUpgrade with upgrade, canAdvance
// with advance, canEvolution with evolution. The binding doesn't link them, so calling a check
// first is left to the script.
void bindQuestions(Script::Class<PetModel>& pet) {
    pet.method("getSkillByIndex", &PetModel::getSkillByIndex)
        .method("getSkillById", &PetModel::getSkillById)
        .method("getFirstSkill", &PetModel::getFirstSkill)
        .method("hasSkillPid", &PetModel::hasSkillPid)
        .method("hasSameSkill", &PetModel::hasSameSkill)
        .method("containsSkill", &PetModel::containsSkill)
        .method("canLearnSkillBook", &PetModel::canLearnSkillBook)
        .method("canLearnSkill", &PetModel::canLearnSkill)
        .method("canSkillUpgrade", &PetModel::canSkillUpgrade)
        .method("canUpgrade", &PetModel::canUpgrade)
        .method("getUpgradeCondition", &PetModel::getUpgradeCondition)
        .method("canAdvance", &PetModel::canAdvance)
        .method("canEvolution", &PetModel::canEvolution)
        .method("getEvolutionCondition", &PetModel::getEvolutionCondition)
        .method("canDecomposition", &PetModel::canDecomposition)
        .method("getEquipments", &PetModel::getEquipments)
        .method("canEquipmentUpgrade", &PetModel::canEquipmentUpgrade)
        .method("canEquipmentAdvance", &PetModel::canEquipmentAdvance)
        .method("canEquipmentChange", &PetModel::canEquipmentChange);
}

// calculateProperty and getEvolutionNext are registered with function, so they are called on the
// class; the rest act on a pet. Similar names are separate entries: getNextLevelPet and
// nextLevelPet point at different C++ members, as do getNextStairPet and nextStairPet, so don't
// merge them as aliases.
void bindStatsAndPreviews(Script::Class<PetModel>& pet) {
    pet.function("calculateProperty", &PetModel::calculateProperty, nullptr)
        .method("getFinalProperty", &PetModel::getFinalProperty)
        .method("getFinalPropertyForFight", &PetModel::getFinalPropertyForFight)
        .method("getExtraProperty", &PetModel::getExtraProperty)
        .method("getEquipmentsTotalProperty", &PetModel::getEquipmentsTotalProperty)
        .method("getPetAttributeProperty", &PetModel::getPetAttributeProperty)
        .method("getSkillBuffProperty", &PetModel::getSkillBuffProperty)
        .method("calcFightingPower", &PetModel::calcFightingPower)
        .method("getFinalFightingPower", &PetModel::getFinalFightingPower)
        .method("getCurrentHp", &PetModel::getCurrentHp)
        .method("addProperty", &PetModel::addProperty)
        .method("addBaseProperty", &PetModel::addBaseProperty)
        .method("addExp", &PetModel::addExp)
        .method("generateNewPetModel", &PetModel::generateNewPetModel)
        .method("getNextLevelPet", &PetModel::getNextLevelPet)
        .method("getNextStairPet", &PetModel::getNextStairPet)
        .method("getPreviousLevelPet", &PetModel::getPreviousLevelPet)
        .method("getPreviousStairPet", &PetModel::getPreviousStairPet)
        .method("nextLevelPet", &PetModel::nextLevelPet)
        .method("nextStairPet", &PetModel::nextStairPet)
        .method("getEvolutionPetByRaceId", &PetModel::getEvolutionPetByRaceId)
        .function("getEvolutionNext", &PetModel::getEvolutionNext)
        .method("getEvolutionChain", &PetModel::getEvolutionChain)
        .method("nextEvolutionPets", [](PetModel& self) {
            // Starts empty, so the script gets an empty list when the C++ method adds nothing.
            RetainedVector<PetModel> pets;
            // The C++ method delivers its result through an output parameter. The lambda supplies
            // that variable itself and returns it, so the script call needs no argument.
            self.nextEvolutionPets(pets);
            return pets;
        });
}

// The network bindings have a helper of the same name; both sit in unnamed namespaces, so they
// don't collide at link time.
void bindRequests(Script::Class<PetModel>& pet) {
    pet.method("upgrade", &PetModel::upgrade)
        .method("advance", &PetModel::advance)
        .method("evolution", &PetModel::evolution)
        .method("useItemForPetUpgrade", &PetModel::useItemForPetUpgrade)
        .method("useItemForSkillUpgrade", &PetModel::useItemForSkillUpgrade)
        .method("forgetSkill", &PetModel::forgetSkill)
        .method("studySkill", &PetModel::studySkill)
        .method("dress", &PetModel::dress)
        .method("takeoff", &PetModel::takeoff);
}

// petList and sortedPetList each have an ObjectVector twin bound beside them, which is a separate
// C++ member. The bag has no writable property: scripts change it through calls such as addPet,
// removePet and lineUp.
void bindBag(Module& qm) {
    addRecord<PetBagModel>(qm, "PetBagModel")
        .method("size", &PetBagModel::size)
        .method("getPetById", &PetBagModel::getPetById)
        .method("petList", &PetBagModel::petList)
        .method("petListObjectVector", &PetBagModel::petListObjectVector)
        .method("getPetsByRaceId", &PetBagModel::getPetsByRaceId)
        .method("sortedPetList", &PetBagModel::sortedPetList)
        .method("sortedPetListObjectVector", &PetBagModel::sortedPetListObjectVector)
        .method("getByPosition", &PetBagModel::getByPosition)
        .method("getTotalFightingPower", &PetBagModel::getTotalFightingPower)
        .method("addPet", &PetBagModel::addPet)
        .method("updatePet", &PetBagModel::updatePet)
        .method("removePet", &PetBagModel::removePet)
        .method("lineUp", &PetBagModel::lineUp)
        .method("changePetPosition", &PetBagModel::changePetPosition)
        .method("cleanLineUp", &PetBagModel::cleanLineUp);
    // trialPetList is the one writable pair. Race history is read through raceHistory and has no
    // setter here, only the two init calls for JSON and string input.
    qm.add<PetManager>("PetManager")
        .singleton()
        .method("getPetListFormJson", &PetManager::getPetListFormJson)
        .method("getPetListFormString", &PetManager::getPetListFormString)
        .method("getPetList", &PetManager::getPetList)
        .method("reBorn", &PetManager::reBorn)
        .method("getHandBook", &PetManager::getHandBook)
        .method("getFactionList", &PetManager::getFactionList)
        .method("raceHistory", &PetManager::raceHistory)
        .method("initRaceHistoryFormJson", &PetManager::initRaceHistoryFormJson)
        .method("initRaceHistoryWithString", &PetManager::initRaceHistoryWithString)
        .property("trialPetList", &PetManager::trialPetList, &PetManager::set_trialPetList)
        .method("getPetTrainCount", &PetManager::getPetTrainCount)
        .method("setPetTrainCount", &PetManager::setPetTrainCount);
}

}  // namespace

void bindPets(Module& qm) {
    bindProperties(qm);
    // Held in a named local because the helpers below take a non-const reference, which can't bind
    // to a temporary. It also keeps PetModel to a single registration, however many helpers add to
    // it.
    Script::Class<PetModel> pet = addRecord<PetModel>(qm, "PetModel");
    bindRecord(pet);
    bindQuestions(pet);
    bindStatsAndPreviews(pet);
    bindRequests(pet);
    bindBag(qm);
}

}  // namespace Quillmoor
