/*
 * Builds skill definitions from table rows, and one fixed definition for the normal attack. The
 * first digit of the id decides the shape: 1 marks an active skill with a fight, a target and a
 * faction of its own, while the others get FactionModel::kAny. A passive definition goes through
 * the same reading first and then collects the base ids it rules out.
 */
#include "game/skills/SkillBaseModel.h"

#include "core/tables/DataManager.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/battle/tables/SkillTargetModel.h"
#include "game/pets/tables/FactionModel.h"

namespace Quillmoor {

bool SkillBaseModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    effect_ = row["effect"].text();
    icon_ = findResource(ResourceKind::SkillIcon, row["icon"].text());
    description_ = row["des"].text();
    effectDescription_ = row["effectdes"].text();
    quality_ = row["quality"].integer();
    set_id(row["pid"].decimal());
    // Depends on the id set just above from the pid column.
    const bool isActive = id().starts_with('1');
    faction_ = findRow<FactionModel>(isActive ? row["faction"].integer() : FactionModel::kAny);
    if (isActive) {
        objectDescription_ = row["objectdes"].text();
        fight_ = SkillFightModel::createWithJson(value);
        target_ = SkillTargetModel::createWithJson(row["object"]);
    }
    return true;
}

SkillBaseModel* SkillBaseModel::getNormalAttackSkill() {
    // Built on the first call and shared by all callers. It has no fight; the normal attack's
    // SkillModel brings its own.
    static const Retained<SkillBaseModel> normalAttack = [] {
        SkillBaseModel* definition = create();
        definition->set_id("0000000");
        definition->set_name("普攻");
        definition->target_ = SkillTargetModel::createWithString("[1, 2, [100, 0, 0]]");
        return definition;
    }();
    return normalAttack;
}

bool PassiveSkillBaseModel::initWithJson(const Json::Value& value) {
    SkillBaseModel::initWithJson(value);
    const JsonView row{value};
    for (const JsonView same : row["sameskill"]) sameSkills_.insert(same.decimal());
    return true;
}

}  // namespace Quillmoor
