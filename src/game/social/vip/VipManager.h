#pragma once

#include <set>

#include "game/social/vip/VipTables.h"

namespace Quillmoor {

/// The player's VIP points, the level rewards taken, and the diamond shop with what has been bought of it.
class VipManager : public Object, public Singleton<VipManager> {
public:
    /// Takes the "user" object of the login.
    void initVipWithJson(const Json::Value& user);
    /// Forgets the rewards taken and drops the shop's rows, with what was bought of them.
    void clearData();

    /// The row of the player's VIP level; null when there is none.
    VipModel* getCurrentVipModel() const;

    bool isVipRewardReceived(int level) const { return receivedLevels_.contains(level); }
    void setVipRewardReceived(int level) { receivedLevels_.insert(level); }

    int vipPoint() const { return vipPoint_; }
    void set_vipPoint(int points) { vipPoint_ = points; }
    /// The shop's products in id order.
    const RetainedVector<VipGoodModel>& goods() const { return goods_; }
    void set_goods(RetainedVector<VipGoodModel> goods) { goods_ = std::move(goods); }
    RetainedVector<VipGoodModel> getAllGoods() const { return goods_; }

private:
    void readGoods(JsonView user);

    int vipPoint_ = 0;
    std::set<int> receivedLevels_;
    RetainedVector<VipGoodModel> goods_;
};

}  // namespace Quillmoor
