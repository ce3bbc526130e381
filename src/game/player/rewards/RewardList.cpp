/*
 * Builds a list of rewards from a JSON array and pays them out in order. An ObjectVector of the
 * same rewards is made on request, and from then on addReward appends to both, which keeps the two
 * in step.
 */
#include "game/player/rewards/RewardList.h"

#include "core/containers/ObjectVector.h"
#include "core/tables/SettingModel.h"

namespace Quillmoor {

bool RewardList::initWithJson(const Json::Value& value) {
    for (const JsonView entry : JsonView{value}) addReward(BaseReward::createWithJson(entry));
    return true;
}

void RewardList::addReward(BaseReward* reward) {
    if (!reward) return;
    rewards_.emplace_back(reward);
    // Before the vector exists there is nothing to push: getRewardsInObjectVector later fills it
    // from the whole of rewards_.
    if (rewardVector_) rewardVector_->push(reward);
}

void RewardList::recieveRewards(Object* target) const {
    // A copy, since a reward may run a script.
    for (BaseReward* reward : RetainedVector<BaseReward>{rewards_}) reward->recieveReward(target);
}

ObjectVector* RewardList::getRewardsInObjectVector() {
    if (!rewardVector_) rewardVector_ = ObjectVector::create(rewards_);
    return rewardVector_;
}

// Nothing is kept here: each call reads params() again.
RewardList* SettingModel::getRewardList() const {
    return RewardList::createWithJson(params());
}

}  // namespace Quillmoor
