/*
 * Adds a discount to a row of shop goods, and takes the currency and the icon from the first
 * condition of the full price.
 */
#include "game/map/markets/MerchantModel.h"

#include "game/player/conditions/ConditionList.h"

namespace Quillmoor {
namespace {

// A null list and an empty one both give null, so callers need one test.
BasicCondition* firstOf(const ConditionList* list) {
    return list && !list->conditions().empty() ? list->conditions().front().get() : nullptr;
}

}  // namespace

bool MerchantModel::initWithJson(const Json::Value& value) {
    // Must come first: the price condition read below belongs to the base.
    ShopGoods::initWithJson(value);
    discountCondition_ = ConditionList::createWithJson(JsonView{value}["discount"]);
    discountPrice_ = ConditionList::firstCount(discountCondition_);
    const BasicCondition* price = firstOf(priceCondition());
    reputationId_ = price ? std::to_string(price->detailConditionType()) : "";
    return true;
}

Node* MerchantModel::priceIcon1() const {
    BasicCondition* price = firstOf(priceCondition());
    return price ? price->getSmallIconNode() : nullptr;
}

}  // namespace Quillmoor
