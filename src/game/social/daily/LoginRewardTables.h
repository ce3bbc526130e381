#pragma once

#include <array>

#include "core/records/BasicModel.h"

namespace Quillmoor {

class RewardList;

/// One day of the check-in calendar. Each of its rewards may name a VIP level from which it is multiplied.
class CheckInModel : public Record<CheckInModel> {
public:
    static std::string getModelCacheFileName() { return "checkin"; }

    bool initWithJson(const Json::Value& value) override;

    RewardList* reward() const { return reward_; }
    /// A pet that the calendar shows for the day; 0 for none.
    int petId() const { return petId_; }
    // Of the reward at that index: 0 for an index past the rewards or past the pairs that the row lists.
    int getVipLevel(int index) const;
    int getVipFactor(int index) const;

private:
    static constexpr std::size_t kMaxPairs = 32;

    int entryOf(const std::array<int, kMaxPairs>& table, int index) const;

    Retained<RewardList> reward_;
    int petId_ = 0;
    std::array<int, kMaxPairs> vipLevels_{};
    std::array<int, kMaxPairs> vipFactors_{};
};

/// The gift of one of a newcomer's first seven days of login. The table is read afresh at each login, which then
/// sets the states.
class SevenDayModel : public Record<SevenDayModel> {
public:
    enum State { Reached = 0, NotYetReached = 1, Received = 2 };

    static std::string getModelCacheFileName() { return "newplayerreward"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& des() const { return des_; }
    RewardList* reward() const { return reward_; }
    int state() const { return state_; }
    void set_state(int state) { state_ = state; }

private:
    std::string des_;
    Retained<RewardList> reward_;
    int state_ = Reached;
};

/// A gift for time spent online.
class OnlineRewardModel : public Record<OnlineRewardModel> {
public:
    static std::string getModelCacheFileName() { return "newplayeronline"; }

    bool initWithJson(const Json::Value& value) override;

    RewardList* reward() const { return reward_; }
    /// The time online that unlocks it.
    int time() const { return time_; }
    void set_time(int time) { time_ = time; }

private:
    Retained<RewardList> reward_;
    int time_ = 0;
};

}  // namespace Quillmoor
