#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tavin {

/// One "ws://" connection, carried by a thread of its own and used from the main thread.
/// Destroying it closes the connection, and the delegate hears no more of it.
class WebSocket {
public:
    enum class State { Connecting, Open, Closed };

    /// Called on the main thread, never inside a call to the socket. It may destroy the socket.
    class Delegate {
    public:
        virtual ~Delegate() = default;

        virtual void onOpen() = 0;
        virtual void onMessage(std::string_view message) = 0;
        /// The last call, however the connection ended or failed to open.
        virtual void onClose() = 0;
        /// Comes before `onClose` unless the peer closed in good order.
        virtual void onError(const std::string& reason) = 0;
    };

    /// Starts connecting. The delegate must outlive the socket.
    WebSocket(const std::string& url, Delegate& delegate);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    State state() const;

    /// Sends one binary message. Does nothing unless the socket is open.
    void send(std::string message);

private:
    struct Listener;
    class Connection;

    std::shared_ptr<Listener> listener_;
    std::shared_ptr<Connection> connection_;
};

}  // namespace Tavin
