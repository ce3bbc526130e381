/*
 * Follows the map manager through login, logout and the ways of leaving the map. It is one
 * instance shared by all accounts: the player's record fills it, replies update it, and a logout
 * must clear what belonged to the account. Opening and closing the map goes through Java calls,
 * which the fixture records and the tests count. Several tests first set values that differ from
 * the expected ones, so that a figure nobody touched can't pass.
 */
#include "app/AppController.h"
#include "app/AppTest.h"
#include "core/containers/ObjectVector.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapData.h"
#include "game/map/tables/AirPortModel.h"

namespace Testing {
namespace {

class MapFeedsTest : public AppTest {
protected:
    static MapManager& map() { return *MapManager::getInstance(); }
};

TEST_F(MapFeedsTest, TheLoginPlacesThePlayerAndFillsTheMapsFigures) {
    // Changed before the login, whose record brings it: "cd" becomes the virtual time left and
    // "gold" the last cost.
    changeOnServer(R"({"travel": {"cd": 1772709600, "gold": 350}})");
    playToHome();

    const MapManager::Location here = map().physicalPos();
    EXPECT_EQ(std::pair(here.latitude, here.longitude), std::pair(25.033, 121.5654));
    const MapManager::Location there = map().virtualPos();
    EXPECT_EQ(std::pair(there.latitude, there.longitude), std::pair(24.26, 120.62));
    // Game time passes on the way home, hence the margin of a minute.
    EXPECT_NEAR(map().virtualTimeLeft(), 1772709600 - kStartTime, 60);
    EXPECT_EQ(map().lastCost(), 350);
    EXPECT_EQ(map().energyMax(), 80);
    EXPECT_EQ(map().energyCount(), 56);
    ASSERT_NE(map().airPort(), nullptr);
    EXPECT_EQ(map().airPort()->name(), "蘆灣機場");
    EXPECT_EQ(map().workFightNumber(), 2);
    EXPECT_EQ(map().sdkKey(), "qm-map-sample-key");
    EXPECT_EQ(map().daoguanForPet("p2"), "d1");
    // An empty answer from daoguanForPet does not tell an unknown pet from an idle one. p1 is
    // known but guards nothing, so both checks are needed.
    EXPECT_TRUE(map().petsForDaoGuan().contains("p1"));
    EXPECT_EQ(map().daoguanForPet("p1"), "");
    // The server does not say, so the setting does.
    EXPECT_EQ(map().energyCDTimeMax(), 300);
}

TEST_F(MapFeedsTest, ALogoutForgetsTheMapsPlacesAndTheNextAccountBringsItsOwn) {
    playToHome();
    // Gives the logout a favorite place, a mode and a guiding flag to clear.
    map().loadFavoritePlaces(json(R"([{"poiname": "湖邊"}])"));
    map().set_mode(MapManager::Mode::Virtual);
    map().set_isGuiding(true);

    tapAndSettle("Button_Logout");
    ASSERT_TRUE(isShown("Login"));
    EXPECT_EQ(map().mode(), MapManager::Mode::Physical);
    EXPECT_EQ(map().favoritePlaces()->size(), 0);
    EXPECT_EQ(map().airPort(), nullptr);
    EXPECT_FALSE(map().isGuiding());
    // The physical position outlives the logout, unlike the rest.
    EXPECT_EQ(map().physicalPos().latitude, 25.033);

    playANewAccount();
    // The first account had 56, so 60 can't be left over from it.
    EXPECT_EQ(map().energyCount(), 60);
    EXPECT_EQ(map().airPort(), nullptr);
    EXPECT_EQ(map().workFightNumber(), 0);
    // No journey is under way; 0 would not say that.
    EXPECT_EQ(map().virtualTimeLeft(), -1);
    EXPECT_FALSE(map().petsForDaoGuan().contains("p2"));
    EXPECT_EQ(map().daoguanForPet("p1"), "");
}

TEST_F(MapFeedsTest, TheMapIsLeftForHomeOrAMomentBeforeALogout) {
    playToHome();
    map().enterLBS();
    EXPECT_FALSE(AppController::getInstance()->isTavinVisible());
    EXPECT_EQ(java_.callsTo("enterMap").size(), 1U);
    AppController::getInstance()->returnToHome();
    EXPECT_FALSE(map().isOnMap());
    EXPECT_TRUE(AppController::getInstance()->isTavinVisible());
    EXPECT_TRUE(isShown("Home"));
    EXPECT_EQ(java_.callsTo("exitMapForHome").size(), 1U);

    map().enterLBS();
    // The return home already made one exitMapForHome, which would spoil the count below.
    java_.forgetCalls();
    AppController::getInstance()->logout();
    EXPECT_FALSE(map().isOnMap());
    EXPECT_EQ(java_.callsTo("exitMapForHome").size(), 1U);
    // No frame has run since the logout, so the map is closed but the login screen comes only
    // within the next half second.
    EXPECT_FALSE(isShown("Login")) << "The map closes first";
    runFor(0.5);
    EXPECT_TRUE(isShown("Login"));
}

TEST_F(MapFeedsTest, AnErrorLeavesTheMapAndLogsOutAtOnce) {
    playToHome();
    map().enterLBS();
    java_.forgetCalls();
    AppController::getInstance()->logoutAfterError();
    EXPECT_FALSE(map().isOnMap());
    EXPECT_EQ(java_.callsTo("exitMapForHome").size(), 1U);
    // Unlike a plain logout, this one shows the login screen within the call itself.
    EXPECT_TRUE(isShown("Login")) << "Nothing is left to wait for";
}

TEST_F(MapFeedsTest, ALongAbsenceLeavesTheMapAtOnceAndLogsOutAMomentLater) {
    playToHome();
    map().enterLBS();
    java_.forgetCalls();
    Application::getInstance()->setInBackground(true);
    // The clock moves while the app is in the background. The map is left as soon as it returns,
    // before any frame, but the logout takes the same short delay as a plain one.
    time_.advance(std::chrono::minutes{31});
    Application::getInstance()->setInBackground(false);
    EXPECT_FALSE(map().isOnMap());
    EXPECT_EQ(java_.callsTo("exitMapForHome").size(), 1U);
    EXPECT_FALSE(isShown("Login"));
    playFor(0.6);
    EXPECT_TRUE(isShown("Login"));
}

TEST_F(MapFeedsTest, EnergyIsBoughtOverTheMap) {
    playToHome();
    map().enterLBS();
    MapData::getInstance()->buyEnergy();
    settle();
    // Buying uses another exit than going home does, and the panel opens over it.
    EXPECT_EQ(java_.callsTo("exitMapForMark").size(), 1U);
    EXPECT_TRUE(AppController::getInstance()->isTavinVisible());
    EXPECT_EQ(argumentsOfPanel("gui.ui.buy.QuickBuy"), "3");
}

TEST_F(MapFeedsTest, ARecordThatSaysNothingOfTheMapGivesItsDefaults) {
    // Two values with opposite fates: the key survives a null in the record, while the guard
    // "gone" vanishes because the record's pets replace the whole list.
    map().set_sdkKey("kept");
    map().setDaoguanForPet("gone", "d9");
    // Parts are missing or of the wrong type on purpose. A latitude without a longitude gives 23.5
    // and 0, and an airport that is a number gives none. The pet id 5 becomes the text "5", but
    // the number 301 as its "daoguan" counts as nothing.
    UserModel::createWithJson(json(R"({"user": {"id": "9", "lastPosition": {"lat": 23.5}, "airport": 77},
        "petList": [{"id": 5, "daoguan": 301}, {"id": "p7", "daoguan": "d7"}], "amapkey": null})"));
    EXPECT_EQ(map().physicalPos().latitude, 23.5);
    EXPECT_EQ(map().physicalPos().longitude, 0);
    EXPECT_EQ(map().virtualPos().latitude, 0);
    EXPECT_EQ(map().virtualTimeLeft(), -1);
    EXPECT_EQ(map().energyMax(), 60);
    EXPECT_EQ(map().energyCount(), 0);
    EXPECT_EQ(map().airPort(), nullptr);
    EXPECT_EQ(map().sdkKey(), "kept");
    EXPECT_EQ(map().petsForDaoGuan(), (MapManager::DojoGuards{{"5", ""}, {"p7", "d7"}}));
}

TEST_F(MapFeedsTest, AReplySaysHowManyScansAreLeftAndWhenTheNextComes) {
    map().set_energyCount(3);
    map().set_energyCDLeft(50);
    applyEvents(R"([{"eventType": 23, "params": {"capacity": 7, "capacityCD": {"lct": 120}}}])");
    EXPECT_EQ(std::pair(map().energyCount(), map().energyCDLeft()), std::pair(7, 120));
    // Empty parameters set both figures to 0 instead of leaving 7 and 120.
    applyEvents(R"([{"eventType": 23, "params": {}}])");
    EXPECT_EQ(std::pair(map().energyCount(), map().energyCDLeft()), std::pair(0, 0));
}

TEST_F(MapFeedsTest, TheEnergyPeriodIsTheServersWhenItSaysOne) {
    struct Case {
        const char* story;
        const char* reply;
        int seconds;
    };
    // A period of 0 is an answer and must be kept, while a missing one means the setting's 300.
    // The order matters: the last case would show a 0 left over from the one before.
    const Case cases[] = {
        {"a period", R"({"cd": 240})", 240},
        {"a period of none", R"({"cd": 0})", 0},
        {"nothing", R"({})", 300},
    };
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        answerNext("user/energyCD", c.reply);
        logIn("advanced");
        tapAndSettle(kStart);
        EXPECT_EQ(map().energyCDTimeMax(), c.seconds);
        tapAndSettle("Button_Logout");
    }
}

TEST_F(MapFeedsTest, ARefusedEnergyPeriodLeavesTheSettingWhateverItCarries) {
    Reply refusal = Reply::refusal(1, "later");
    // The refusal carries a period of its own, so reading the data without looking at the result
    // would give 5.
    refusal.game["data"] = json(R"({"cd": 5})");
    server_.answerNext("user/energyCD", refusal);
    playToHome();
    EXPECT_EQ(map().energyCDTimeMax(), 300);
}

}  // namespace
}  // namespace Testing
