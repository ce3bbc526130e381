/*
 * Holds the open market, which a server object replaces as a whole, and finds the line that a
 * trade is meant for. The line does the trading itself and writes the new total back through
 * set_totalStock. Visibility depends on the close time alone, so lines stay in the list after the
 * market has run out, until it is cleared or replaced.
 */
#include "game/map/markets/MarketManager.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "game/map/bridge/MapJava.h"
#include "game/map/markets/MarketStockModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

constexpr const char* kRenewal = "scan/setmarket";

int fromNow(int seconds) {
    // Added in 64 bits, since the clock plus a long wait may not fit an int. With the clock at
    // 1000, a "cd" of 60 closes the market at 1060.
    return saturated(std::int64_t{Clock::now()} + seconds);
}

}  // namespace

bool MarketManager::init() {
    isReady_ = false;
    refreshTime_ = 0;
    closeTime_ = 0;
    return true;
}

bool MarketManager::initWithJson(const Json::Value& value) {
    isReady_ = false;
    clearMarket();
    const JsonView market{value};
    if (market.isNull()) return true;
    closeTime_ = fromNow(market["cd"].integer());
    refreshTime_ = fromNow(market["refreshCd"].integer());
    poiName_ = market["poiname"].text();
    provinceId_ = market["province"].integer();
    std::int64_t total = 0;
    for (const JsonView goods : market["goods"]) {
        MarketStockModel* line = MarketStockModel::createWithJson(goods);
        // A line that could not be made counts neither in the list nor in the total.
        if (!line) continue;
        stocks_.emplace_back(line);
        total += line->stock();
    }
    totalStock_ = saturated(total);
    isReady_ = true;
    return true;
}

bool MarketManager::initWithString(const std::string& text) {
    const auto value = parseJson(text);
    return value && initWithJson(*value);
}

bool MarketManager::isMarketVisible() const {
    // At the close time itself the market is already gone.
    return Clock::now() < closeTime_;
}

MarketStockModel* MarketManager::getItem(const std::string& id) const {
    const auto found =
        std::find_if(stocks_.begin(), stocks_.end(), [&id](const MarketStockModel* line) { return line->id() == id; });
    // The list keeps the line alive; a caller that needs it beyond the next renewal must retain
    // it.
    return found == stocks_.end() ? nullptr : found->get();
}

bool MarketManager::buyItem(const std::string& id) const {
    MarketStockModel* line = getItem(id);
    return line && line->buy();
}

bool MarketManager::sellItem(const std::string& id) const {
    MarketStockModel* line = getItem(id);
    return line && line->sell();
}

void MarketManager::getNewMarket(Callback callback) {
    NetworkManager::getInstance()->get(kRenewal, {}, [this, callback = std::move(callback)](NetworkResponse* reply) {
        // A refusal keeps the market open and its marker, and says why on the map.
        if (reply->succeeded()) {
            initWithJson(reply->data()["market"]);
        } else {
            MapJava::showMessage(reply->message());
        }
        // Runs after the new market has been read, so the callback can already use its lines.
        if (callback) callback(reply->succeeded(), reply->message());
    });
}

void MarketManager::clearMarket() {
    stocks_.clear();
    isReady_ = false;
    refreshTime_ = 0;
    closeTime_ = 0;
}

}  // namespace Quillmoor
