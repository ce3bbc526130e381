#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class RewardList;

/// One achievement as the configuration describes it. The next one of its chain has the id + 1.
class AchievementConfigModel : public Record<AchievementConfigModel> {
public:
    static std::string getModelCacheFileName() { return "achievement"; }

    bool initWithJson(const Json::Value& value) override;

    /// What `category`, `sort` and the pick conditions mean is the screens' matter.
    int category() const { return category_; }
    /// The group by which the list is sorted.
    int pid() const { return pid_; }
    const std::string& description() const { return description_; }
    ConditionList* pickCondition() const { return pickCondition_; }
    ConditionList* completeCondition() const { return completeCondition_; }
    RewardList* rewardList() const { return rewardList_; }
    const std::string& buttomIcon() const { return buttomIcon_; }
    const std::string& centralIcon() const { return centralIcon_; }
    const std::string& topIcon() const { return topIcon_; }
    /// What the first of the complete conditions asks for; 0 without one.
    int targetCount() const { return targetCount_; }
    int sort() const { return sort_; }

private:
    int category_ = 0;
    int pid_ = 0;
    std::string description_;
    Retained<ConditionList> pickCondition_;
    Retained<ConditionList> completeCondition_;
    Retained<RewardList> rewardList_;
    std::string buttomIcon_;
    std::string centralIcon_;
    std::string topIcon_;
    int targetCount_ = 0;
    int sort_ = 0;
};

/// The server may send other values, which count as in progress.
enum class AchievementStat { InProgress = 0, Finished = 1, Received = 2 };

/// How far the player has got with one achievement: {"id", "s" (stat), "num" (done), "count" (target)}.
class AchievementModel : public Record<AchievementModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Null when the table has no row of this id.
    AchievementConfigModel* achievementConfig() const { return achievementConfig_; }
    AchievementStat stat() const { return stat_; }
    void set_stat(AchievementStat stat) { stat_ = stat; }
    int targetCount() const { return targetCount_; }
    int finishedCount() const { return finishedCount_; }
    bool hasReachedTarget() const { return finishedCount_ >= targetCount_; }
    // Of the first reward of the configuration; empty and 0 without one.
    const std::string& rewardIcon() const { return rewardIcon_; }
    int rewardCount() const { return rewardCount_; }

    /// Reaching the target makes the reward acceptable; once it is received it stays so.
    void setFinishedCount(int count);
    /// The `pid` of the configuration, 0 without one.
    int group() const;

private:
    void readFirstReward();

    Retained<AchievementConfigModel> achievementConfig_;
    AchievementStat stat_ = AchievementStat::InProgress;
    int targetCount_ = 0;
    int finishedCount_ = 0;
    std::string rewardIcon_;
    int rewardCount_ = 0;
};

}  // namespace Quillmoor
