/*
 * Trades a market line one lot at a time. A trade passes its checks first, then changes the line's
 * stock, the player's currency, the wait for that direction and the market manager's total. That
 * total, not the line's own stock, is measured against the VIP capacity, so both must move by the
 * same lot.
 */
#include "game/map/markets/MarketStockModel.h"

#include "core/tables/DataManager.h"
#include "engine/base/Clock.h"
#include "game/map/markets/MarketItemModel.h"
#include "game/map/markets/MarketManager.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/social/vip/VipManager.h"

namespace Quillmoor {
namespace {

int deviceNow() {
    return saturated(std::int64_t{Clock::now()});
}

int later(int seconds) {
    return saturated(std::int64_t{deviceNow()} + seconds);
}

/// What a lot of the line costs or brings.
std::int64_t lotValue(const MarketStockModel& line) {
    // The caller must have made sure that the item is there. A price of 50000 for 50000 units is
    // 2.5 billion, more than an int holds, hence the 64 bits.
    return std::int64_t{line.price()} * line.item()->volume();
}

}  // namespace

bool MarketStockModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView line{value};
    price_ = line["price"].integer();
    stock_ = line["number"].integer();
    cost_ = line["buyprice"].integer();
    trend_ = line["up"].integer();
    // These are the waits still running when the line is read; the item's own values start a new
    // wait after each trade.
    nextBuyTime_ = later(line["buycd"].integer());
    nextSellTime_ = later(line["sellcd"].integer());
    item_ = findRow<MarketItemModel>(line["id"].decimal());
    return true;
}

bool MarketStockModel::isMoneyEnough() const {
    if (!item_ || !currentUser()) return false;
    return currentUser()->getReputation(item_->reputationId()) >= lotValue(*this);
}

bool MarketStockModel::isBuyTimeReady() const {
    return deviceNow() >= nextBuyTime_;
}

bool MarketStockModel::isVolumeEnough() const {
    const VipModel* vip = VipManager::getInstance()->getCurrentVipModel();
    if (!item_ || !vip) return false;
    // With 90 units over all lines and a capacity of 100, a lot of 10 still fits and a lot of 11
    // does not.
    return std::int64_t{MarketManager::getInstance()->totalStock()} + item_->volume() <= vip->marketCapacity();
}

bool MarketStockModel::checkBuy() const {
    // A lot of nothing held by nobody has no average price.
    if (!item_ || std::int64_t{stock_} + item_->volume() <= 0) return false;
    return isMoneyEnough() && isBuyTimeReady() && isVolumeEnough();
}

bool MarketStockModel::buy() {
    if (!checkBuy()) return false;
    const int volume = item_->volume();
    // checkBuy has refused a sum of 0 or less, so the division below is defined.
    const std::int64_t held = std::int64_t{stock_} + volume;
    // Needs the stock from before the purchase. Holding 10 units at 20 and buying 5 at 35 gives
    // (200 + 175) / 15 = 25; a fraction is dropped.
    cost_ = saturated((std::int64_t{stock_} * cost_ + lotValue(*this)) / held);
    stock_ = saturated(held);
    currentUser()->subReputation(item_->reputationId(), saturated(lotValue(*this)));
    nextBuyTime_ = later(item_->buycd());
    MarketManager* market = MarketManager::getInstance();
    market->set_totalStock(saturated(std::int64_t{market->totalStock()} + volume));
    return true;
}

bool MarketStockModel::checkSell() const {
    if (!item_) return false;
    return stock_ >= item_->volume() && deviceNow() >= nextSellTime_;
}

bool MarketStockModel::sell() {
    // checkSell does not look at the player, so that is tested here, before anything changes.
    if (!checkSell() || !currentUser()) return false;
    const int volume = item_->volume();
    stock_ -= volume;
    currentUser()->addReputation(item_->reputationId(), saturated(lotValue(*this)));
    nextSellTime_ = later(item_->sellcd());
    MarketManager* market = MarketManager::getInstance();
    market->set_totalStock(saturated(std::int64_t{market->totalStock()} - volume));
    // Selling part of the stock leaves the average as it is; only an empty line forgets it.
    if (stock_ == 0) cost_ = 0;
    return true;
}

}  // namespace Quillmoor
