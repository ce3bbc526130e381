/*
 * Checks the web socket client: the address it connects to, its states, the requests it sends and
 * the frames it receives. Requests and pushes share one connection, and a frame's number tells
 * them apart: 0 marks a push, another number the request it answers. Pushes with code 3 go to a
 * handler that writes to the story. Frames keep their order, so a test sends a last push and waits
 * for it to know that earlier frames were handled.
 */
#include "net/transport/WebSocketClient.h"

#include <random>

#include "core/storage/UserPreferences.h"
#include "net/NetFloorTest.h"
#include "net/NetworkManager.h"
#include "net/NotificationManager.h"
#include "server/Wire.h"

namespace Testing {
namespace {

namespace Wire = Sandbox::Wire;

class WebSocketClientTest : public NetFloorTest {
protected:
    static constexpr int kChat = 3;
    // A code for which the fixture registers no handler, so a push with it adds nothing to the
    // story.
    static constexpr int kUnhandled = 99;

    WebSocketClientTest() {
        NotificationManager::getInstance()->registerPushNotification(
            "3", [this](JsonView payload) { upstairs_.story += "push " + payload["text"].text() + ";"; });
    }

    static WebSocketClient* socket() { return WebSocketClient::getInstance(); }

    std::string storyOfFrame(const std::string& frame) {
        connectSocket();
        // Takes errors left from before, so they are not mixed up with those of this frame.
        EXPECT_EQ(takeScriptErrors(), "");
        server_.sendToSockets(frame);
        // Messages keep their order, so the frame has been handled once this push has.
        push(kUnhandled, "0");
        return upstairs_.takeStory();
    }

    std::string storyOfRequest(Reply reply, bool keepEvent = false) {
        server_.answerNext("ask", std::move(reply));
        socket()->get("ask", R"({"api":"ask"})", keepEvent, tellReply());
        // Returns as soon as anything is in the story, so the events have to follow the callback
        // without a frame in between.
        EXPECT_TRUE(waitUntil([&] { return !upstairs_.story.empty(); }));
        return upstairs_.takeStory();
    }
};

TEST_F(WebSocketClientTest, TheAddressNamesThePlayerAndTheDevice) {
    upstairs_.deviceType = "Q 7+&#é";
    connectSocket();
    socket()->heartBeat();
    ASSERT_TRUE(waitUntil([&] { return !server_.socketMessages().empty(); }));

    // The device type is escaped for a query: the space becomes %20, & becomes %26, # becomes %23
    // and é its two UTF-8 bytes, while + stays as it is.
    EXPECT_EQ(sent(Sandbox::kSocketPath).target, "/?uid=" + credentials_.uid + "&token=" + credentials_.token +
                                                     "&channel=111281&device=Q%207+%26%23%c3%a9&uuid=device.1&os=13.0");
    EXPECT_EQ(server_.socketMessages()[0].bytes, "p");
}

TEST_F(WebSocketClientTest, OnlyClosingCountsAsClosed) {
    socket()->connect();
    EXPECT_FALSE(socket()->isReady());
    connectSocket();
    // Connecting while a connection is already under way must not open a second one.
    EXPECT_EQ(server_.requests(Sandbox::kSocketPath).size(), 1U);

    server_.dropSockets();
    ASSERT_TRUE(waitUntil([] { return !socket()->isConnected(); }));
    // A lost connection is not a closed one: only close() makes isClosed() true, and pushes can
    // arrive again afterwards.
    EXPECT_FALSE(socket()->isClosed());
    push(kChat, R"({"text": "back"})");
    EXPECT_EQ(upstairs_.takeStory(), "push back;");

    socket()->close();
    EXPECT_TRUE(socket()->isClosed());
    EXPECT_TRUE(waitUntil([&] { return server_.openSockets() == 0; }));

    UserPreferences::getInstance()->deleteKey("uid");
    // Without a stored uid there is nobody to connect for, so the client stays closed.
    socket()->connect();
    EXPECT_TRUE(socket()->isClosed());
}

TEST_F(WebSocketClientTest, TheCallbackComesBeforeTheEventsAndGetsEveryCode) {
    connectSocket();
    const Reply reply = Reply::data({}, json(R"(["gold"])"));
    EXPECT_EQ(storyOfRequest(reply), "reply 0;event gold;");
    EXPECT_EQ(storyOfRequest(reply, true), "reply 0;");
    // Status 1 still applies the events and status 2 does not, but the callback gets the code
    // either way.
    EXPECT_EQ(storyOfRequest(Reply::text(R"({"code": 0, "status": 1, "event": ["e"]})")), "reply 0;event e;");
    EXPECT_EQ(storyOfRequest(Reply::text(R"({"code": 4, "status": 2, "event": ["e"]})")), "reply 4;");

    const auto first = server_.socketMessages().at(0);
    const int size = static_cast<int>(first.bytes.size());
    // The header takes 16 bytes: the size of the whole frame, the code 0, the request's number 1
    // and the size of the body, which is the whole less 16.
    EXPECT_EQ(first.bytes.substr(0, 16), Wire::frameHeader(size, 0, 1, size - 16));
    EXPECT_EQ(first.text, R"({"api":"ask"})");
    // Request 1 has been answered, so a second answer with its number runs no callback and applies
    // no events.
    EXPECT_EQ(storyOfFrame(Wire::frame(0, 1, R"({"code": 0, "status": 0, "event": ["again"]})")), "");
}

TEST_F(WebSocketClientTest, APushReachesTheScriptsAndTakesDownTheOverlay) {
    server_.hold("slow");
    NetworkManager::getInstance()->get("slow", {});

    // The push has no handler of its own, yet it reaches the scripts, and it lifts the touch block
    // while the HTTP request is still held.
    push(kUnhandled, R"({"a": 1})");
    EXPECT_EQ(lua<std::string>("return qm.push.latest.code .. qm.push.latest.payload"),
              "99" + styledJson(json(R"({"a": 1})")));
    EXPECT_FALSE(areTouchesBlocked());
}

TEST_F(WebSocketClientTest, APushThatCompressesWellArrivesWhole) {
    const std::string text(100'000, 'a');
    push(kChat, R"({"text": ")" + text + R"("})");
    EXPECT_EQ(upstairs_.takeStory(), "push " + text + ";");
}

TEST_F(WebSocketClientTest, FramesThatDoNotAddUpAreDropped) {
    const std::string good = Wire::frame(kChat, 0, R"({"data": {"text": "hi"}})");
    // With the 16 bytes of the header this makes a frame of 150 bytes.
    const std::string filler(134, 'x');
    const struct {
        std::string frame;
        bool isInvalidSize;
    } cases[] = {
        {"", false},
        {good.substr(0, 15), false},
        {good.substr(0, good.size() - 1), false},
        {Wire::frameHeader(200, kChat, 0, 184) + filler, false},
        {Wire::frameHeader(150, kChat, 0, 100) + filler, true},
        {Wire::frameHeader(8, kChat, 0, -8) + filler, true},
        {Wire::frameHeader(INT32_MIN + 15, kChat, 0, INT32_MAX), true},
        {Wire::frameHeader(150, kChat, 0, 134) + filler, false},
        {Wire::frame(kChat, 0, "not JSON"), false},
    };
    for (const auto& [frame, isInvalidSize] : cases) {
        EXPECT_EQ(storyOfFrame(frame), "");
        EXPECT_EQ(hasLogged("Invalid response size"), isInvalidSize) << log();
    }
    // Only the announced size is read; what follows in the same message is ignored.
    EXPECT_EQ(storyOfFrame(good + "bytes after the frame"), "push hi;");
}

TEST_F(WebSocketClientTest, RandomDamageCrashesNothing) {
    connectSocket();
    const std::string good = Wire::frame(kChat, 0, R"({"data": {"text": "hi"}})");
    // A fixed seed, so every run sends the same 300 damaged frames.
    std::mt19937 random{1};
    for (int round = 0; round < 300; ++round) {
        std::string frame = good;
        for (int hit = 0; hit < 3; ++hit) frame[random() % frame.size()] = static_cast<char>(random());
        server_.sendToSockets(frame);
    }
    push(kChat, R"({"text": "still here"})");
    // Looks only at the end of the story, because a damaged frame may still be readable and add a
    // push of its own.
    EXPECT_TRUE(waitUntil([&] { return upstairs_.story.ends_with("push still here;"); }));
}

}  // namespace
}  // namespace Testing
