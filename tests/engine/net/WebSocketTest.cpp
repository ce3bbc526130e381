/*
 * Drives one client socket against a local server and writes each callback into a single string,
 * so that a comparison checks both the events and their order. A test opens the socket, lets
 * either side send or end the connection, then waits until both sides are done before it reads the
 * string.
 */
#include "engine/net/WebSocket.h"

#include "server/Server.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class WebSocketTest : public EngineTest, protected WebSocket::Delegate {
protected:
    void onOpen() override { heard_ += "open;"; }
    void onMessage(std::string_view message) override { heard_.append(message) += ";"; }
    void onError(const std::string& /*reason*/) override { heard_ += "error;"; }
    void onClose() override {
        heard_ += "close;";
        // Destroys the socket inside its own callback, and the empty optional is what
        // heardToTheEnd waits for.
        socket_.reset();
    }

    void connect(const std::string& url) {
        heard_.clear();
        socket_.emplace(url, static_cast<WebSocket::Delegate&>(*this));
        EXPECT_EQ(socket_->state(), WebSocket::State::Connecting);
    }

    void open() {
        server_.answerNext(Sandbox::kSocketPath, Sandbox::Reply::text("", 101));
        connect(server_.socketUrl() + "/?a=1");
        // The server must count the socket too, or a message sent right after could reach nobody.
        ASSERT_TRUE(waitUntil([&] { return heard_ == "open;" && server_.openSockets() == 1; }));
    }

    std::string heardToTheEnd() {
        EXPECT_TRUE(waitUntil([&] { return !socket_ && server_.openSockets() == 0; }));
        return heard_;
    }

    Sandbox::Server server_;
    std::optional<WebSocket> socket_;
    std::string heard_;
};

TEST_F(WebSocketTest, HearsMessagesAndThenHowTheConnectionEnded) {
    open();
    EXPECT_EQ(server_.lastRequest(Sandbox::kSocketPath).target, "/?a=1");
    server_.sendToSockets("one");
    server_.sendToSockets("two");
    server_.closeSockets();
    EXPECT_EQ(heardToTheEnd(), "open;one;two;close;");

    open();
    server_.dropSockets();
    EXPECT_EQ(heardToTheEnd(), "open;error;close;");
}

TEST_F(WebSocketTest, ADestroyedSocketStillSendsWhatItWasGivenAndHearsNoMore) {
    const std::string large(300'000, 'x');
    open();
    socket_->send(large);
    socket_->send("last");
    server_.sendToSockets("unheard");
    // Nothing waits between the server's message and this reset, so "unheard" has no turn to be
    // delivered. No close is heard either, so this reset alone empties the optional.
    socket_.reset();

    EXPECT_EQ(heardToTheEnd(), "open;");
    const auto messages = server_.socketMessages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].bytes, large);
    EXPECT_TRUE(messages[1].isBinary);
}

TEST_F(WebSocketTest, AConnectionThatCannotOpenEndsInAnError) {
    server_.answerAlways(Sandbox::kSocketPath, Sandbox::Reply::text("", 403));
    // In turn: a handshake answered with 403, a refused port, an invalid host name, no host, and
    // no scheme.
    for (const std::string& url :
         std::vector<std::string>{server_.socketUrl(), "ws://127.0.0.1:1", "ws://no..host", "ws://:80", "/?uid=1"}) {
        connect(url);
        EXPECT_EQ(heardToTheEnd(), "error;close;") << url;
    }
}

}  // namespace
}  // namespace Testing
