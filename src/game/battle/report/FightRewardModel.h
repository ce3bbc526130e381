#pragma once

#include "core/Engine.h"

namespace Quillmoor {

class ObjectVector;
class RewardList;

/// The rewards of a battle, as the result panels get them.
class FightRewardModel : public Object {
public:
    /// Never null.
    static FightRewardModel* createWithJson(const Json::Value& rewards);
    static FightRewardModel* createWithString(const std::string& text);

    explicit FightRewardModel(const Json::Value& rewards);

    RewardList* rewardList() const { return rewardList_; }
    ObjectVector* rewards() const { return rewards_; }
    void applyReward() const;

private:
    Retained<RewardList> rewardList_;
    Retained<ObjectVector> rewards_;
};

}  // namespace Quillmoor
