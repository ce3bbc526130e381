/*
 * Checks that signing in fills the mission shop and that a logout empties the mission singleton,
 * so that neither the shop's offer nor a finish event reaches the next account.
 */
#include "app/AppTest.h"
#include "game/map/missions/LBSMissionManager.h"

namespace Testing {
namespace {

class MissionFeedsTest : public AppTest {
protected:
    static LBSMissionManager& missions() { return *LBSMissionManager::getInstance(); }

    /// Each offer's id, with "*" when it is sold.
    static std::string offer() {
        std::string text;
        for (const MissionGoodsModel* goods : missions().missionGoods())
            text += (text.empty() ? "" : " ") + goods->id() + (goods->isSold() ? "*" : "");
        return text;
    }
};

TEST_F(MissionFeedsTest, TheLoadingRunFillsTheMissionShopAndALogoutForgetsTheMissions) {
    playToHome();
    EXPECT_EQ(offer(), "301 302* 303");
    // Without a mission added and finished here, the zero count and the empty pop after the logout
    // would prove nothing.
    missions().addMissionWithString(R"({"id": 5001, "count": 3, "num": 1})");
    missions().finishMission("5001");

    tapAndSettle("Button_Logout");
    ASSERT_TRUE(isShown("Login"));
    EXPECT_EQ(offer(), "");
    EXPECT_EQ(missions().totalMissionCount(), 0);
    EXPECT_EQ(missions().popMissionFinishEvent(), "");

    playANewAccount();
    EXPECT_EQ(offer(), "");
}

}  // namespace
}  // namespace Testing
