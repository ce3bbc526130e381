#pragma once

#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

class ObjectVector;

/// What a feature requires and costs. A bad entry is logged and skipped. Null makes no list, and no list counts as an
/// empty one: see `passes` and `firstCount`.
class ConditionList : public Record<ConditionList> {
public:
    static bool passes(const ConditionList* list) { return !list || list->check(); }
    /// What the first condition asks for.
    static int firstCount(const ConditionList* list);

    bool initWithJson(const Json::Value& value) override;

    const RetainedVector<BasicCondition>& conditions() const { return conditions_; }
    ObjectVector* getConditionsInObjectVector();
    /// Null until `getConditionsInObjectVector` has made it.
    ObjectVector* conditionsVector() const { return conditionsVector_; }

    // Neither stops at the first that fails.
    bool check() const { return all(&BasicCondition::check); }
    bool execute() const { return all(&BasicCondition::execute); }

    /// Hands the parameter to each condition of that type.
    void setParam(ConditionType type, const std::string& key, Object* object) const;
    void setParam(ConditionType type, const std::string& key, const std::string& text) const;

private:
    bool all(bool (BasicCondition::*operation)()) const;

    RetainedVector<BasicCondition> conditions_;
    Retained<ObjectVector> conditionsVector_;
};

}  // namespace Quillmoor
