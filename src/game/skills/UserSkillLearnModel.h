#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class ObjectVector;
class PetPropertyReward;
class PropertyModel;
class RewardList;
class UserSkillModel;

/// One level of a line of the trainer's training. The id ends in two digits of stage and two of level.
/// A row finds only the levels that the table lists before it.
class UserSkillLearnModel : public Record<UserSkillLearnModel> {
public:
    static std::string getModelCacheFileName() { return "masterskilllearn"; }

    bool initWithJson(const Json::Value& value) override;

    /// The line, 1 to 3.
    int type() const { return type_; }
    int level() const { return level_; }
    int stage() const { return stage_; }
    int totalExp() const { return totalExp_; }
    int expEachTime() const { return expEachTime_; }
    /// The chance of a critical training, and its factor.
    int critProb() const { return critProb_; }
    int critTimes() const { return critTimes_; }
    /// The skill that the level unlocks; may be null.
    UserSkillModel* userSkill() const { return userSkill_; }
    RewardList* rewards() const { return rewards_; }
    /// Levels of the other lines that have to be reached first; may be null.
    UserSkillLearnModel* requirement1() const { return requirement1_; }
    UserSkillLearnModel* requirement2() const { return requirement2_; }

    // The first reward; empty or 0 unless it raises a property.
    const std::string& property() const { return property_; }
    const std::string& propertyChinese() const { return propertyChinese_; }
    const std::string& propertyNameIcon() const { return propertyNameIcon_; }
    int propertyAmount() const { return propertyAmount_; }
    int faction() const { return faction_; }
    const std::string& factionIcon() const { return factionIcon_; }

    /// Of one training; may be null.
    ConditionList* costCondition() const { return costCondition_; }
    int cost() const { return cost_; }
    /// The rewards of all earlier levels, without this one's.
    PropertyModel* totalPropertyAdd() const { return totalPropertyAdd_; }

    UserSkillLearnModel* nextLevelModel() const;
    UserSkillLearnModel* priviousLevelModel() const;
    /// The first levels of the line's skills; null unless there are four.
    ObjectVector* userSkillsOfThisType() const;

private:
    void readPlaceInLine(JsonView row);
    void describeReward();
    void sumEarlierRewards();
    const PetPropertyReward* propertyReward() const;

    std::int64_t nextId_ = 0;
    std::int64_t previousId_ = 0;

    int type_ = 0;
    int level_ = 0;
    int stage_ = 0;
    int totalExp_ = 0;
    int expEachTime_ = 0;
    int critProb_ = 0;
    int critTimes_ = 0;
    Retained<UserSkillModel> userSkill_;
    Retained<RewardList> rewards_;
    Retained<UserSkillLearnModel> requirement1_;
    Retained<UserSkillLearnModel> requirement2_;
    std::string property_;
    std::string propertyChinese_;
    std::string propertyNameIcon_;
    int propertyAmount_ = 0;
    int faction_ = 0;
    std::string factionIcon_;
    Retained<ConditionList> costCondition_;
    int cost_ = 0;
    Retained<PropertyModel> totalPropertyAdd_;
};

}  // namespace Quillmoor
