#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class MarketItemModel;

/// One line of the open market: the goods at today's price, and what the player holds of them. Trades are kept on
/// the device alone; the server hears nothing of them. Times are the device's clock, in seconds.
class MarketStockModel : public Record<MarketStockModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Null when the goods have no row; such a line cannot be traded.
    MarketItemModel* item() const { return item_; }
    /// Per unit, buying and selling alike.
    int price() const { return price_; }
    void set_price(int price) { price_ = price; }
    /// Units held.
    int stock() const { return stock_; }
    int nextBuyTime() const { return nextBuyTime_; }
    int nextSellTime() const { return nextSellTime_; }
    /// The average paid per unit held.
    int cost() const { return cost_; }
    int trend() const { return trend_; }

    /// The player can pay for a lot.
    bool isMoneyEnough() const;
    bool isBuyTimeReady() const;
    /// A lot more still fits into what the player's VIP level lets the market hold.
    bool isVolumeEnough() const;
    bool checkBuy() const;
    /// Buys one lot; false, with nothing changed, when `checkBuy` fails.
    bool buy();
    bool checkSell() const;
    /// Sells one lot; false, with nothing changed, when `checkSell` fails.
    bool sell();

private:
    int price_ = 0;
    int stock_ = 0;
    int nextBuyTime_ = 0;
    int nextSellTime_ = 0;
    int cost_ = 0;
    int trend_ = 0;
    Retained<MarketItemModel> item_;
};

}  // namespace Quillmoor
