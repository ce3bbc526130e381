#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class ItemModel;
class RewardList;

/// What the shop sells for the material of decomposed equipment.
class DecompositionGoodsModel : public Record<DecompositionGoodsModel> {
public:
    static std::string getModelCacheFileName() { return "resolvemerchant"; }

    bool initWithJson(const Json::Value& value) override;

    RewardList* reward() const { return reward_; }
    const std::string& icon() const { return icon_; }
    /// May be null.
    ConditionList* cost() const { return cost_; }
    int price() const { return price_; }
    int rate() const { return rate_; }
    int itemCount() const { return itemCount_; }
    /// May be null.
    ItemModel* item() const { return item_; }
    /// Marked on the table's own row.
    bool isSold() const { return isSold_; }
    void set_isSold(bool isSold) { isSold_ = isSold; }

private:
    Retained<RewardList> reward_;
    std::string icon_;
    Retained<ConditionList> cost_;
    int price_ = 0;
    int rate_ = 0;
    int itemCount_ = 0;
    Retained<ItemModel> item_;
    bool isSold_ = false;
};

/// That shop's offer, as the server last reported it.
class DecompositionManager : public Singleton<DecompositionManager> {
public:
    /// The refreshes that are left.
    int refreshMallNum() const { return refreshMallNum_; }
    void set_refreshMallNum(int refreshMallNum) { refreshMallNum_ = refreshMallNum; }
    const RetainedVector<DecompositionGoodsModel>& goods() const { return goods_; }

    void updateMallInfoWithJson(const Json::Value& login);
    void updateMallInfoWithString(const std::string& text);

private:
    int refreshMallNum_ = 0;
    RetainedVector<DecompositionGoodsModel> goods_;
};

}  // namespace Quillmoor
