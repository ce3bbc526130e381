/*
 * Plays two accounts through the whole app and reads the achievement, activity and novice mission
 * managers directly. They are singletons that outlive a login, so what one account left there
 * could show up for the next. Both tests therefore read them at home, log out and read some of
 * them again.
 */
#include "app/AppTest.h"
#include "game/social/achievements/AchievementManager.h"
#include "game/social/activities/ActiveManager.h"
#include "game/social/missions/NoviceMissionManager.h"

namespace Testing {
namespace {

class AchievementFeedsTest : public AppTest {
protected:
    static std::string achievementIds() {
        // A missing list reads "none", which keeps it apart from an empty list.
        const ObjectVector* list = AchievementManager::getInstance()->achievements();
        return list ? idsOf(list->all<AchievementModel>()) : "none";
    }
};

TEST_F(AchievementFeedsTest, TheLaterDataBringsTheAchievementsAndALogoutForgetsThem) {
    const AchievementManager* achievements = AchievementManager::getInstance();
    playToHome();
    EXPECT_TRUE(achievements->isReady());
    EXPECT_EQ(achievementIds(), "1001 2001 3001");
    EXPECT_EQ(achievements->canAcceptReward(), 1);
    EXPECT_EQ(ActiveManager::getInstance()->activePoint(), 41);
    EXPECT_EQ(NoviceMissionManager::getInstance()->getCurrentMission(), nullptr);

    tapAndSettle("Button_Logout");
    EXPECT_FALSE(achievements->isReady());
    EXPECT_EQ(achievements->finishedAchievementCount(), 0);
    EXPECT_EQ(achievementIds(), "none");
}

TEST_F(AchievementFeedsTest, ANewAccountHasOnlyItsOwnMissionAndAchievements) {
    // The mission is put on the server before the launch, because the first account otherwise has
    // none and the null check after its logout would prove nothing. The new account then gets
    // 1001, not 1003.
    changeOnServer(R"({"novicemission": {"id": 1003, "targetNum": 3, "state": 1}})");
    playToHome();
    ASSERT_NE(NoviceMissionManager::getInstance()->getCurrentMission(), nullptr);

    tapAndSettle("Button_Logout");
    EXPECT_EQ(NoviceMissionManager::getInstance()->getCurrentMission(), nullptr);
    playANewAccount();
    ASSERT_TRUE(isShown("Home"));
    EXPECT_EQ(NoviceMissionManager::getInstance()->getCurrentMission()->id(), "1001");
    EXPECT_EQ(achievementIds(), "1001");
    EXPECT_EQ(ActiveManager::getInstance()->activePoint(), 0);
    EXPECT_FALSE(ActiveManager::getInstance()->getById("24")->isFinished());
}

}  // namespace
}  // namespace Testing
