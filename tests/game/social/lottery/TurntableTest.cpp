/*
 * Tests the prize wheel and the time-bound lottery, calling both managers from C++ as well as from
 * Lua through the qm table. Each test feeds JSON or table rows into a singleton and reads it back,
 * often as one line of text that covers several fields at once. State carries over from step to
 * step inside a test, so the steps can't be reordered.
 */
#include "game/player/items/ItemManager.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/lottery/TimeBoundLotteryManager.h"
#include "game/social/lottery/TurnplateManager.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class TurntableTest : public GameTest {
protected:
    static TurnplateManager& turntable() { return *TurnplateManager::getInstance(); }
    static TimeBoundLotteryManager& event() { return *TimeBoundLotteryManager::getInstance(); }

    /// Score, rank and race of the player, then total, single draws and next free draw of kinds 1 and 2.
    static std::string standing() {
        // The counters live in the table rows and not in the manager, so rows 1 and 2 must exist
        // before this is called.
        std::string text = formatText("%d %d [%s]", event().score(), event().rank(), event().raceId());
        for (const char* id : {"1", "2"}) {
            const auto* kind = findRow<TimeBoundLotteryModel>(std::string{id});
            text += formatText(", %s: %d %d %d", id, kind->totalNum(), kind->danChouNum(), kind->nextFreeTime());
        }
        return text;
    }

    // Joins the counts with spaces in list order; an empty list gives an empty text.
    static std::string prizeCounts(const RewardList* prizes) {
        std::string counts;
        for (const BaseReward* prize : prizes->rewards())
            counts += (counts.empty() ? "" : " ") + std::to_string(prize->count());
        return counts;
    }
};

// Prizes are appended, and the last number of an entry is its count: [1, 3, 500] and [2, 301001,
// 2] read as "500 2".
TEST_F(TurntableTest, PrizesAddUpFromTheFirstTurnAndTheLevelsComeInTheirOrder) {
    // Before any state has been read, as a script may turn first.
    lua(R"(qm.TurnplateManager:getInstance():addReward('[[1, 3, 500], [2, 301001, 2]]'))");
    EXPECT_EQ(prizeCounts(turntable().rewards()), "500 2");

    // A null value and unreadable text must both leave the collected prizes alone.
    EXPECT_FALSE(turntable().initWithJson(Json::Value{}));
    turntable().initWithString("not JSON");
    EXPECT_EQ(prizeCounts(turntable().rewards()), "500 2");
    // A good reading replaces the list, so 500 and 2 are gone; the prize added next gives "20 7".
    turntable().initWithString(R"({"round": 3, "diamondTurn": 2, "lastId": 12, "rewards": [[1, 4, 20]]})");
    turntable().addReward("[[1, 3, 7]]");
    EXPECT_EQ(lua<std::string>(R"(local t = qm.TurnplateManager:getInstance()
        return table.concat({t:round(), t:diamondsTurn(), t:lastId(), #t:rewards():rewards()}, " "))"),
              "3 2 12 2");
    EXPECT_EQ(prizeCounts(turntable().rewards()), "20 7");
    // An empty object is still a valid reading and resets everything. The last id is text, hence
    // "0" beside the plain zeros.
    turntable().initWithString("{}");
    EXPECT_EQ(std::tuple(turntable().round(), turntable().lastId(), turntable().rewards()->rewards().size()),
              std::tuple(0, "0", 0U));

    // The rows are given as 10, 2, 1 and must come back by number; sorting the ids as text would
    // give 1, 10, 2.
    setRows<TurnplateModel>(R"([{"id": 10, "reward3": [[1, 3, 9]]}, {"id": 2}, {"id": 1, "reward1": [[1, 4, 5]]}])");
    const auto levels = turntable().getAllConfigs();
    EXPECT_EQ(idsOf(levels), "1 2 10");
    // A level has five prize lists even if its row fills one, so reward3 stays at index 2.
    ASSERT_EQ(levels[2]->rewards().size(), 5U);
    EXPECT_EQ(prizeCounts(levels[2]->rewards()[2]), "9");
    EXPECT_EQ(prizeCounts(levels[0]->rewards()[0]), "5");
    EXPECT_EQ(lua<int>("return #qm.TurnplateManager:getInstance():getAllConfigs()[3]:rewards()"), 5);
}

TEST_F(TurntableTest, TicketsAreTheItemsOfThePlayerAndOnlyThoseThatItHasAreSpent) {
    signInAsAdvanced();
    EXPECT_EQ(turntable().ticketNum(), 0);
    // Spending without a ticket must leave the count at zero, not at -1.
    turntable().subOneTicket();
    EXPECT_EQ(ItemManager::getInstance()->getItemCount(TurnplateManager::kTicketItemId), 0);

    downloadBelongings();
    EXPECT_EQ(lua<int>("return qm.TurnplateManager:getInstance():ticketNum()"), 3);
    lua("qm.TurnplateManager:getInstance():subOneTicket()");
    EXPECT_EQ(turntable().ticketNum(), 2);
    EXPECT_EQ(turntable().ticketTurn(), 2);
}

TEST_F(TurntableTest, TheEventStandingReplacesTheLastAndTheRankingIsHandedOverAsText) {
    setRows<TimeBoundLotteryModel>(
        R"([{"id": 1, "integration": 10, "opentimes": 1, "cost": [[2, 1, 4, 200]]}, {"id": 2, "integration": 110}])");
    // Kind 7 is reported but has no row, so it is passed over; kind 2 has a row but no report and
    // reads as zeros.
    EXPECT_TRUE(lua<bool>("return qm.TimeBoundLotteryManager:getInstance():initWithString(...)", {R"({
        "lottery": {"score": 120, "rank": 4, "rewardPetId": 1010,
                    "report": {"1": {"cd": 90, "num": 3, "totalNum": 5}, "7": {"cd": 1}}},
        "rank": [{"name": "夜行者", "score": 200}]})"}));
    EXPECT_EQ(standing(), "120 4 [1010], 1: 5 3 90, 2: 0 0 0");
    EXPECT_EQ(JsonView{json(event().rankList())}[0]["name"].text(), "夜行者");
    EXPECT_EQ(findRow<TimeBoundLotteryModel>("1")->score(), 10);

    // Text that can't be parsed must not touch the standing already held.
    EXPECT_FALSE(event().initWithString("{broken"));
    EXPECT_EQ(standing(), "120 4 [1010], 1: 5 3 90, 2: 0 0 0");

    // A new standing starts from nothing, the kinds' counters included.
    EXPECT_TRUE(event().initWithJson(json(R"({"rank": []})")));
    EXPECT_EQ(standing(), "0 0 [], 1: 0 0 0, 2: 0 0 0");
    // The ranking is kept as styled JSON text, so an empty one is a written "[]"; after clearData
    // it is "".
    EXPECT_EQ(event().rankList(), styledJson(json("[]")));
    event().set_rankList("[1]");
    event().clearData();
    EXPECT_EQ(std::tuple(event().endTime(), event().rankList()), std::tuple(0, ""));
}

}  // namespace
}  // namespace Testing
