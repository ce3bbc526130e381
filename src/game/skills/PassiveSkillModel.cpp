/*
 * Passes the question on to the definition; a skill whose base is null or not a passive definition
 * rules out nothing.
 */
#include "game/skills/PassiveSkillModel.h"

#include "game/skills/SkillBaseModel.h"

namespace Quillmoor {

bool PassiveSkillModel::isSameSkill(const std::string& baseId) const {
    const auto* definition = dynamic_cast<PassiveSkillBaseModel*>(base());
    return definition && definition->isSameSkill(baseId);
}

}  // namespace Quillmoor
