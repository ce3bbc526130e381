#pragma once

#include "game/player/shops/ShopGoods.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// A row of goods that the travelling merchant sells, at a price and a discounted price. It shows no item of its
/// own, so `item` is null. The merchant's place marks the row sold when it is read.
class MerchantModel : public Record<MerchantModel, ShopGoods> {
public:
    static std::string getModelCacheFileName() { return "merchant"; }

    bool initWithJson(const Json::Value& value) override;

    /// What the first condition of `discountCondition` asks for; 0 when there is none.
    int discountPrice() const { return discountPrice_; }
    /// Null when the row has no discount.
    ConditionList* discountCondition() const { return discountCondition_; }
    /// Null when the row has no price.
    ConditionList* priceCondition() const { return ShopGoods::cost(); }
    /// The currency of the first price condition; empty when there is none.
    const std::string& reputationId() const { return reputationId_; }

    /// The small icon of the first price condition; null when there is none. Both show the full price.
    Node* priceIcon1() const;
    Node* priceIcon2() const { return priceIcon1(); }
    /// What the player pays here: the discount.
    ConditionList* cost() const { return discountCondition_; }

private:
    int discountPrice_ = 0;
    Retained<ConditionList> discountCondition_;
    std::string reputationId_;
};

}  // namespace Quillmoor
