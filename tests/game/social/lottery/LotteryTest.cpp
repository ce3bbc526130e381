/*
 * Tests the lottery: when a free draw waits, how the server's draw state is written to the rows,
 * and a full round of downloading and drawing from a script. The state sits on the shared lottery
 * rows, so rows are set first and the state is read afterwards. "draw" carries the lasting
 * counters and the next free time, while "login" carries the number of today's draws. The
 * manager's answer about free draws follows from those rows.
 */
#include "core/containers/ObjectVector.h"
#include "core/storage/UserPreferences.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ItemModel.h"
#include "game/social/lottery/LotteryManager.h"
#include "game/social/lottery/LotteryModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class LotteryTest : public GameTest {
protected:
    // Null for an id without a row; the helper below uses the result unchecked, so it must be
    // given an existing kind.
    static LotteryModel* kind(const std::string& id) { return findRow<LotteryModel>(id); }

    /// Total, single draws, today, first and the next free draw of the kind.
    static std::string countersOf(const std::string& id) {
        const LotteryModel* drawn = kind(id);
        return formatText("%d %d %d %d %d", drawn->totalNum(), drawn->danChouNum(), drawn->todayNum(), drawn->isFirst(),
                          drawn->nextFreeTime());
    }

    // Keeps the order of the list and writes an entry as "301001 x1", which makes missing or
    // reordered items visible.
    static std::string itemIds(const ObjectVector* items) {
        std::string ids;
        for (const ItemModel* item : items->all<ItemModel>())
            ids += (ids.empty() ? "" : " ") + formatText("%s x%d", item->itemId(), item->count());
        return ids;
    }
};

TEST_F(LotteryTest, AFreeDrawWaitsWhenAKindCanDrawForFreeByNow) {
    // Ten seconds on either side of the test's start time, so the free draw is clearly due or
    // clearly not.
    const std::string past = std::to_string(kStartTime - 10);
    const std::string future = std::to_string(kStartTime + 10);
    // One draw today uses up the "freetimes" of 1 in the second case; in the third, kind 20001
    // still offers a draw without having that field. A kind with "opentimes" 10 offers none even
    // when its time has passed. A "cd" of 0 does not count as a time long past: no free draw
    // waits.
    const struct {
        const char* rows;
        std::string state;
        bool waits;
    } cases[] = {
        {R"([{"id": 10001, "pid": 1, "freetimes": 1, "opentimes": 1}])", R"({"draw": {"10001": {"cd": )" + past + "}}}",
         true},
        {R"([{"id": 10001, "pid": 1, "freetimes": 1, "opentimes": 1}])",
         R"({"draw": {"10001": {"cd": )" + past + R"(}}, "login": {"draw": {"10001": 1}}})", false},
        {R"([{"id": 10001, "pid": 1, "freetimes": 1, "opentimes": 1}, {"id": 20001, "pid": 2, "opentimes": 1}])",
         R"({"draw": {"10001": {"cd": )" + past + R"(}, "20001": {"cd": )" + past +
             R"(}}, "login": {"draw": {"10001": 1}}})",
         true},
        {R"([{"id": 20001, "pid": 2, "opentimes": 10}])", R"({"draw": {"20001": {"cd": )" + past + "}}}", false},
        {R"([{"id": 20001, "pid": 2, "opentimes": 1}])", R"({"draw": {"20001": {"cd": )" + future + "}}}", false},
        {R"([{"id": 20001, "pid": 2, "opentimes": 1}])", R"({"draw": {"20001": {"cd": 0}}})", false},
        // Only the last of the three kinds has a row.
        {R"([{"id": 30001, "pid": 3, "opentimes": 1}])", R"({"draw": {"30001": {"cd": )" + past + "}}}", true},
        {"[]", "{}", false},
    };
    for (const auto& [rows, state, waits] : cases) {
        // The rows must be there before the state is read, because the state is stored on them.
        setRows<LotteryModel>(rows);
        LotteryModel::readDrawState(json(state));
        EXPECT_EQ(LotteryManager::getInstance()->hasFreeItem(), waits) << rows << state;
    }
}

TEST_F(LotteryTest, TheDrawStateSetsTheCountersOfTheKindsThatHaveARow) {
    // Kinds 30001 and 30002 name the same daily item but differ in pid, and 999999 is an id
    // without an item; both matter for the hot lists below.
    setRows<LotteryModel>(R"([{"id": 10001, "pid": 1}, {"id": 20001, "pid": 2},
        {"id": 30001, "pid": 3, "dailyhot": [301001, 999999, 301002], "weeklyhot": [302001]},
        {"id": 30002, "pid": 2, "dailyhot": [301001]}])");
    UserModel* user = signInAsAdvanced();
    // Draws today and lasting counters come from separate objects and either may be missing for a
    // kind. 77777 has no row and is ignored in both.
    user->initLottoryWithString(R"({"login": {"draw": {"10001": 4, "20001": 2, "77777": 1}},
        "draw": {"10001": {"cd": 50, "totalNum": 9, "num": 7, "first": 1}, "30001": {"totalNum": 2}, "77777": {"cd": 1}}})");
    // Total 9, single draws 7, today 4, first 1 and time 50. Kind 30001 was told just its total,
    // so the rest is 0.
    EXPECT_EQ(countersOf("10001"), "9 7 4 1 50");
    EXPECT_EQ(countersOf("30001"), "2 0 0 0 0");

    // Today's draws start again; the rest stays until it is told again, as the login told it for "20001".
    user->initLottoryWithString(R"({"login": {"draw": {"20001": 3}}})");
    // This message has no "draw" part, so 9, 7, 1 and 50 stay; today's 4 falls to 0 because the
    // new "login" part does not list the kind.
    EXPECT_EQ(countersOf("10001"), "9 7 0 1 50");
    EXPECT_EQ(countersOf("20001"), "3 3 3 1 1893456000");
    // Text that cannot be parsed must change nothing, not even today's draws.
    user->initLottoryWithString("not JSON");
    EXPECT_EQ(countersOf("20001"), "3 3 3 1 1893456000");

    // The unknown item is skipped and the order kept. Kind 30002 gets no hot items from the same
    // kind of list.
    EXPECT_EQ(itemIds(kind("30001")->dailyHots()), "301001 x1 301002 x1");
    EXPECT_EQ(itemIds(kind("30001")->weeklyHots()), "302001 x1");
    EXPECT_EQ(kind("30002")->dailyHots()->size(), 0);
}

TEST_F(LotteryTest, AScriptDownloadsTheStateAndDrawsUntilTheFreeDrawIsSpent) {
    signInAsAdvanced();
    downloadBelongings();
    // Kept as the base for the gold checks, which then do not depend on the sample player's
    // amount.
    const int gold = currentReputation(Reputation::kGold);
    // The functions, "kind" and "answer" are globals on purpose, since the later script calls use
    // them. "draw" hands the reply's data to the user, which updates the same rows that "counters"
    // reads.
    lua(R"(
        function noteAnswer(ok, message) answer = tostring(ok) .. ":" .. message end
        function draw(id)
            qm.NetworkManager:getInstance():get("draw/single", '{"id": ' .. id .. '}', function(reply)
                qm.UserManager:getInstance():user():initLottoryWithJson(reply:data())
            end)
        end
        kind = qm.DataManager_Lua:getLotteryModel("10001")
        function counters() return string.format("%d %d %d %d", kind:totalNum(), kind:danChouNum(), kind:todayNum(),
            kind:nextFreeTime()) end
        qm.LotteryManager:getInstance():downloadLotteryInfo(noteAnswer)
    )");
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return answer"), "true:");
    // Total, single draws, today and the next free time; that time has already passed, so a free
    // draw waits.
    EXPECT_EQ(lua<std::string>("return counters()"), "12 8 1 1772700000");
    EXPECT_TRUE(lua<bool>("return qm.LotteryManager:getInstance():hasFreeItem()"));
    // The download also leaves this value in the stored preferences.
    EXPECT_EQ(UserPreferences::getInstance()->getString("choujiang"), "5");

    // The free draw, then one that is paid for.
    lua("draw(10001)");
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return counters()"), formatText("13 9 2 %d", kStartTime + 600));
    EXPECT_FALSE(lua<bool>("return qm.LotteryManager:getInstance():hasFreeItem()"));
    EXPECT_EQ(currentReputation(Reputation::kGold), gold + 3000);
    lua("draw(10001)");
    awaitReplies();
    // The paid draw raises the total and the single draws but not today's count, and the waiting
    // time is left alone.
    EXPECT_EQ(lua<std::string>("return counters()"), formatText("14 10 2 %d", kStartTime + 600));
    // Checked on the server's side of the player: the 3000 won before, less 10000 for this draw.
    EXPECT_EQ(playerOnServer()["user"]["gold"].asInt(), gold + 3000 - 10000);
    EXPECT_EQ(ItemManager::getInstance()->getItemCount("301001"), 42);

    // A refused download passes the server's message to the script and leaves the counters as the
    // last draw set them.
    refuseNext("draw/info", 7, "busy");
    lua("qm.LotteryManager:getInstance():downloadLotteryInfo(noteAnswer)");
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return answer"), "false:busy");
    EXPECT_EQ(lua<std::string>("return counters()"), formatText("14 10 2 %d", kStartTime + 600));
}

}  // namespace
}  // namespace Testing
