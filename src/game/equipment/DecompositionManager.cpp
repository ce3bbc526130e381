/*
 * Reads the goods of the decomposition shop, and takes its offer and refresh count from login
 * data, given as parsed JSON or as text.
 */
#include "game/equipment/DecompositionManager.h"

namespace Quillmoor {

bool DecompositionGoodsModel::initWithJson(const Json::Value& value) {
    ShopGoods::initWithJson(value);
    readItem(value);
    return true;
}

void DecompositionManager::updateMallInfoWithJson(const Json::Value& login) {
    refreshMallNum_ = JsonView{login}["resolveNum"].integer();
    fillOffer(goods_, JsonView{login}["resolveIds"], ShopGoods::SoldWhen::One);
}

void DecompositionManager::updateMallInfoWithString(const std::string& text) {
    // Text that does not parse leaves the count and the offer as they were.
    if (const auto login = parseJson(text)) updateMallInfoWithJson(*login);
}

}  // namespace Quillmoor
