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
        std::optional<bool> outcome;
        (manager_->*operation)(arguments..., [&outcome](bool succeeded) { outcome = succeeded; });
        awaitReplies();
        return outcome;
    }

    UserManager* manager_ = UserManager::getInstance();
    UserPreferences* preferences_ = UserPreferences::getInstance();
    WebSocketClient* socket_ = WebSocketClient::getInstance();
};

TEST_F(UserManagerTest, ALoginWithoutAServerListReportsFailure) {
    refuseNext("login/main/serverlist", 9, "down");
    EXPECT_EQ(outcomeOf(&UserManager::login, "wren", "secret"), false);
    EXPECT_TRUE(server_.requests("login/main/login").empty());
}

TEST_F(UserManagerTest, ADownloadWithoutDataCallsBackWithNoUser) {
    refuseNext("user/init", 9, "");
    EXPECT_TRUE(
        lua("qm.UserManager:getInstance():downloadUserInfo(function(user) failed = user == nil end) return true")
            .to<bool>());
    awaitReplies();
    EXPECT_TRUE(lua<bool>("return failed"));
    EXPECT_EQ(toast(), "用户数据下载失败");
}

TEST_F(UserManagerTest, TheSocketBeatsEveryTenSecondsAndComesBackAfterADropButNotAfterAClose) {
    manager_->connectWebsocket();
    manager_->connectWebsocket();
    ASSERT_TRUE(waitUntil([&] { return socket_->isConnected(); }));
    runFor(16);
    ASSERT_TRUE(waitUntil([&] { return server_.socketMessages().size() >= 2; }));
    EXPECT_EQ(server_.socketMessages().size(), 2U);

    server_.dropSockets();
    ASSERT_TRUE(waitUntil([&] { return !socket_->isConnected(); }));
    runFor(5);
    ASSERT_TRUE(waitUntil([&] { return socket_->isConnected(); }));

    socket_->close();
    runFor(11);
    EXPECT_TRUE(socket_->isClosed());
}

}  // namespace
}  // namespace Testing
