/*
 * Checks that the login fills the draws and shops, and that nothing of them reaches the next
 * account. A single Lua chunk gathers all the figures into one line of text, which is compared
 * after the login, after the logout and after a second account's login.
 */
#include "app/AppTest.h"

namespace Testing {
namespace {

class LotteryFeedsTest : public AppTest {
protected:
    static constexpr std::time_t kDay = 24 * 3600;

    /// The draws, the turntable, the two shops and the event draw, as the scripts read them.
    static std::string drawsAndShops() {
        // A sold item gets a star after its id, as in "[101 102* 103]", and an empty shop reads
        // "[]".
        return lua<std::string>(R"(
            local function offer(goods)
                local ids = {}
                for _, row in ipairs(goods) do ids[#ids + 1] = row:id() .. (row:isSold() and "*" or "") end
                return "[" .. table.concat(ids, " ") .. "]"
            end
            local kind = qm.DataManager_Lua:getLotteryModel("10001")
            local turntable = qm.TurnplateManager:getInstance()
            local event = qm.TimeBoundLotteryManager:getInstance()
            return table.concat({
                kind:totalNum(), kind:danChouNum(), kind:todayNum(), kind:nextFreeTime(),
                tostring(qm.LotteryManager:getInstance():hasFreeItem()),
                turntable:ticketTurn(), #turntable:rewards():rewards(),
                offer(qm.QiangGouManager:getInstance():items()), offer(qm.TrialManager:getInstance():trialGoods()),
                event:score(), event:rank(), "[" .. event:raceId() .. "]",
                qm.DataManager_Lua:getTimeBoundLotteryModel("1"):danChouNum()}, " "))");
    }
};

TEST_F(LotteryFeedsTest, TheLoginFillsTheDrawsAndShopsAndTheNextAccountFindsNoneOfThem) {
    // The server's clock is ten days ahead of the phone's.
    server_.setTime(kStartTime + 10 * kDay);
    playToHome();
    EXPECT_EQ(drawsAndShops(), "12 8 1 1772700000 true 2 0 [101 102* 103] [201 202* 203] 120 4 [1010] 3");
    EXPECT_EQ(preferences().getString("choujiang"), "15");
    // The turntable had no rewards yet, so one is added; otherwise its 0 after the logout would
    // prove nothing.
    lua(R"(qm.LotteryManager:getInstance():downloadLotteryInfo(function() end)
           qm.TurnplateManager:getInstance():addReward('[[1, 3, 500]]'))");
    awaitReplies();
    EXPECT_EQ(preferences().getString("choujiang"), "5");

    tapAndSettle("Button_Logout");
    EXPECT_EQ(drawsAndShops(), "0 0 0 0 false 0 0 [] [] 0 0 [] 0");

    playANewAccount();
    ASSERT_TRUE(isShown("Home"));
    // Checked again because the new account brings no such figures of its own, so any leftover
    // would show.
    EXPECT_EQ(drawsAndShops(), "0 0 0 0 false 0 0 [] [] 0 0 [] 0");
}

}  // namespace
}  // namespace Testing
