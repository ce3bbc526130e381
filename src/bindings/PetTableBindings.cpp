#include "bindings/Tables.h"
#include "engine/scene/Node.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/PetTrainModel.h"
#include "game/pets/tables/QualityModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/pets/tables/SimpleRaceModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/skills/PassiveSkillModel.h"

namespace Quillmoor {
namespace {

template <class Race>
Script::Class<Race> addRace(Module& qm, const char* name) {
    return addRecord<Race>(qm, name)
        .method("chineseName", &Race::chineseName)
        .method("icon", &Race::icon)
        .method("nameIcon", &Race::nameIcon)
        .method("pic", &Race::pic)
        .method("description", &Race::description)
        .method("appear", &Race::appear)
        .method("gender", &Race::gender)
        .method("quality", &Race::quality)
        .method("faction", &Race::faction)
        .method("shadow", &Race::shadow)
        .method("frontIdlePlist", &Race::frontIdlePlist)
        .property("state", &Race::state, &Race::set_state);
}

void bindSpecies(Module& qm) {
    addRace<SimpleRaceModel>(qm, "SimpleRaceModel");
    addRace<RaceModel>(qm, "RaceModel")
        .method("feature", &RaceModel::feature)
        .method("skillsVector", &RaceModel::skillsVector)
        .method("passiveSkill", &RaceModel::passiveSkill)
        .method("skilllock", &RaceModel::skilllock)
        .method("basePropertyLower", &RaceModel::basePropertyLower)
        .method("basePropertyUpper", &RaceModel::basePropertyUpper)
        .method("levelProperty", &RaceModel::levelProperty)
        .method("growth", &RaceModel::growth)
        .method("advancePetCost", &RaceModel::advancePetCost)
        .method("attackMoveRatio", &RaceModel::attackMoveRatio)
        .method("attackEffect", &RaceModel::attackEffect)
        .method("effectScale", &RaceModel::effectScale)
        .method("bustAnimationType", &RaceModel::bustAnimationType)
        .method("bustIndex", &RaceModel::bustIndex)
        .method("bustScale", &RaceModel::bustScale)
        .method("bustOffset", &RaceModel::bustOffset)
        .method("show", &RaceModel::show)
        .method("sort", &RaceModel::sort)
        .method("getHexagonProperty", &RaceModel::getHexagonProperty)
        .method("getPetAttributeModels", &RaceModel::getPetAttributeModels)
        .method("getEvolutionNextInObjectVector", &RaceModel::getEvolutionNextInObjectVector);
    addRecord<PetChipModel, ItemBase>(qm, "PetChipModel")
        .method("petId", &PetChipModel::petId)
        .method("race", &PetChipModel::race)
        .method("amount", &PetChipModel::amount);
    addRecord<FactionModel>(qm, "FactionModel")
        .method("faction", &FactionModel::faction)
        .method("icon", &FactionModel::icon);
    addRecord<CharacterModel>(qm, "CharacterModel")
        .method("nameIcon", &CharacterModel::nameIcon)
        .method("property", &CharacterModel::property)
        .method("quality", &CharacterModel::quality);
}

void bindGrowth(Module& qm) {
    addRecord<PetAdvanceModel>(qm, "PetAdvanceModel")
        .method("star", &PetAdvanceModel::star)
        .method("quality", &PetAdvanceModel::quality)
        .method("growthFactor", &PetAdvanceModel::growthFactor)
        .method("conditionCost", &PetAdvanceModel::conditionCost)
        .method("conditionPetCost", &PetAdvanceModel::conditionPetCost)
        .method("icon", &PetAdvanceModel::icon)
        .method("des", &PetAdvanceModel::des)
        .method("clone", &PetAdvanceModel::clone);
    addRecord<PetAttributeModel>(qm, "PetAttributeModel")
        .property("petId", &PetAttributeModel::petId, &PetAttributeModel::set_petId)
        .property("icon", &PetAttributeModel::icon, &PetAttributeModel::set_icon)
        .property("des", &PetAttributeModel::des, &PetAttributeModel::set_des)
        .property("quality", &PetAttributeModel::quality, &PetAttributeModel::set_quality)
        .method("buffs", &PetAttributeModel::buffs)
        .property("buff", &PetAttributeModel::buff, &PetAttributeModel::set_buff)
        .method("lock1", &PetAttributeModel::lock1)
        .method("lock2", &PetAttributeModel::lock2)
        .method("lock3", &PetAttributeModel::lock3)
        .method("way1", &PetAttributeModel::way1)
        .method("way2", &PetAttributeModel::way2)
        .method("way3", &PetAttributeModel::way3)
        .property("isUnlock1", &PetAttributeModel::isUnlock1, &PetAttributeModel::set_isUnlock1)
        .property("isUnlock2", &PetAttributeModel::isUnlock2, &PetAttributeModel::set_isUnlock2)
        .property("isUnlock3", &PetAttributeModel::isUnlock3, &PetAttributeModel::set_isUnlock3);
    addRecord<PetTrainModel>(qm, "PetTrainModel")
        .method("level", &PetTrainModel::level)
        .method("property", &PetTrainModel::property)
        .method("totalExp", &PetTrainModel::totalExp);
    addRecord<QualityModel>(qm, "QualityModel")
        .method("quality", &QualityModel::quality)
        .method("evolution", &QualityModel::evolution)
        .method("growth", &QualityModel::growth)
        .method("baseLevelProperty", &QualityModel::baseLevelProperty)
        .method("growProperty", &QualityModel::growProperty);
}

}  // namespace

void bindPetTables(Module& qm) {
    bindSpecies(qm);
    bindGrowth(qm);
    addTableGetter<CharacterModel>(qm, "getCharacterModel");
    addTableGetter<FactionModel>(qm, "getFactionModel");
    addTableGetter<PetAdvanceModel>(qm, "getPetAdvanceModel");
    addTableGetter<PetAttributeModel>(qm, "getPetAttributeModel");
    addTableGetter<PetChipModel>(qm, "getPetChipModel");
    addTableGetter<PetTrainModel>(qm, "getPetTrainModel");
    addTableGetter<RaceModel>(qm, "getRaceModel");
    addTableGetter<SimpleRaceModel>(qm, "getSimpleRaceModel");
}

}  // namespace Quillmoor
