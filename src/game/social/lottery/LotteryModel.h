#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class ObjectVector;

/// What the draws and the draws of the time-limited event share: the price of a turn, its draws, and the counters
/// that the server's state sets on the cached rows.
class DrawKind : public BasicModel {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Null when the row has none.
    ConditionList* cost() const { return cost_; }
    /// Draws a turn makes; 1 for a single draw.
    int opentimes() const { return opentimes_; }
    int interval() const { return interval_; }
    /// When the next free draw comes, in server seconds; 0 when none will.
    int nextFreeTime() const { return nextFreeTime_; }
    void set_nextFreeTime(int time) { nextFreeTime_ = time; }
    int totalNum() const { return totalNum_; }
    void set_totalNum(int count) { totalNum_ = count; }
    /// Single draws made.
    int danChouNum() const { return danChouNum_; }
    void set_danChouNum(int count) { danChouNum_ = count; }

private:
    Retained<ConditionList> cost_;
    int opentimes_ = 0;
    int interval_ = 0;
    int nextFreeTime_ = 0;
    int totalNum_ = 0;
    int danChouNum_ = 0;
};

/// A kind of draw, and the player's counters for it, which the draw state sets on the cached rows.
class LotteryModel : public Record<LotteryModel, DrawKind> {
public:
    /// The family whose free draws are limited a day.
    static constexpr int kDailyFreeFamily = 1;
    /// The family that shows featured items.
    static constexpr int kFeaturedFamily = 3;

    static std::string getModelCacheFileName() { return "drawmall"; }

    bool initWithJson(const Json::Value& value) override;

    /// Sets every kind's counters from the data of "user/init", "user/otherInfo" or "draw/info": "login"."draw"
    /// {kind: draws today}, "draw" {kind: {"cd", "totalNum", "num", "first"}}. Today's draws start again at 0.
    static void readDrawState(JsonView data);

    int pid() const { return pid_; }
    /// Free draws a day.
    int freetimes() const { return freetimes_; }
    int todayNum() const { return todayNum_; }
    void set_todayNum(int count) { todayNum_ = count; }
    int isFirst() const { return isFirst_; }
    void set_isFirst(int first) { isFirst_ = first; }
    /// Items of one each; empty outside the featured family.
    ObjectVector* dailyHots() const { return dailyHots_; }
    ObjectVector* weeklyHots() const { return weeklyHots_; }

    /// A single draw with a free one to come, and for the daily family one left today. It may not be due yet.
    bool canFree() const;

private:
    int pid_ = 0;
    int freetimes_ = 0;
    int todayNum_ = 0;
    int isFirst_ = 0;
    Retained<ObjectVector> dailyHots_;
    Retained<ObjectVector> weeklyHots_;
};

}  // namespace Quillmoor
