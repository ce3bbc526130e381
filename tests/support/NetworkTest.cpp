/*
 * Runs the game's network code against a sandbox server that the fixture holds. The constructor
 * stores the server's addresses and a signed-in account, so a test body can start at once by
 * choosing replies for paths, letting the game send, and looking at what arrived. Waiting goes two
 * ways: `awaitReplies` and the socket calls wait without asking for frames, while `playFor` and
 * `playUntil` run frames and drain the requests at each check.
 */
#include "support/NetworkTest.h"

#include "core/config/Deployment.h"
#include "core/script/LuaManager.h"
#include "core/storage/UserPreferences.h"
#include "engine/net/HttpWorker.h"
#include "net/NetworkManager.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"

namespace Testing {

NetworkTest::NetworkTest() {
    server_.setTime(kStartTime);
    Deployment::getInstance()->set("services", server_.url());
    auto* servers = ServerManager::getInstance();
    servers->set_currentRawHttpUrl(server_.url());
    servers->set_currentHttpUrl(server_.apiUrl());
    servers->set_currentSocketUrl(server_.socketUrl());
    signIn("advanced");
}

void NetworkTest::signIn(const std::string& username) {
    credentials_ = server_.signIn(username);
    UserPreferences::getInstance()->setString("uid", credentials_.uid);
    UserPreferences::getInstance()->setString("token", credentials_.token);
}

void NetworkTest::answerNext(std::string_view path, std::string_view data, std::string_view events) {
    server_.answerNext(path, Reply::data(json(data), json(events)));
}

void NetworkTest::refuseNext(std::string_view path, int code, std::string message) {
    server_.answerNext(path, Reply::refusal(code, std::move(message)));
}

Sandbox::Request NetworkTest::sent(std::string_view path) const {
    Sandbox::Request request = server_.lastRequest(path);
    // An ASSERT macro needs a function that returns nothing, so a miss is only recorded here and
    // the request is returned all the same.
    EXPECT_EQ(request.path, path) << "No such request was sent";
    return request;
}

void NetworkTest::awaitReplies() {
    ASSERT_TRUE(waitUntil([] { return HttpWorker::getInstance()->isIdle(); }));
}

void NetworkTest::playFor(double seconds) {
    // The condition never holds, so only the time ends the run. The result then tells nothing, and
    // is dropped openly because `playUntil` is nodiscard.
    std::ignore = playUntil([] { return false; }, seconds);
}

bool NetworkTest::playUntil(const std::function<bool()>& condition, double seconds) {
    return runUntil(
        [&] {
            // Replies come first, so the condition sees what their callbacks have changed.
            awaitReplies();
            return condition();
        },
        seconds);
}

void NetworkTest::connectSocket() {
    auto* socket = WebSocketClient::getInstance();
    socket->connect();
    ASSERT_TRUE(waitUntil([socket] { return socket->isReady(); }));
    ASSERT_TRUE(socket->isConnected());
}

void NetworkTest::push(int code, std::string_view data) {
    // Every push is left for the scripts under this key.
    constexpr const char* kLatestPush = "receivePushNotification";
    connectSocket();
    // Emptied before the push, or a value left by an earlier push would end the wait below at
    // once.
    LuaManager::getInstance()->pushString(kLatestPush, "");
    server_.push(code, json(data));
    ASSERT_TRUE(waitUntil([] { return !LuaManager::getInstance()->getString(kLatestPush).empty(); }));
}

bool NetworkTest::areTouchesBlocked() {
    return scene()->getChildByName(NetworkManager::kOverlayName) != nullptr;
}

}  // namespace Testing
