/*
 * Fills the market singleton from JSON in a signed-in session, then taps the logout button and
 * checks that visibility, readiness, stocks and refresh time have all fallen back to false, empty
 * or zero.
 */
#include "app/AppTest.h"
#include "game/map/markets/MarketManager.h"

namespace Testing {
namespace {

class MarketFeedsTest : public AppTest {
protected:
    static MarketManager& market() { return *MarketManager::getInstance(); }
};

TEST_F(MarketFeedsTest, ALogoutClosesTheMarket) {
    playToHome();
    market().initWithJson(json(R"({"cd": 900, "goods": [{"id": 1, "price": 60, "number": 10}]})"));
    ASSERT_TRUE(market().isMarketVisible());

    tapAndSettle("Button_Logout");
    ASSERT_TRUE(isShown("Login"));
    EXPECT_FALSE(market().isMarketVisible());
    EXPECT_FALSE(market().isReady());
    EXPECT_TRUE(market().stocks().empty());
    EXPECT_EQ(market().refreshTime(), 0);
}

}  // namespace
}  // namespace Testing
