#pragma once

#include "game/player/rewards/BaseReward.h"

namespace Quillmoor {

class ObjectVector;

/// An array of rewards. One that cannot be read is skipped, so making a list never fails.
class RewardList : public Record<RewardList> {
public:
    bool initWithJson(const Json::Value& value) override;

    const RetainedVector<BaseReward>& rewards() const { return rewards_; }
    /// Null until `getRewardsInObjectVector` has made it.
    ObjectVector* rewardVector() const { return rewardVector_; }

    /// Null is ignored.
    void addReward(BaseReward* reward);
    void recieveRewards(Object* target = nullptr) const;
    ObjectVector* getRewardsInObjectVector();

private:
    RetainedVector<BaseReward> rewards_;
    Retained<ObjectVector> rewardVector_;
};

}  // namespace Quillmoor
