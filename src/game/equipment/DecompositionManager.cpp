#include "game/equipment/DecompositionManager.h"

#include "core/tables/DataManager.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool DecompositionGoodsModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    reward_ = RewardList::createWithJson(row["item"]);
    icon_ = reward_->rewards().empty() ? "" : reward_->rewards().front()->icon();
    cost_ = ConditionList::createWithJson(row["price"]);
    price_ = ConditionList::firstCount(cost_);
    rate_ = row["rate"].integer();
    itemCount_ = row["item"][0][2].integer();
    item_ = ItemModel::createWithParams(row["item"][0][1].decimal(), itemCount_);
    return true;
}

void DecompositionManager::updateMallInfoWithJson(const Json::Value& login) {
    refreshMallNum_ = JsonView{login}["resolveNum"].integer();
    goods_.clear();
    for (const JsonView offer : JsonView{login}["resolveIds"]) {
        auto* goods = findRow<DecompositionGoodsModel>(offer[0].integer());
        if (!goods) continue;
        goods->set_isSold(offer[1].integer() == 1);
        goods_.emplace_back(goods);
    }
}

void DecompositionManager::updateMallInfoWithString(const std::string& text) {
    if (const auto login = parseJson(text)) updateMallInfoWithJson(*login);
}

}  // namespace Quillmoor
