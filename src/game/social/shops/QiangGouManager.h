#pragma once

#include "game/player/shops/ShopGoods.h"

namespace Quillmoor {

/// A rush-sale offer: the goods at a discount. It shows no item of its own, so `item` is null.
class QiangGouItemModel : public Record<QiangGouItemModel, ShopGoods> {
public:
    static std::string getModelCacheFileName() { return "flashsale"; }

    bool initWithJson(const Json::Value& value) override;

    /// Null when the row has none.
    ConditionList* discount() const { return discount_; }
    /// The discounted price: what the first condition of `discount` asks for, 0 when there is none.
    int price_DaZhe() const { return price_DaZhe_; }

private:
    Retained<ConditionList> discount_;
    int price_DaZhe_ = 0;
};

/// The rush sale's offer, as the server or a script last handed it over.
class QiangGouManager : public Singleton<QiangGouManager> {
public:
    /// From the server's [id, sold] pairs, any flag but 0 meaning sold.
    void initItemsWithJson(const Json::Value& pairs);
    /// Text that is not JSON changes nothing.
    void initItemWithString(const std::string& text);
    /// An id without a row adds nothing.
    void addItem(const std::string& goodsId, bool sold);
    /// Marks every listed offer of that id.
    void setItemSold(const std::string& goodsId, bool sold) const;
    const RetainedVector<QiangGouItemModel>& items() const { return items_; }

private:
    RetainedVector<QiangGouItemModel> items_;
};

}  // namespace Quillmoor
