/*
 * Reads the rows of three reward tables: check-in days, a newcomer's daily gifts and gifts for
 * time online. The check-in row also stores its VIP pairs by position in two fixed arrays, and
 * both getters read them through the bounds test in entryOf.
 */
#include "game/social/daily/LoginRewardTables.h"

#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool CheckInModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    reward_ = RewardList::createWithJson(row["reward"]);
    petId_ = row["pet"].integer();
    std::size_t index = 0;
    for (const JsonView pair : row["vip"]) {
        // The arrays hold 32 entries, so further pairs in a row are dropped.
        if (index == kMaxPairs) break;
        vipLevels_[index] = pair[0].integer();
        vipFactors_[index] = pair[1].integer();
        ++index;
    }
    return true;
}

int CheckInModel::entryOf(const std::array<int, kMaxPairs>& table, int index) const {
    // A day made by a script without a row has no rewards.
    const auto rewards = reward_ ? std::ssize(reward_->rewards()) : 0;
    // With 3 rewards and 5 pairs, index 3 gives 0 although a pair was stored there. The index is
    // tested while still signed, so a negative one fails here instead of turning into a huge
    // position.
    const bool isListed = index >= 0 && index < rewards && index < std::ssize(table);
    return isListed ? table[static_cast<std::size_t>(index)] : 0;
}

int CheckInModel::getVipLevel(int index) const {
    return entryOf(vipLevels_, index);
}

int CheckInModel::getVipFactor(int index) const {
    return entryOf(vipFactors_, index);
}

bool SevenDayModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    des_ = row["desrciption"].text();
    reward_ = RewardList::createWithJson(row["reward"]);
    state_ = Reached;
    return true;
}

bool OnlineRewardModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    reward_ = RewardList::createWithJson(row["reward"]);
    time_ = row["time"].integer();
    return true;
}

}  // namespace Quillmoor
