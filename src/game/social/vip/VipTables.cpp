#include "game/social/vip/VipTables.h"

#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool VipModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    diamond_ = row["diamond"].integer();
    reward_ = RewardList::createWithJson(row["reward"]);
    dailyReward_ = RewardList::createWithJson(row["dailyreward"]);
    gold_ = row["gold"].integer();
    energy_ = row["energy"].integer();
    maxCapacity_ = row["capacitylimit"].integer();
    capacity_ = row["capacity"].integer();
    arenaRefresh_ = row["arenarefresh"].integer();
    arenaBattle_ = row["arenabattle"].integer();
    arenaStore_ = row["arenamerchant"].integer();
    trial_ = row["trial"].integer();
    trialStore_ = row["trialmerchant"].integer();
    ocean_ = row["ocean"].integer();
    mountain_ = row["mountain"].integer();
    friends_ = row["friends"].integer();
    flowers_ = row["flowers"].integer();
    mine_ = row["robmineral"].integer();
    marketCapacity_ = row["marketvolume"].integer();
    tasknum_ = row["tasknum"].integer();
    bossTimes_ = row["boss"].integer();
    des_ = row["des"].text();
    nestFightNumber_ = row["nest"].integer();
    return true;
}

bool VipGoodModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    diamond_ = row["diamond"].integer();
    bestow_ = row["diamondreward"].integer();
    firstBuyBestow_ = row["firstdiamond"].integer();
    rmb_ = row["rmb"].integer();
    icon_ = row["icon"].text();
    tag_ = row["tag"].integer();
    tagIcon_ = row["recommend"].text();
    des_ = row["des"].text();
    appStoreId_ = row["productid"].text();
    appStoreNumber_ = row["productnum"].integer(1);
    reward_ = RewardList::createWithJson(row["reward"]);
    return true;
}

}  // namespace Quillmoor
