/*
 * Runs the app through whole sessions: absence, socket loss, a login elsewhere, logouts, a second
 * account and the ways between login and home. Most tests start from playToHome, disturb the
 * session through the app, a server push or a prepared reply, and then read the scene, the toast
 * or the singletons. Those singletons outlive a logout, so anything one account leaves in them
 * could show up for the next.
 */
#include "app/AppTest.h"
#include "core/script/LuaManager.h"
#include "engine/io/Files.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/social/arena/ArenaUserList.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class SessionTest : public AppTest {
protected:
    // Moves the test's clock while the app is in the background, so the app meets the whole
    // absence at the moment it returns; the 0.6 seconds of play then let the outcome reach the
    // scene.
    void stayAway(int seconds) {
        Application::getInstance()->setInBackground(true);
        time_.advance(std::chrono::seconds{seconds});
        Application::getInstance()->setInBackground(false);
        playFor(0.6);
    }

    // Reads the scene's direct children in order, so a match with Login alone also proves that no
    // other screen is left beside it.
    static std::vector<std::string> namesInScene() {
        std::vector<std::string> names;
        for (const Node* child : scene()->children()) names.push_back(child->name());
        return names;
    }

    static bool awaitSocket() {
        return waitUntil([] { return WebSocketClient::getInstance()->isConnected(); });
    }
};

TEST_F(SessionTest, HalfAnHourAwayGoesOnAndASecondMoreLogsOut) {
    playToHome();
    app().set_notify(false);
    stayAway(1800);
    EXPECT_TRUE(isShown("Home"));
    EXPECT_TRUE(app().notify());

    stayAway(1801);
    EXPECT_THAT(namesInScene(), ElementsAre("Login"));
    EXPECT_TRUE(WebSocketClient::getInstance()->isClosed());
    // A missing isReady is nil, and nil ~= false is true, so this passes only when the field is
    // exactly false.
    EXPECT_FALSE(lua<bool>("return qm.active.isReady ~= false"));
}

TEST_F(SessionTest, ADroppedSocketComesBackButNotAfterALoginElsewhere) {
    playToHome();
    ASSERT_TRUE(awaitSocket());
    server_.dropSockets();
    // The drop has to be seen first, or the next awaitSocket could succeed on the old connection.
    ASSERT_TRUE(waitUntil([] { return !WebSocketClient::getInstance()->isConnected(); }));
    playFor(5);
    ASSERT_TRUE(awaitSocket());

    push(4, "{}");
    EXPECT_EQ(toast(), "账号已在其他设备登陆");
    playFor(11);
    EXPECT_THAT(namesInScene(), ElementsAre("Login"));
    EXPECT_TRUE(WebSocketClient::getInstance()->isClosed());
    EXPECT_EQ(preferences().getSharedString("WebsocketAutoReconnect"), "false");
}

TEST_F(SessionTest, APushBringsAPetBackFromWork) {
    playToHome();
    PetModel* pet = currentUser()->getPetList().front();
    pet->set_isAtWork(true);
    push(6, R"([0, 0, "nobody"])");
    EXPECT_TRUE(pet->isAtWork());
    push(6, formatText(R"([0, 0, "%s"])", pet->id()));
    EXPECT_FALSE(pet->isAtWork());
}

TEST_F(SessionTest, ALogoutInTheMiddleOfTheLoadingRunEndsIt) {
    launch();
    logIn("advanced");
    tap(kStart);
    // Stops as soon as the server has the updateresource request, so the logout falls inside the
    // loading run; the two seconds after it give a leftover step time to disturb the login screen.
    ASSERT_TRUE(playUntil([this] { return !server_.requests("updateresource").empty(); }));
    app().logout();
    playFor(2);
    EXPECT_THAT(namesInScene(), ElementsAre("Login"));
}

TEST_F(SessionTest, ASecondAccountSeesNothingOfTheFirstAndNoFileHoldsASecret) {
    playToHome();
    const std::string firstToken = preferences().getString("token");
    tapAndSettle("Button_Logout");
    playANewAccount();
    EXPECT_EQ(textOf("Label_Level"), "Lv.1");
    EXPECT_EQ(textOf("Label_gold"), "5000");
    EXPECT_EQ(currentUser()->getPetList().size(), 1);

    std::string written = log();
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder_.path()}) {
        written += Files::read(entry.path().string()).value_or("");
    }
    // Proves that the search reaches what the app wrote; otherwise the absent secrets below could
    // just mean that nothing was gathered.
    ASSERT_NE(written.find("\"newcomer\""), std::string::npos);
    for (const std::string& secret : {std::string{kPassword}, firstToken, preferences().getString("token")}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}

TEST_F(SessionTest, WhatTheSecondAccountsRepliesLackIsNotTakenFromTheFirst) {
    playToHome();
    ASSERT_FALSE(EquipmentCache::getInstance()->arsenal().empty());
    EquipmentSuitManager::getInstance()->updateWithJson(*parseJson(R"([{"fp": 70}])"));
    LuaManager::getInstance()->pushString(SDKManager::kGuildNameKey, "蘆葦會");
    ASSERT_TRUE(EmbattleManager::getInstance()->isReady());
    ASSERT_FALSE(ArenaUserList::getInstance()->goods().empty());

    tapAndSettle("Button_Logout");
    // With this reply refused, the second login has no such data to overwrite old values with, so
    // what survived the logout would still be there to see.
    refuseNext("user/otherInfo", 7, "不行");
    playANewAccount();
    ASSERT_TRUE(isShown("Home"));
    EXPECT_TRUE(EquipmentCache::getInstance()->arsenal().empty());
    EXPECT_EQ(EquipmentSuitManager::getInstance()->getSuitFightingPower(1), 0);
    EXPECT_EQ(LuaManager::getInstance()->getString(SDKManager::kGuildNameKey), "");
    EXPECT_FALSE(EmbattleManager::getInstance()->isReady());
    EXPECT_TRUE(ArenaUserList::getInstance()->goods().empty());
}

TEST_F(SessionTest, TheWaysHomeAndToTheLoginClearTheScene) {
    playToHome();
    const Node* home = AppController::home();
    app().setHomeVisible(false);
    app().openFeature(1101);
    app().returnToHome();
    EXPECT_THAT(scene()->children(), ElementsAre(home));
    EXPECT_TRUE(home->isVisible());

    app().showLogin();
    const Node* login = scene()->getChildByName("Login");
    // With the login up, hiding a home that does not exist must not create one, while showing it
    // does; the last showLogin then removes that home and keeps the same login node.
    app().setHomeVisible(false);
    EXPECT_FALSE(AppController::home());
    app().setHomeVisible(true);
    EXPECT_TRUE(isShown("Home"));
    app().showLogin();
    EXPECT_THAT(scene()->children(), ElementsAre(login));
}

TEST_F(SessionTest, TheNoticeShowsOnceAndOnlyWhenThereIsOne) {
    playToHome();
    answerNext("notify", R"({"notify": null})");
    for (int call = 0; call < 2; ++call) app().showNotify();
    awaitReplies();
    EXPECT_EQ(server_.requests("notify").size(), 1);
    EXPECT_FALSE(isShown("SystemNotification"));

    ServerManager::getInstance()->set_isReady(false);
    refuseNext("login/main/serverlist", 7, "");
    app().showNotifyAgain();
    awaitReplies();
    EXPECT_EQ(toast(), "服務器列表下載失敗");
}

TEST_F(SessionTest, TheRemindersAreSpreadByServer) {
    struct Phone : Shell {
        void registerLocalNotification(const std::string& name, const std::string& text, int secondsOfDay,
                                       const std::function<void()>& /*callback*/) override {
            reminders.emplace_back(name + text, secondsOfDay);
        }
        std::vector<std::pair<std::string, int>> reminders;
    } phone;
    Shell::connect(&phone);
    setSetting(10043, R"([0, "午"])");
    setSetting(10044, R"([0, "晚"])");
    ServerManager::getInstance()->set_currentServerId("7");
    app().setupNotification();
    // Disconnects before phone, a local object, goes out of scope, so that Shell does not keep a
    // pointer to it.
    Shell::connect(nullptr);
    // 43380 is 12 * 3600 + 180 and 64980 is 18 * 3600 + 180: with server 7 both reminders come
    // three minutes past the hour.
    EXPECT_THAT(phone.reminders, ElementsAre(Pair("10043午", 43380), Pair("10044晚", 64980)));
}

}  // namespace
}  // namespace Testing
