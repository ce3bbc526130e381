/*
 * Tests the player's own wish, the wishes of friends nearby and the lists of players already
 * answered. The manager reads JSON in one of two ways, chosen by a Reading value that it remembers
 * for later calls. Records change the own wish once there is one, and observers are told of each
 * change.
 */
#include "core/notifications/ObserverManager.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/wishes/WishManager.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class WishTest : public GameTest, public ObserverListener {
protected:
    static WishManager& wishes() { return *WishManager::getInstance(); }

    /// As a script sees it: the figures, the donation, then the blessings.
    static std::string ownWish() {
        // Expects a wish with a donation; without either, the script would fail on a nil value.
        // The donation always comes first, whatever its place among the records.
        return lua<std::string>(R"(
            local function told(r) return table.concat({r:friendInfo():id(), r:message(), r:cost(), r:time()}, " ") end
            local wish = qm.WishManager:getInstance():myWish()
            local parts = {table.concat({wish:word(), wish:blessCount(), wish:endTime(), wish:isFinish()}, " "),
                           told(wish:donateRecord())}
            for _, record in ipairs(wish:blessRecords()) do parts[#parts + 1] = told(record) end
            return table.concat(parts, ", "))");
    }
};

TEST_F(WishTest, BlessingsAddUpAndADonationReplacesTheLast) {
    int updates = 0;
    ObserverManager::addObserver("updateMyWish", this, [&] { ++updates; });
    // A record starts with its kind. Kind 2 is a blessing, with friend, message and time; kind 1
    // is a donation and has a cost before the time.
    const Json::Value blessing = json(R"({"finish": 0, "endTime": 80, "record": [2, {"id": "d"}, "luck", 40]})");
    // There is no wish yet, so the record is dropped and the observer hears nothing.
    wishes().addMyWishRecordJson(blessing);
    EXPECT_EQ(updates, 0);

    // The 1 selects the reading of the own wish. The records hold two donations, a and c, and the
    // later one stands; blessing b has no cost and reads as 0.
    EXPECT_TRUE(lua<bool>("return qm.WishManager:getInstance():initWithString(..., 1)", {R"({"wish": {
        "words": "please", "blessCount": 1, "endTime": 90,
        "records": [[1, {"id": "a"}, "first", 5, 10], [2, {"id": "b"}, "hope", 20], [1, {"id": "c"}, "second", 6, 30]]}})"}));
    EXPECT_EQ(ownWish(), "please 1 90 0, c second 6 30, b hope 0 20");

    wishes().addMyWishRecordJson(blessing);
    // The donation takes the place of c but does not raise the blessing count, which went from 1
    // to 2 with d. The finish flag and end time come from the latest record, so the end time falls
    // from 80 to 50.
    wishes().addMyWishRecordJson(json(R"({"finish": 1, "endTime": 50, "record": [1, {"id": "e"}, "yours", 7, 50]})"));
    EXPECT_EQ(ownWish(), "please 2 50 1, e yours 7 50, b hope 0 20, d luck 0 40");
    EXPECT_EQ(updates, 2);

    wishes().deleteWish();
    EXPECT_EQ(wishes().myWish(), nullptr);
}

TEST_F(WishTest, AScanBringsTheOwnWishEvenAfterAListOfFriends) {
    // A failed reading must not change the remembered type.
    EXPECT_FALSE(wishes().initWithString("[broken", WishManager::Reading::NearFriends));
    EXPECT_EQ(wishes().type(), WishManager::Reading::OwnWish);

    wishes().initWithString(R"([{"user": {"id": "a"}, "wish": null}])", WishManager::Reading::NearFriends);
    // Without a type this call uses the last one, NearFriends, and its entry joins the list
    // instead of replacing it.
    wishes().initWithJson(json(R"([{"wish": {"itemId": "2"}}])"));
    // Reads the own wish whatever type is remembered, and leaves the friends' list as it is.
    wishes().readOwnWish(json(R"({"wish": {"words": "mine"}})"));
    EXPECT_EQ(wishes().myWish()->word(), "mine");

    const auto near = wishes().friendWishList();
    ASSERT_EQ(near.size(), 2);
    // Either half of an entry may be absent: a null wish or no user gives a null pointer, and the
    // entry is still kept.
    EXPECT_EQ(near[0]->friendInfo()->id(), "a");
    EXPECT_EQ(near[0]->wishInfo(), nullptr);
    EXPECT_EQ(near[1]->friendInfo(), nullptr);
    EXPECT_EQ(lua<std::string>(R"(local kind = qm.DataManager_Lua:getWishConfigModel((...):wishInfo():itemId())
                                  return kind:goodName() .. kind:good():rewards()[1]:count())",
                               {near[1].get()}),
              "一把鑽石30");
    EXPECT_EQ(lua<int>("return #qm.WishManager:getInstance():getAllMyWishModel()"), 2);
}

TEST_F(WishTest, EachLoginAndEachNewDayReplacesWhoHasBeenAnswered) {
    signInAsAdvanced(R"({"login": {"wishBless": ["a"], "wishBestow": ["b"]}})");
    signInAsAdvanced();
    wishes().pushBlessPlayerId("a");
    wishes().pushBestowPlayerId("c");
    EXPECT_EQ(wishes().blessPlayerCount(), 2);
    EXPECT_THAT(wishes().wishBestow(), ElementsAre("b", "c"));
    EXPECT_TRUE(wishes().isHaveBlessPlayerId("a") && wishes().isHaveBestowPlayerId("b"));
    // The two lists are separate: having blessed a says nothing about having given to a.
    EXPECT_FALSE(wishes().isHaveBlessPlayerId("b") || wishes().isHaveBestowPlayerId("a"));

    // Event 30 brings new login lists. It names no wishBestow, so that list becomes empty instead
    // of keeping b and c.
    applyEvents(R"([{"eventType": 30, "params": {"login": {"wishBless": ["z"]}}}])");
    EXPECT_THAT(wishes().wishBless(), ElementsAre("z"));
    EXPECT_TRUE(wishes().wishBestow().empty());
}

}  // namespace
}  // namespace Testing
