#pragma once

#include <atomic>
#include <functional>

#include "core/records/BasicModel.h"

namespace Quillmoor {

class MarketStockModel;

/// The one market open on the map, with its lines. Its times are the device's clock, in seconds, and 0 while no
/// market is open. The Java map asks for the close time on its own thread.
class MarketManager : public Object, public Singleton<MarketManager> {
public:
    /// Runs after a renewal, whatever the server answered; `succeeded` is false when it refused.
    using Callback = std::function<void(bool succeeded, const std::string& message)>;

    bool init();

    /// Reads a market object of the server's; null leaves the market closed.
    bool initWithJson(const Json::Value& value);
    /// False, with nothing changed, when the text is not JSON.
    bool initWithString(const std::string& text);

    /// Until the close time.
    bool isMarketVisible() const;
    /// Null when no line has the id.
    MarketStockModel* getItem(const std::string& id) const;
    /// A lot of the line; false when there is no such line or it cannot be traded now.
    bool buyItem(const std::string& id) const;
    bool sellItem(const std::string& id) const;

    /// Asks the server for a market in place of this one. A refusal keeps this one.
    void getNewMarket(Callback callback);
    /// Closes the market.
    void clearMarket();

    /// A copy.
    RetainedVector<MarketStockModel> stocks() const { return stocks_; }
    int refreshTime() const { return refreshTime_; }
    void set_refreshTime(int time) { refreshTime_ = time; }
    int closeTime() const { return closeTime_; }
    void set_closeTime(int time) { closeTime_ = time; }
    int provinceId() const { return provinceId_; }
    void set_provinceId(int id) { provinceId_ = id; }
    /// The name of the place that holds the market.
    const std::string& poiName() const { return poiName_; }
    void set_poiName(std::string name) { poiName_ = std::move(name); }
    /// Units held over all lines.
    int totalStock() const { return totalStock_; }
    void set_totalStock(int total) { totalStock_ = total; }
    /// A market object has been read.
    bool isReady() const { return isReady_; }
    void set_isReady(bool ready) { isReady_ = ready; }

private:
    RetainedVector<MarketStockModel> stocks_;
    std::atomic<int> refreshTime_ = 0;
    std::atomic<int> closeTime_ = 0;
    int provinceId_ = 0;
    std::string poiName_;
    int totalStock_ = 0;
    bool isReady_ = false;
};

}  // namespace Quillmoor
