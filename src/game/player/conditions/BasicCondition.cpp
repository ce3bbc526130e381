/*
 * Turns the first two numbers of a condition entry into its type and gives subclasses a shared way
 * to refuse malformed arrays.
 */
#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

// The entry [1, 5, ...] gives 1 * 100 + 5 = 105, PetLevel. The sum is made in 64 bits and then
// clamped, so a huge category cannot overflow.
ConditionType BasicCondition::typeOf(JsonView entry) {
    return ConditionType{saturated(entry[0].integer() * std::int64_t{kKindsPerCategory} + entry[1].integer())};
}

bool BasicCondition::initWithJson(const Json::Value& value) {
    const JsonView entry{value};
    if (!entry[1].exists()) return false;
    type_ = entry[0].integer();
    conditionType_ = typeOf(entry);
    return true;
}

bool BasicCondition::initWithSize(const Json::Value& value, int size, const char* pattern) {
    // refuse returns false, so the right-hand side both logs the entry and makes the result false.
    return (BasicCondition::initWithJson(value) && JsonView{value}.size() == size) || refuse(value, pattern);
}

bool BasicCondition::refuse(const Json::Value& value, const char* pattern) {
    logLine(pattern, styledJson(value));
    return false;
}

void BasicCondition::setParam(const std::string& /*key*/, Object* /*object*/) {
    logLine("BasicCondition: setParam(void *param) not implemented");
}

void BasicCondition::setParam(const std::string& /*key*/, const std::string& /*text*/) {
    logLine("BasicCondition: setParam(std::string param) not implemented");
}

}  // namespace Quillmoor
