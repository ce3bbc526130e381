#pragma once

#include "server/Server.h"
#include "support/ScriptTest.h"

namespace Testing {

using Sandbox::Reply;

/// The sandbox server on loopback, the library pointed at it, and the token of its "advanced" player stored.
/// Nothing has been requested yet, and no seam is connected.
///
///     answerNext("pet/upgrade", R"({"level": 6})");
///     pets->upgrade(pet);
///     awaitReplies();
///     EXPECT_EQ(sent("pet/upgrade").parameter("pid"), "12");
class NetworkTest : public ScriptTest {
protected:
    NetworkTest();

    /// Stores another account's uid and token, as a login would.
    void signIn(const std::string& username);

    /// Scripts a successful reply, with its data and events as JSON text.
    void answerNext(std::string_view path, std::string_view data, std::string_view events = "null");
    /// Scripts a reply that the caller is to show.
    void refuseNext(std::string_view path, int code, std::string message);
    /// The latest request to the path; the test fails when there was none.
    Sandbox::Request sent(std::string_view path) const;

    /// Until every request has been answered, those that the callbacks send included. Game time stands still.
    static void awaitReplies();
    /// Runs frames for that long and lets each request be answered within its frame.
    void playFor(double seconds);
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double seconds = 60);

    /// Opens the WebSocket and waits for it.
    static void connectSocket();
    /// Pushes the JSON text over the socket, which is opened if need be, and waits until the game has handled it.
    void push(int code, std::string_view data);

    /// A request's overlay is up.
    static bool areTouchesBlocked();

    Sandbox::Server server_;
    Sandbox::Credentials credentials_;
};

}  // namespace Testing
