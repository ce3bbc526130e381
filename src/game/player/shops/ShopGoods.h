#pragma once

#include "core/records/BasicModel.h"
#include "core/tables/DataManager.h"

namespace Quillmoor {

class ConditionList;
class ItemModel;
class RewardList;

/// A row of a shop whose daily offer the server picks: what it gives, what it costs, and whether it is sold today.
/// An offer holds the table's own rows, so marking one sold marks it for every other lookup.
class ShopGoods : public BasicModel {
public:
    /// How a shop reads the sold flag of an [id, flag] pair of its offer.
    enum class SoldWhen { NonZero, One };

    /// Reads the reward, price and rate; `readItem` adds the item, for the shops that show one.
    bool initWithJson(const Json::Value& value) override;

    /// The icon of the first reward; empty when there is none.
    const std::string& icon() const { return icon_; }
    /// What the first condition of `cost` asks for; 0 when there is none.
    int price() const { return price_; }
    RewardList* reward() const { return reward_; }
    int rate() const { return rate_; }
    /// Null when the row has no price.
    ConditionList* cost() const { return cost_; }
    /// Null for the shops that build none, and for an id without a template.
    ItemModel* item() const { return item_; }
    int itemCount() const { return itemCount_; }
    bool isSold() const { return isSold_; }
    void set_isSold(bool isSold) { isSold_ = isSold; }

    static bool isSoldFlag(int flag, SoldWhen rule) { return rule == SoldWhen::One ? flag == 1 : flag != 0; }

protected:
    /// The item of the first reward, "item"[0] being [kind, item id, count].
    void readItem(JsonView row);

private:
    std::string icon_;
    int price_ = 0;
    Retained<RewardList> reward_;
    int rate_ = 0;
    Retained<ConditionList> cost_;
    Retained<ItemModel> item_;
    int itemCount_ = 0;
    bool isSold_ = false;
};

/// Adds the row of that id to a shop's offer, sold or not; an id without a row adds nothing.
template <class Goods, class Id>
void addToOffer(RetainedVector<Goods>& offer, const Id& goodsId, bool sold) {
    Goods* goods = findRow<Goods>(goodsId);
    if (!goods) return;
    goods->set_isSold(sold);
    offer.emplace_back(goods);
}

/// Marks every good of the offer that has that id.
template <class Goods>
void markSold(const RetainedVector<Goods>& offer, const std::string& goodsId, bool sold) {
    for (Goods* goods : offer) {
        if (goods->id() == goodsId) goods->set_isSold(sold);
    }
}

/// Rebuilds a shop's offer from the server's [id, flag] pairs; ids without a row are left out.
template <class Goods>
void fillOffer(RetainedVector<Goods>& offer, JsonView pairs, ShopGoods::SoldWhen rule) {
    offer.clear();
    for (const JsonView pair : pairs)
        addToOffer(offer, pair[0].integer(), ShopGoods::isSoldFlag(pair[1].integer(), rule));
}

}  // namespace Quillmoor
