#include "app/AppTest.h"

namespace Testing {
namespace {

class DailyFeedsTest : public AppTest {
protected:
    /// What the daily screens read: VIP points, a reward taken, a product bought, a counter, an ocean group's
    /// challenges, today's mountain challenges, two best ratings and the second day's gift.
    static std::string dailyState() {
        return lua<std::string>(R"(
            local vip = qm.VipManager:getInstance()
            local counts = qm.CountStatisticsManager:getInstance()
            local daily = qm.DailyActivityManager:getInstance()
            return table.concat({vip:vipPoint(), tostring(vip:isVipRewardReceived(1)), vip:getAllGoods()[1]:firstBuy(),
                                 counts:buyGoldCount(), counts:getOceanCount(1), daily:mountainFightCount(),
                                 daily:getOceanById("1"):star(), daily:getMountainById("1"):star(),
                                 qm.DataManager_Lua:getSevenDayModel("2"):state()}, " "))");
    }
};

TEST_F(DailyFeedsTest, OneLoginFillsTheDailyStateAndTheNextAccountFindsNoneOfIt) {
    playToHome();
    EXPECT_EQ(dailyState(), "1200 true 1 2 1 1 3 1 2");

    applyEvents(R"([{"eventType": 30, "params": {"login": {"mountainsEnergy": 3, "vipbuy": {"gold": 5}}}}])");
    EXPECT_EQ(lua<int>("return qm.DailyActivityManager:getInstance():mountainFightCount()"), 3);
    EXPECT_EQ(lua<int>("return qm.CountStatisticsManager:getInstance():buyGoldCount()"), 5);

    switchToANewAccount();
    EXPECT_EQ(dailyState(), "0 false 0 0 0 0 0 0 1");
}

}  // namespace
}  // namespace Testing
