#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class RewardList;

/// What one VIP level allows a day, and the reward that comes with reaching it. The row's id is the level + 1.
class VipModel : public Record<VipModel> {
public:
    static std::string getModelCacheFileName() { return "vip"; }

    bool initWithJson(const Json::Value& value) override;

    /// The VIP points that the level takes.
    int diamond() const { return diamond_; }
    /// Given once, for reaching the level.
    RewardList* reward() const { return reward_; }
    RewardList* dailyReward() const { return dailyReward_; }
    // Purchases, refreshes and challenges a day.
    int gold() const { return gold_; }
    int energy() const { return energy_; }
    int maxCapacity() const { return maxCapacity_; }
    int capacity() const { return capacity_; }
    int arenaRefresh() const { return arenaRefresh_; }
    int arenaBattle() const { return arenaBattle_; }
    int arenaStore() const { return arenaStore_; }
    int trial() const { return trial_; }
    int trialStore() const { return trialStore_; }
    /// The challenges of each group of ocean stages.
    int ocean() const { return ocean_; }
    int mountain() const { return mountain_; }
    int friends() const { return friends_; }
    int flowers() const { return flowers_; }
    int mine() const { return mine_; }
    int marketCapacity() const { return marketCapacity_; }
    int tasknum() const { return tasknum_; }
    int bossTimes() const { return bossTimes_; }
    const std::string& des() const { return des_; }
    int nestFightNumber() const { return nestFightNumber_; }

private:
    int diamond_ = 0;
    Retained<RewardList> reward_;
    Retained<RewardList> dailyReward_;
    int gold_ = 0;
    int energy_ = 0;
    int maxCapacity_ = 0;
    int capacity_ = 0;
    int arenaRefresh_ = 0;
    int arenaBattle_ = 0;
    int arenaStore_ = 0;
    int trial_ = 0;
    int trialStore_ = 0;
    int ocean_ = 0;
    int mountain_ = 0;
    int friends_ = 0;
    int flowers_ = 0;
    int mine_ = 0;
    int marketCapacity_ = 0;
    int tasknum_ = 0;
    int bossTimes_ = 0;
    std::string des_;
    int nestFightNumber_ = 0;
};

/// A product of the diamond shop. What the player has bought of it is kept on the row itself.
class VipGoodModel : public Record<VipGoodModel> {
public:
    static std::string getModelCacheFileName() { return "payment"; }

    bool initWithJson(const Json::Value& value) override;

    int diamond() const { return diamond_; }
    /// Bonus diamonds of every purchase.
    int bestow() const { return bestow_; }
    /// Bonus diamonds of the first purchase.
    int firstBuyBestow() const { return firstBuyBestow_; }
    /// The price, in the shop's currency.
    int rmb() const { return rmb_; }
    const std::string& icon() const { return icon_; }
    int tag() const { return tag_; }
    const std::string& tagIcon() const { return tagIcon_; }
    const std::string& des() const { return des_; }
    /// As the server counts it; 0 until the login says otherwise.
    int firstBuy() const { return firstBuy_; }
    void set_firstBuy(int count) { firstBuy_ = count; }
    /// The days left on a month card.
    int days() const { return days_; }
    void set_days(int days) { days_ = days; }
    /// The product as the app store knows it.
    const std::string& appStoreId() const { return appStoreId_; }
    int appStoreNumber() const { return appStoreNumber_; }
    RewardList* reward() const { return reward_; }

private:
    int diamond_ = 0;
    int bestow_ = 0;
    int firstBuyBestow_ = 0;
    int rmb_ = 0;
    std::string icon_;
    int tag_ = 0;
    std::string tagIcon_;
    std::string des_;
    int firstBuy_ = 0;
    int days_ = 0;
    std::string appStoreId_;
    int appStoreNumber_ = 1;
    Retained<RewardList> reward_;
};

}  // namespace Quillmoor
