#pragma once

#include "game/skills/SkillModel.h"

namespace Quillmoor {

/// A skill that is never cast: its buffs hold for the whole battle.
class PassiveSkillModel : public Record<PassiveSkillModel, SkillModel> {
public:
    static std::string getModelCacheFileName() { return "passive"; }

    /// Whether this skill rules out the one of that base id.
    bool isSameSkill(const std::string& baseId) const;

protected:
    SkillModel* createBlank() const override { return create(); }
};

}  // namespace Quillmoor
