#include "app/AppTest.h"
#include "game/social/arena/ArenaUserList.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/friends/FriendModel.h"

namespace Testing {
namespace {

class ArenaFeedsTest : public AppTest {
protected:
    /// The arena shop as its screen reads it: each good's id, and "x" for one sold.
    static std::string arenaShop() {
        return lua<std::string>(R"(local told = {}
            for _, good in ipairs(qm.ArenaUserList:getInstance():goods()) do
                told[#told + 1] = good:id() .. (good:isSold() and "x" or "")
            end
            return table.concat(told, " "))");
    }

    static void downloadOwnBoss() {
        lua("qm.BossManager:getInstance():downLoadAll()");
        awaitReplies();
    }
};

TEST_F(ArenaFeedsTest, TheArenaShopComesWithTheLoginAndBelongsToItsAccount) {
    playToHome();
    EXPECT_EQ(arenaShop(), "1 2x 4");

    switchToANewAccount();
    EXPECT_EQ(arenaShop(), "");
    EXPECT_FALSE(ArenaUserList::getInstance()->validate());
}

TEST_F(ArenaFeedsTest, PushesTellWhoIsFightingTheBossAndHowTheFightEnded) {
    BossManager* bosses = BossManager::getInstance();
    playToHome();
    downloadOwnBoss();
    const BossModel* boss = bosses->getBossById("b1");
    ASSERT_NE(boss, nullptr);

    push(11, R"([{"id": "9001", "name": "蘆葦"}, "b1"])");
    EXPECT_EQ(boss->fightUser()->name(), "蘆葦");
    push(13, R"(["b1"])");
    EXPECT_EQ(boss->fightUser(), nullptr);
    push(10, R"([{"id": "9001"}, {"id": "b1", "bossId": "1", "hpPercent": 31, "isDead": false}])");
    EXPECT_EQ(boss->hpPercent(), 31);

    // The next account is not shown the boss of the last, neither before nor after it asks for its own.
    switchToANewAccount();
    EXPECT_EQ(bosses->getBossById("b1"), nullptr);
    EXPECT_EQ(bosses->getBossById(""), nullptr);
    server_.forgetArrivals();
    downloadOwnBoss();
    EXPECT_EQ(server_.requests("boss/all").size(), 1);
    EXPECT_EQ(bosses->getBossById("b1"), nullptr);
}

}  // namespace
}  // namespace Testing
