/*
 * Reads arena players, shop goods and weekly reward bands from JSON, and puts the bands in order.
 * Each reader runs its base class's reader first and then takes its own members from the same
 * value. The band list fills itself once in `init` from the rows that `DataManager` holds, and
 * sorts its own vector of them.
 */
#include "game/social/arena/ArenaModels.h"

#include <algorithm>

#include "core/utils/Text.h"
#include "core/utils/Time.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool ArenaUserModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView player{value};
    icon_ = player["icon"].text();
    level_ = player["level"].integer();
    vip_ = player["vip"].integer();
    score_ = player["score"].integer();
    rank_ = player["rank"].integer();
    // The elapsed time becomes text here, so it stays as it was at the reading and does not age
    // with the clock.
    time_ = Utils::Time::getTimeInElapseStyle(player["time"].integer64());
    defendStatus_ = player["status"].integer();
    sex_ = player["sex"].integer();
    remark_ = player["remark"].text();
    lastLoginTime_ = player["lastlogintime"].integer();
    fightStatus_ = player["fightstatus"].integer();
    scoreChange_ = player["foediff"].integer();
    lastFightId_ = player["bid"].text();
    place_ = player["city"].text();
    fightPower_ = player["fp"].integer();
    return true;
}

bool ArenaGoodsModel::initWithJson(const Json::Value& value) {
    ShopGoods::initWithJson(value);
    readItem(value);
    return true;
}

bool ArenaWeekRewardModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // The band arrives as a pair: [4, 10] gives `first` 4 and `second` 10.
    score_ = {static_cast<float>(row["ranking"][0].real()), static_cast<float>(row["ranking"][1].real())};
    rewardList_ = RewardList::createWithJson(row["reward"]);
    return true;
}

void ArenaWeekRewardModel::set_rewardList(RewardList* rewards) {
    rewardList_ = rewards;
}

bool ArenaWeekRewardList::init() {
    weekRewardList_ = DataManager::getInstance()->getAll<ArenaWeekRewardModel>();
    // Ids are text but are compared as numbers, since as text "10" would come before "2". The
    // ranks themselves are not looked at, so the order holds only while ids rise with them.
    std::ranges::sort(weekRewardList_, {},
                      [](const ArenaWeekRewardModel* band) { return Utils::String::toInt(band->id()); });
    return true;
}

}  // namespace Quillmoor
