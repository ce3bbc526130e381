/*
 * Reads a shop row's reward, cost and rate, and keeps the first reward's icon and the first
 * condition's count at hand. readItem has to run after initWithJson, since it uses the item count
 * read there.
 */
#include "game/player/shops/ShopGoods.h"

#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool ShopGoods::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    reward_ = RewardList::createWithJson(row["item"]);
    icon_ = reward_->rewards().empty() ? "" : reward_->rewards().front()->icon();
    cost_ = ConditionList::createWithJson(row["price"]);
    price_ = ConditionList::firstCount(cost_);
    rate_ = row["rate"].integer();
    // From "item" = [[2, 1001, 5]] this takes 5, and readItem takes 1001.
    itemCount_ = row["item"][0][2].integer();
    return true;
}

void ShopGoods::readItem(JsonView row) {
    item_ = ItemModel::createWithParams(row["item"][0][1].decimal(), itemCount_);
}

}  // namespace Quillmoor
