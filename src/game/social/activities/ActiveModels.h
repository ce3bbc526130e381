#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class RewardList;
class ToolModel;

/// One daily activity. The row itself carries today's progress, so a purge of the table starts the day afresh.
class ActiveModel : public Record<ActiveModel> {
public:
    static std::string getModelCacheFileName() { return "active"; }

    bool initWithJson(const Json::Value& value) override;

    /// The times a day that count.
    int maxNumber() const { return maxNumber_; }
    /// Points per time.
    int baseActivePoint() const { return baseActivePoint_; }
    int openLevel() const { return openLevel_; }
    /// Today's times.
    int finishedNumber() const { return finishedNumber_; }
    /// Today's points.
    int currentActivePoint() const { return currentActivePoint_; }
    bool isFinished() const { return isFinished_; }
    /// The way to the feature.
    ConditionList* jumpFunction() const { return jumpFunction_; }
    bool isJumpToMap() const { return isJumpToMap_; }

    /// Times beyond the daily number give no points; once finished, the activity stays finished.
    void setFinishedNumber(int times);

private:
    int maxNumber_ = 0;
    int baseActivePoint_ = 0;
    int openLevel_ = 0;
    int finishedNumber_ = 0;
    int currentActivePoint_ = 0;
    bool isFinished_ = false;
    Retained<ConditionList> jumpFunction_;
    bool isJumpToMap_ = false;
};

/// A gift that today's activity points unlock. The row carries whether it has been collected today.
class ActiveGiftModel : public Record<ActiveGiftModel> {
public:
    static std::string getModelCacheFileName() { return "activereward"; }

    bool initWithJson(const Json::Value& value) override;

    int activePointNeed() const { return activePointNeed_; }
    RewardList* rewardList() const { return rewardList_; }
    /// The item of the first reward; null when that is no item.
    ToolModel* tool() const { return tool_; }
    bool recieved() const { return recieved_; }
    void set_recieved(bool received) { recieved_ = received; }

    /// Today's points suffice and it has not been collected.
    bool canRecieve() const;

private:
    int activePointNeed_ = 0;
    Retained<RewardList> rewardList_;
    Retained<ToolModel> tool_;
    bool recieved_ = false;
};

/// An event of limited time, as the activity screens list it. The scripts judge the times.
class ActiveTimeModel : public Record<ActiveTimeModel> {
public:
    static std::string getModelCacheFileName() { return "activetime"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& activeName() const { return activeName_; }
    const std::string& bannerpic() const { return bannerpic_; }
    int sort() const { return sort_; }
    const std::string& inform() const { return inform_; }
    /// The times as the player reads them.
    const std::string& activeTimeStr() const { return activeTimeStr_; }
    /// When it is on.
    ConditionList* time() const { return time_; }
    /// When it is shown.
    ConditionList* showTime() const { return showTime_; }

private:
    std::string activeName_;
    std::string bannerpic_;
    int sort_ = 0;
    std::string inform_;
    std::string activeTimeStr_;
    Retained<ConditionList> time_;
    Retained<ConditionList> showTime_;
};

}  // namespace Quillmoor
