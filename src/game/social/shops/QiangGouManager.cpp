/*
 * Reads the discounted goods and keeps the list of those on offer with their sold marks. The
 * manager only passes its list to the shop's shared helpers, which fill, extend and mark it.
 */
#include "game/social/shops/QiangGouManager.h"

#include "game/player/conditions/ConditionList.h"

namespace Quillmoor {

bool QiangGouItemModel::initWithJson(const Json::Value& value) {
    ShopGoods::initWithJson(value);
    discount_ = ConditionList::createWithJson(JsonView{value}["discount"]);
    // Worked out once, from the list parsed just above, so the order of these two lines matters.
    price_DaZhe_ = ConditionList::firstCount(discount_);
    return true;
}

void QiangGouManager::initItemsWithJson(const Json::Value& pairs) {
    // With NonZero, a pair such as [12, 2] counts as sold just like [12, 1].
    fillOffer(items_, pairs, ShopGoods::SoldWhen::NonZero);
}

void QiangGouManager::initItemWithString(const std::string& text) {
    if (const auto pairs = parseJson(text)) initItemsWithJson(*pairs);
}

void QiangGouManager::addItem(const std::string& goodsId, bool sold) {
    addToOffer(items_, goodsId, sold);
}

void QiangGouManager::setItemSold(const std::string& goodsId, bool sold) const {
    markSold(items_, goodsId, sold);
}

}  // namespace Quillmoor
