#pragma once

#include <functional>
#include <memory>

#include "server/Messages.h"

namespace Sandbox {

/// Speaks HTTP and WebSocket on a loopback port, on a thread of its own, and knows nothing of the game.
/// Its operations may be called from any thread, take effect in the order of the calls, and ignore a connection that
/// has ended.
class Listener {
public:
    /// The status that turns a connection into a WebSocket.
    static constexpr int kSwitchingProtocols = 101;

    /// Told on the listener's thread.
    struct Events {
        /// The connection waits, for as long as it takes, until `respond` is called.
        std::function<void(Request)> request;
        std::function<void(int connection, SocketMessage)> message;
        std::function<void(int connection)> ended;
    };

    /// Throws when the port is taken.
    Listener(int port, Events events);
    ~Listener();

    /// No event comes before this.
    void start();
    int port() const;

    void respond(int connection, Reply reply);
    void send(int connection, std::string message);
    void close(int connection);
    void drop(int connection);

private:
    class Connection;
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace Sandbox
