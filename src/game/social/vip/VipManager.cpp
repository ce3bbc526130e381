#include "game/social/vip/VipManager.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {

void VipManager::initVipWithJson(const Json::Value& value) {
    const JsonView user{value};
    receivedLevels_.clear();
    vipPoint_ = user["vippoint"].integer();
    for (const int level : user["vipreward"].integers()) receivedLevels_.insert(level);
    readGoods(user);
}

void VipManager::readGoods(JsonView user) {
    goods_ = DataManager::getInstance()->getAll<VipGoodModel>();
    std::ranges::stable_sort(goods_, {},
                             [](const VipGoodModel* product) { return Utils::String::toInt(product->id()); });
    // The rows are shared, so a product that the server does not name keeps what it had.
    for (const auto& [id, count] : user["vipFirstBuy"].members()) {
        if (VipGoodModel* product = findRow<VipGoodModel>(id)) product->set_firstBuy(count.integer());
    }
    for (const auto& [id, days] : user["monthVip"].members()) {
        if (VipGoodModel* product = findRow<VipGoodModel>(id)) product->set_days(days.integer());
    }
}

void VipManager::clearData() {
    receivedLevels_.clear();
    goods_.clear();
    DataManager::getInstance()->purgeCache<VipGoodModel>();
}

VipModel* VipManager::getCurrentVipModel() const {
    return findRow<VipModel>(currentVipLevel() + 1);
}

}  // namespace Quillmoor
