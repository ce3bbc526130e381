/*
 * Wraps a reward list so that panels can show its rewards and one call can grant them.
 */
#include "game/battle/report/FightRewardModel.h"

#include "core/containers/ObjectVector.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

FightRewardModel* FightRewardModel::createWithJson(const Json::Value& rewards) {
    return make<FightRewardModel>(rewards);
}

// Text that does not parse becomes a null value, and a model is still made.
FightRewardModel* FightRewardModel::createWithString(const std::string& text) {
    return createWithJson(parseJson(text).value_or(Json::Value{}));
}

// `rewards_` is built from `rewardList_`, which must therefore stay declared first.
FightRewardModel::FightRewardModel(const Json::Value& rewards)
    : rewardList_(RewardList::createWithJson(rewards)), rewards_(ObjectVector::create(rewardList_->rewards())) {}

void FightRewardModel::applyReward() const {
    rewardList_->recieveRewards();
}

}  // namespace Quillmoor
