#pragma once

#include "core/records/BasicModel.h"
#include "game/battle/FightTypes.h"

namespace Quillmoor {

class BuffModel;
class FightSkillAttackRecord;
class SkillFightModel;
class SkillTargetModel;
class UserSkillLearnModel;

/// One of the trainer's own skills, at one of its four levels.
class UserSkillModel : public Record<UserSkillModel> {
public:
    static std::string getModelCacheFileName() { return "masterskill"; }

    bool initWithJson(const Json::Value& value) override;

    int pid() const { return pid_; }
    /// The line of training, 1 to 3.
    int type() const { return type_; }
    int level() const { return level_; }
    void set_level(int level) { level_ = level; }
    /// Marked on the table's own row.
    bool isLearned() const { return isLearned_; }
    void set_isLearned(bool isLearned) { isLearned_ = isLearned; }
    const std::string& description() const { return description_; }
    int coolDownRound() const { return coolDownRound_; }
    int hurtType() const { return hurtType_; }
    SkillFightModel* fight() const { return fight_; }
    SkillTargetModel* target() const { return target_; }
    /// May be null.
    BuffModel* buff() const { return buff_; }
    const std::string& icon() const { return icon_; }
    /// The effect group that a battle plays.
    const std::string& effect() const { return effect_; }
    const std::string& nameImage() const { return nameImage_; }
    const std::string& nameIcon() const { return nameIcon_; }
    /// The voice of the cut-in.
    const std::string& musicName() const { return musicName_; }

    // Scripts ask for these; the table has neither.
    int learnCondition() const { return 0; }
    int levelUpCondition() const { return 0; }

    UserSkillModel* getNextLevelSkill() const;
    UserSkillModel* getPreviousSkill() const;
    /// The training level that unlocks this skill; null unless there is exactly one.
    UserSkillLearnModel* getActiveCondition() const;
    /// For one side of a battle. It lacks `isLearned`, `nameIcon` and `musicName`.
    UserSkillModel* clone() const;
    /// Uses the skill in a battle; null without targets. (battle/rules/SkillUse.cpp)
    FightSkillAttackRecord* takeEffect(const FightPets& targets) const;

private:
    int pid_ = 0;
    int type_ = 0;
    int level_ = 0;
    bool isLearned_ = false;
    std::string description_;
    int coolDownRound_ = 0;
    int hurtType_ = 0;
    Retained<SkillFightModel> fight_;
    Retained<SkillTargetModel> target_;
    Retained<BuffModel> buff_;
    std::string icon_;
    std::string effect_;
    std::string nameImage_;
    std::string nameIcon_;
    std::string musicName_;
};

}  // namespace Quillmoor
