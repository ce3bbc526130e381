/*
 * Builds a list of typed conditions from a JSON array and runs checks or payments over it. Each
 * entry passes through readCondition, which validates the category and kind, and then
 * makeCondition, which picks the class. Conditions that depend on a particular object, such as a
 * pet, get it through setParam, which has to happen before check or execute can take it into
 * account.
 */
#include "game/player/conditions/ConditionList.h"

#include "core/containers/ObjectVector.h"
#include "core/tables/SettingModel.h"
#include "game/player/conditions/Costs.h"
#include "game/player/conditions/JumpFunction.h"
#include "game/player/conditions/PetCondition.h"
#include "game/player/conditions/PetConditions.h"
#include "game/player/conditions/PlayerConditions.h"
#include "game/player/conditions/TimeCondition.h"
#include "game/social/guide/GuideCondition.h"
#include "game/social/missions/NoviceMissionCondition.h"

namespace Quillmoor {
namespace {

constexpr int kRequirement = 1;
constexpr int kCost = 2;

// The whole entry is passed on, since each class reads its own parameters after the two leading
// numbers. A new ConditionType needs a case here, or its entries are logged as invalid and
// skipped.
BasicCondition* makeCondition(JsonView entry) {
    switch (BasicCondition::typeOf(entry)) {
        case ConditionType::UserLevel: return UserLevelCondition::createWithJson(entry);
        case ConditionType::VipLevel: return VipLevelCondition::createWithJson(entry);
        case ConditionType::TaskAccomplish: return TaskAccomplishCondition::createWithJson(entry);
        case ConditionType::ArenaScore: return ArenaScoreCondition::createWithJson(entry);
        case ConditionType::PetLevel: return PetLevelCondition::createWithJson(entry);
        case ConditionType::Time: return TimeCondition::createWithJson(entry);
        case ConditionType::Dot: return DotCondition::createWithJson(entry);
        case ConditionType::ProvincePass: return ProvincePassCondition::createWithJson(entry);
        case ConditionType::EvolutionedPet: return EvolutionedPetCondition::createWithJson(entry);
        case ConditionType::Equipment: return EquipmentCondition::createWithJson(entry);
        case ConditionType::PetSkill: return PetSkillCondition::createWithJson(entry);
        case ConditionType::Guide: return GuideCondition::createWithJson(entry);
        case ConditionType::LearnSkill: return LearnSkillCondition::createWithJson(entry);
        case ConditionType::OwnPet: return OwnPetCondition::createWithJson(entry);
        case ConditionType::NoviceMission: return NoviceMissionCondition::createWithJson(entry);
        case ConditionType::Reputation: return ReputationFunctionCondition::createWithJson(entry);
        case ConditionType::Item: return ItemFunctionCondition::createWithJson(entry);
        case ConditionType::Pet: return PetCondition::createWithJson(entry);
        case ConditionType::Jump: return JumpFunction::createWithJson(entry);
        default: return nullptr;
    }
}

BasicCondition* readCondition(JsonView entry) {
    const int category = entry[0].integer();
    // Other categories are dropped without a log line, unlike an unknown kind within these two.
    if (category != kRequirement && category != kCost) return nullptr;
    // A kind beyond two digits would spell a code of another category.
    const int kind = entry[1].integer();
    // Without the range test [1, 101] would become 1 * 100 + 101 = 201 and turn a requirement into
    // a Reputation cost.
    BasicCondition* condition = kind >= 0 && kind < BasicCondition::kKindsPerCategory ? makeCondition(entry) : nullptr;
    if (!condition) {
        logLine(category == kRequirement ? "Error: invalid condition json = %s" : "Error: invalid function json = %s",
                styledJson(entry));
    }
    return condition;
}

}  // namespace

// An empty array still makes a list, one that passes every check because it holds no conditions.
// An entry that is not an array costs just that entry, though the log shows the whole value.
bool ConditionList::initWithJson(const Json::Value& value) {
    if (value.isNull()) return false;
    for (const JsonView entry : JsonView{value}) {
        if (!entry.isArray()) {
            logLine("condition格式错误, %s", styledJson(value));
        } else if (BasicCondition* condition = readCondition(entry)) {
            conditions_.emplace_back(condition);
        }
    }
    return true;
}

int ConditionList::firstCount(const ConditionList* list) {
    return list && !list->conditions_.empty() ? list->conditions_.front()->getCount() : 0;
}

// The results are combined with &= so that a failure does not keep later conditions from running.
// If the first of three costs fails, the other two are still executed and the result is false, so
// a false from execute does not mean that nothing was taken. An empty list gives true.
bool ConditionList::all(bool (BasicCondition::*operation)()) const {
    bool allSucceeded = true;
    // A copy, since a condition may run a script or open a screen.
    for (BasicCondition* condition : RetainedVector<BasicCondition>{conditions_})
        allSucceeded &= (condition->*operation)();
    return allSucceeded;
}

// A condition whose class does not override this overload falls back to BasicCondition, which just
// logs the call.
void ConditionList::setParam(ConditionType type, const std::string& key, Object* object) const {
    for (BasicCondition* condition : conditions_) {
        if (condition->conditionType() == type) condition->setParam(key, object);
    }
}

void ConditionList::setParam(ConditionType type, const std::string& key, const std::string& text) const {
    for (BasicCondition* condition : conditions_) {
        if (condition->conditionType() == type) condition->setParam(key, text);
    }
}

ObjectVector* ConditionList::getConditionsInObjectVector() {
    // Made on the first call and then reused, so later callers get the same vector.
    if (!conditionsVector_) conditionsVector_ = ObjectVector::create(conditions_);
    return conditionsVector_;
}

ConditionList* SettingModel::getConditionList() const {
    // Parses the params anew on each call, so what setParam gave to an earlier list is not carried
    // over.
    return ConditionList::createWithJson(params());
}

}  // namespace Quillmoor
