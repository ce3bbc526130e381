/*
 * Checks signing in, registering, creating a role, loading the player and keeping the web socket
 * alive. Most account operations report through a callback, and a helper turns that into a value
 * the tests can compare. What an operation leaves behind is read from the stored preferences, the
 * toast and the requests the test server has seen.
 */
#include "game/player/UserManager.h"

#include "core/storage/UserPreferences.h"
#include "net/transport/WebSocketClient.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class UserManagerTest : public GameTest {
protected:
    /// What the operation reports; nothing when it never does.
    template <class Operation, class... Arguments>
    std::optional<bool> outcomeOf(Operation operation, Arguments... arguments) {
        // The callback writes into this local, so the replies have to be in before the function
        // returns. An empty result equals neither true nor false, so a callback that never comes
        // fails the comparison too.
        std::optional<bool> outcome;
        (manager_->*operation)(arguments..., [&outcome](bool succeeded) { outcome = succeeded; });
        awaitReplies();
        return outcome;
    }

    UserManager* manager_ = UserManager::getInstance();
    UserPreferences* preferences_ = UserPreferences::getInstance();
    WebSocketClient* socket_ = WebSocketClient::getInstance();
};

TEST_F(UserManagerTest, ALoginStoresTheAccountAndLeavesLaterSoundChoicesAlone) {
    ASSERT_EQ(outcomeOf(&UserManager::login, "wren", "secret"), true);
    EXPECT_TRUE(manager_->needLogin()) << "Taking up the server asks for a login again";
    EXPECT_EQ(preferences_->getString("uid"), manager_->userId());
    EXPECT_EQ(preferences_->getString("password"), "secret");
    EXPECT_EQ(preferences_->getString("login"), "successed");
    EXPECT_TRUE(preferences_->getBool("isPlaySound"));

    preferences_->setBool("isPlaySound", false);
    ASSERT_EQ(outcomeOf(&UserManager::login, "wren", "secret"), true);
    // The default passed here is true, so a false can only come from the stored choice.
    EXPECT_FALSE(preferences_->getBool("isPlaySound", true));

    EXPECT_EQ(outcomeOf(&UserManager::login, "wren", "guess"), false);
    EXPECT_EQ(preferences_->getString("login"), "failed");
    // The wrong password must not replace the one that worked.
    EXPECT_EQ(preferences_->getString("password"), "secret");
    EXPECT_EQ(toast(), "賬號或密碼錯誤");
}

TEST_F(UserManagerTest, ALoginWithoutAServerListReportsFailure) {
    refuseNext("login/main/serverlist", 9, "down");
    EXPECT_EQ(outcomeOf(&UserManager::login, "wren", "secret"), false);
    // Without the list there is no server to take up, so the login itself is never sent.
    EXPECT_TRUE(server_.requests("login/main/login").empty());
    EXPECT_EQ(toast(), "服務器列表下載失敗，請重試");
}

TEST_F(UserManagerTest, OnlyANewAccountCreatesARole) {
    EXPECT_EQ(outcomeOf(&UserManager::createUser), true);
    // With no new account there is nothing to create; the call reports success at once and sends
    // nothing.
    EXPECT_TRUE(server_.requests("user/create").empty());

    ASSERT_EQ(outcomeOf(&UserManager::regist, "wren", "secret"), true);
    EXPECT_TRUE(manager_->needLogin());
    // The mark is kept for each account by its id: -1 while the role is still missing, 1 once it
    // exists.
    const std::string key = "UserCreated_" + manager_->userId();
    EXPECT_EQ(outcomeOf(&UserManager::createUser), false) << "A role needs a name";
    EXPECT_EQ(preferences_->getInteger(key), -1);

    preferences_->setString("user.nickname", "鷦鷯");
    EXPECT_EQ(outcomeOf(&UserManager::createUser), true);
    EXPECT_EQ(preferences_->getInteger(key), 1);
    EXPECT_EQ(sent("user/create").parameter("username"), "鷦鷯");
}

TEST_F(UserManagerTest, ADownloadWithoutDataCallsBackWithNoUser) {
    refuseNext("user/init", 9, "");
    // The chunk returns true to prove that it ran, since the callback sets its global only later.
    EXPECT_TRUE(
        lua("qm.UserManager:getInstance():downloadUserInfo(function(user) failed = user == nil end) return true")
            .to<bool>());
    awaitReplies();
    EXPECT_TRUE(lua<bool>("return failed"));
    EXPECT_EQ(toast(), "用户数据下载失败");
}

TEST_F(UserManagerTest, TheSocketBeatsEveryTenSecondsAndComesBackAfterADropButNotAfterAClose) {
    manager_->connectWebsocket();
    // The second call must not start a second beat, or more than two messages would arrive in the
    // 16 seconds.
    manager_->connectWebsocket();
    ASSERT_TRUE(waitUntil([&] { return socket_->isConnected(); }));
    runFor(16);
    ASSERT_TRUE(waitUntil([&] { return server_.socketMessages().size() >= 2; }));
    EXPECT_EQ(server_.socketMessages().size(), 2U);

    server_.dropSockets();
    // The drop has to be noticed first; otherwise the wait for a connection below would be met by
    // the old one.
    ASSERT_TRUE(waitUntil([&] { return !socket_->isConnected(); }));
    runFor(5);
    ASSERT_TRUE(waitUntil([&] { return socket_->isConnected(); }));

    socket_->close();
    // 11 seconds are more than the 5 in which a dropped socket came back, so a reconnection would
    // show by now.
    runFor(11);
    EXPECT_TRUE(socket_->isClosed());
}

}  // namespace
}  // namespace Testing
