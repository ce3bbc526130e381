/*
 * Tests the player's contacts, the download of friends who can help, and the flower and friend
 * event tables. Contacts pass through the user manager, which keeps lists by channel and writes
 * the persisted ones to a database; the tests also query that database directly to compare both
 * sides. Contacts belong to the account signed in, so a sign-in comes before contacts are added.
 */
#include "game/pets/PetModel.h"
#include "game/player/UserManager.h"
#include "game/social/friends/FriendDBHelper.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/friends/FriendTables.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

class FriendsTest : public GameTest {
protected:
    static UserManager& users() { return *UserManager::getInstance(); }

    // The contacts share a name and level and differ by id, time and channel. The apostrophe in
    // the name is deliberate: it would break an SQL statement that was put together from plain
    // text.
    static FriendModel* contact(const std::string& id, int sessionTime, ChatType type = ChatType::Private) {
        FriendModel* made = FriendModel::createContact(json(R"({"name": "O'Reed", "level": 5})"), type);
        made->set_id(id);
        made->set_sessionTime(sessionTime);
        return made;
    }

    // Reads the database past the manager. A limit of 0 means no limit, and rows come with the
    // oldest session time first, the reverse of the manager's lists.
    static std::string storedIds(int limit = 0) { return idsOf(FriendDBHelper{}.queryAll(limit)); }
};

// A friend made from JSON becomes a contact without ever being a table row, which is why the
// lookup of friend model "7" must find nothing.
TEST_F(FriendsTest, AScriptReadsAFriendAndKeepsItAsAContact) {
    const UserModel* user = signInAsAdvanced();
    // Coordinates are cut towards zero, so 116.9 becomes 116 and -39.9 becomes -39, not -40. The
    // owner is not in the JSON; it is the id of the signed-in user.
    EXPECT_EQ(lua<std::string>(R"(
        local users = qm.UserManager:getInstance()
        local met = qm.FriendModel:createWithString([[{"id": 7, "name": "Reed", "vip": 2, "isflower": 1, "invited": true,
            "city": "A", "lastPosition": {"lng": 116.9, "lat": -39.9, "pid": 3, "time": 50, "city": "B"}}]])
        met:set_chatType(2)
        assert(users:updateFriend(met, true) and met:invited() and not qm.DataManager_Lua:getFriendModel("7"))
        local f = users:getFriendList(2)[1]
        return table.concat({f:id(), f:vip(), f:isFlower(), f:city(), f:lng(), f:lat(), f:pid(), f:lasttime(),
                             f:lastcity(), f:owner()}, " "))"),
              "7 2 1 A 116 -39 3 50 B " + user->id());
}

TEST_F(FriendsTest, ContactsAreListedByChannelAndOnlyThePersistedOnesAreStored) {
    const UserModel* user = signInAsAdvanced();
    EXPECT_TRUE(users().addFriend(contact("a", 20)));
    // A known id is refused and its data dropped: "a" keeps time 20, so it still comes after "b"
    // with 30 below.
    EXPECT_FALSE(users().addFriend(contact("a", 99)));
    // Updating an unknown id adds it, and the second argument decides whether it is stored.
    EXPECT_TRUE(users().updateFriend(contact("b", 30), true));
    EXPECT_TRUE(users().updateFriend(contact("w", 40, ChatType::World), false));
    // The player's own id is accepted without being listed, while an empty id is refused outright.
    EXPECT_TRUE(users().updateFriend(contact(user->id(), 50), false));
    EXPECT_FALSE(users().updateFriend(contact("", 60), true));
    EXPECT_EQ(idsOf(users().getFriendList(ChatType::Private)), "b a");
    EXPECT_EQ(idsOf(users().getFriendList(ChatType::World)), "w");
    EXPECT_EQ(storedIds(), "a b");

    // The new time reaches both the list and the database: "a" at 35 now leads the list, and "b"
    // at 30 is the oldest stored row.
    users().updateSessionTime("a", 35);
    EXPECT_EQ(idsOf(users().getFriendList(ChatType::Private)), "a b");
    EXPECT_EQ(storedIds(1), "b");

    FriendModel* seenInTheWorld = contact("b", 70, ChatType::World);
    seenInTheWorld->set_name("Rush");
    // Equality holds despite another name, time and channel, but a different level breaks it.
    EXPECT_TRUE(*seenInTheWorld == *users().getFriend("b"));
    seenInTheWorld->set_level(6);
    EXPECT_FALSE(*seenInTheWorld == *users().getFriend("b"));
    // "b" stays in the private list although its update names the world channel. "w" moves there
    // from the world list with its private, stored update. The times are now 70, 35 and 10.
    users().updateFriend(seenInTheWorld, true);
    users().updateFriend(contact("w", 10), true);
    EXPECT_EQ(idsOf(users().getFriendList(ChatType::Private)), "b a w");
    EXPECT_EQ(storedIds(), "w a b");
    // Finding the new name together with level 6 shows that the update overwrote the stored row.
    EXPECT_EQ(idsOf(FriendDBHelper{}.queryByCondition("name = ? and level = 6", {"Rush"}, 0)), "b");

    // Values are bound to the "?" marks, so the apostrophe needs no escaping. This removes "a" and
    // "w"; "b" is called Rush by now.
    EXPECT_TRUE(FriendDBHelper{}.remove("name = ?", {"O'Reed"}));
    EXPECT_EQ(storedIds(), "b");
}

// Two accounts hold a contact with the same id, and neither may see or change the other's.
TEST_F(FriendsTest, EachAccountHasItsOwnContacts) {
    signInAsAdvanced();
    users().addFriend(contact("a", 20));
    users().addFriend(contact("b", 30));

    signInAsNew();
    EXPECT_EQ(users().getFriend("a"), nullptr);
    users().updateFriend(contact("a", 80), true);
    // Had this written to the first account's row, "a" with 90 would lead "b" with 30 after the
    // return below.
    users().updateSessionTime("a", 90);

    signInAsAdvanced();
    ASSERT_EQ(idsOf(users().getFriendList(ChatType::Private)), "b a");
    // The name with its apostrophe and the level must come through storage unchanged.
    EXPECT_EQ(users().getFriend("a")->name(), "O'Reed");
    EXPECT_EQ(users().getFriend("a")->level(), 5);
}

TEST_F(FriendsTest, OnlyFriendsWithAPetOfferHelp) {
    signInAsAdvanced();
    // The callback writes to a local variable by reference, so the replies must be awaited before
    // the function returns. If it is not called, "no answer" remains and the checks fail.
    const auto download = [] {
        std::string answer = "no answer";
        FriendManager::getInstance()->downloadHelpInfo(
            {}, [&](const auto& helpers, const std::string& message) { answer = idsOf(helpers) + "|" + message; });
        awaitReplies();
        return answer;
    };
    EXPECT_THAT(download(), ::testing::StartsWith("9001 9002 9003|"));

    // A null entry and a friend without "bestPet" are both dropped, and "b" remains. The prepared
    // answer replaces the server's usual one for the next request.
    answerNext("friend/help", R"({"friendList": [null, {"id": "a"}, {"id": "b", "bestPet": {"pid": "1001"}}]})");
    EXPECT_THAT(download(), ::testing::StartsWith("b|"));

    // On a refusal the callback still runs, with an empty list and the server's message.
    refuseNext("friend/help", 7, "busy");
    EXPECT_EQ(download(), "|busy");
    EXPECT_TRUE(hasLogged("用户数据下载失败"));
}

TEST_F(FriendsTest, ScriptsReadFlowersAndFriendEvents) {
    // One row has empty lists and the other lacks them; both must read as zeros without an icon.
    addRows<SendFlowerModel>(R"([{"id": 8, "cost": [], "reword": []}, {"id": 9}])");
    const auto describe = [](int id) {
        return lua<std::string>(R"(local row = qm.DataManager_Lua:getSendFlowerModel(...)
            return table.concat({row:flower(), row:cost(), row:energy(), row:icon() and "icon" or "none"}, " "))",
                                {id});
    };
    EXPECT_EQ(describe(2), "9 20 10 icon");
    EXPECT_EQ(describe(8), "0 0 0 none");
    EXPECT_EQ(describe(9), "0 0 0 none");

    // The pattern joins the name, a limit beginning with 5 and the icon's path, and leaves open
    // what precedes the path.
    EXPECT_THAT(lua<std::string>(R"(local row = qm.DataManager_Lua:getFriendEventModel(1)
                                    return row:name() .. row:limit() .. row:icon())"),
                ::testing::MatchesRegex("澆花5.*other/friends/event/icon/water.png"));
}

}  // namespace
}  // namespace Testing
