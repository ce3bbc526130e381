/*
 * Loads a species on top of the display fields that RaceLook reads, and answers questions that
 * need other rows. Loading resolves skills, the passive skill and the evolution conditions at
 * once. Talents, next forms and the chart are worked out anew at each call, so callers that need
 * them often should hold on to the result.
 */
#include "game/pets/tables/RaceModel.h"

#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/skills/PassiveSkillModel.h"

namespace Quillmoor {
namespace {

constexpr SettingId kChartScale{10005};

std::string firstIdOf(JsonView list) {
    // An empty or missing list gives an empty id.
    return list[0].exists() ? list[0].decimal() : "";
}

}  // namespace

bool RaceModel::initWithJson(const Json::Value& value) {
    // The base must read the row too, or names, pictures, quality and faction would stay at their
    // defaults.
    RaceLook::initWithJson(value);
    const JsonView row{value};
    feature_ = row["feature"].text();
    basePropertyLower_ = PropertyModel::createWithJson(value);
    levelProperty_ = PropertyModel::createWithKeySuffix(row, "add");
    growth_ = row["growth"].integer();
    readSkills(row);
    readEvolution(row);
    readStaging(row);
    return true;
}

void RaceModel::readSkills(JsonView row) {
    skills_ = row["skill"].integers();
    skillsVector_ = ObjectVector::create(findRows<SkillModel>(skills_));
    passiveSkill_ = findRow<PassiveSkillModel>(firstIdOf(row["passiveskill"]));
    skilllock_ = row["skilllock"].integers();
}

void RaceModel::readEvolution(JsonView row) {
    // The loop below appends, so a second read would otherwise double the list.
    evolutionNext_.clear();
    for (const JsonView next : row["evolutionnext"]) evolutionNext_.push_back(next.decimal());
    evolutionPrev_ = firstIdOf(row["evolutionprev"]);
    evolutionCondition_ = ConditionList::createWithJson(row["evolution"]);
    advancePetCost_ = firstIdOf(row["starpet"]);
}

void RaceModel::readStaging(JsonView row) {
    // A table offset of 0.5 is kept as 50.
    attackMoveRatio_ = truncated(row["offset"].real() * 100);
    attackEffect_ = row["beattack"].text();
    effectScale_ = row["effectsize"].real();
    bustAnimationType_ = row["bust"][0].integer();
    bustIndex_ = row["bust"][1].integer();
    bustScale_ = row["bustsize"].integer() / 100.0;
    bustOffset_ = {row["bustpos"][0].real(), row["bustpos"][1].real()};
    show_ = row["show"].integer(300);
    sort_ = row["sort"].integer();
}

RetainedVector<PetAttributeModel> RaceModel::getPetAttributeModels() const {
    RetainedVector<PetAttributeModel> talents = DataManager::getInstance()->getAll<PetAttributeModel>();
    // Talents point to their species, not the reverse, so the whole table is filtered by this id.
    std::erase_if(talents, [raceId = id()](const PetAttributeModel* talent) { return talent->petId() != raceId; });
    // Ids compare as text: "10" comes before "9".
    std::ranges::sort(talents, {}, [](const PetAttributeModel* talent) { return talent->id(); });
    return talents;
}

PropertyModel* RaceModel::getHexagonProperty() const {
    const JsonView scales = SettingModel::paramsOf(kChartScale);
    PropertyModel* chart = PropertyModel::createEmpty();
    int axis = 0;
    for (const PropertyField field : kStatFields) {
        // The index moves on even when the axis is skipped, so a zero scale doesn't shift the
        // later ones. With scale 20, a gain of 5 per level gives 25.
        const double scale = scales[axis++].real();
        if (scale != 0 && levelProperty_) chart->set(levelProperty_->get(field) * 100 / scale, field);
    }
    return chart;
}

ObjectVector* RaceModel::getEvolutionNextInObjectVector() const {
    return ObjectVector::create(findRows<RaceModel>(evolutionNext_));
}

}  // namespace Quillmoor
