#pragma once

#include <set>
#include "core/records/BasicModel.h"

namespace Quillmoor {

class FactionModel;
class SkillFightModel;
class SkillTargetModel;

/// What all levels of a pet skill share.
class SkillBaseModel : public Record<SkillBaseModel> {
public:
    static std::string getModelCacheFileName() { return "skillbase"; }

    bool initWithJson(const Json::Value& value) override;

    /// The effect group that a battle plays.
    const std::string& effect() const { return effect_; }
    const std::string& icon() const { return icon_; }

    // The first two have placeholders: see `SkillModel::powerDescription`.
    const std::string& description() const { return description_; }
    const std::string& effectDescription() const { return effectDescription_; }
    const std::string& objectDescription() const { return objectDescription_; }

    int quality() const { return quality_; }
    /// May be null.
    FactionModel* faction() const { return faction_; }
    /// Null for a passive skill, and so is the target.
    SkillFightModel* fight() const { return fight_; }
    SkillTargetModel* target() const { return target_; }

    /// Scripts ask for it; the table has none.
    std::string nameImage() const { return {}; }

    /// It strikes the enemy in the front slot.
    static SkillBaseModel* getNormalAttackSkill();

private:
    std::string effect_;
    std::string icon_;
    std::string description_;
    std::string effectDescription_;
    std::string objectDescription_;
    int quality_ = 0;
    Retained<FactionModel> faction_;
    Retained<SkillFightModel> fight_;
    Retained<SkillTargetModel> target_;
};

/// What all levels of a passive skill share.
class PassiveSkillBaseModel : public Record<PassiveSkillBaseModel, SkillBaseModel> {
public:
    static std::string getModelCacheFileName() { return "passivebase"; }

    bool initWithJson(const Json::Value& value) override;

    /// Whether this skill rules out the one of that base id.
    bool isSameSkill(const std::string& baseId) const { return sameSkills_.contains(baseId); }

private:
    std::set<std::string> sameSkills_;
};

}  // namespace Quillmoor
