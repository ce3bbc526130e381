#include "game/social/shops/TrialManager.h"

namespace Quillmoor {

bool TrialGoodsModel::initWithJson(const Json::Value& value) {
    ShopGoods::initWithJson(value);
    readItem(value);
    return true;
}

void TrialManager::initGoodsWithJson(const Json::Value& pairs) {
    fillOffer(goods_, pairs, ShopGoods::SoldWhen::One);
}

void TrialManager::initGoodsWithString(const std::string& text) {
    if (const auto pairs = parseJson(text)) initGoodsWithJson(*pairs);
}

bool TrialManager::initWithJson(const Json::Value& data) {
    const JsonView offer{data};
    if (offer.isNull()) return false;
    initGoodsWithJson(offer["ids"]);
    return true;
}

}  // namespace Quillmoor
