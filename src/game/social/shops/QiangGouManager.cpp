#include "game/social/shops/QiangGouManager.h"

#include "game/player/conditions/ConditionList.h"

namespace Quillmoor {

bool QiangGouItemModel::initWithJson(const Json::Value& value) {
    ShopGoods::initWithJson(value);
    discount_ = ConditionList::createWithJson(JsonView{value}["discount"]);
    price_DaZhe_ = ConditionList::firstCount(discount_);
    return true;
}

void QiangGouManager::initItemsWithJson(const Json::Value& pairs) {
    fillOffer(items_, pairs, ShopGoods::SoldWhen::NonZero);
}

void QiangGouManager::initItemWithString(const std::string& text) {
    if (const auto pairs = parseJson(text)) initItemsWithJson(*pairs);
}

void QiangGouManager::addItem(const std::string& goodsId, bool sold) {
    QiangGouItemModel* goods = findRow<QiangGouItemModel>(goodsId);
    if (!goods) return;
    goods->set_isSold(sold);
    items_.emplace_back(goods);
}

void QiangGouManager::setItemSold(const std::string& goodsId, bool sold) const {
    for (QiangGouItemModel* goods : items_) {
        if (goods->id() == goodsId) goods->set_isSold(sold);
    }
}

}  // namespace Quillmoor
