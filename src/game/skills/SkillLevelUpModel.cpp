/*
 * Reads one level step. SkillModel finds these rows by their id, not by the level field.
 */
#include "game/skills/SkillLevelUpModel.h"

namespace Quillmoor {

bool SkillLevelUpModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    level_ = row["level"].integer();
    levelUpExp_ = row["petexp"].integer();
    return true;
}

}  // namespace Quillmoor
