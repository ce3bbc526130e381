#pragma once

#include <memory>

#include "engine/net/WebSocket.h"
#include "net/transport/WebSocketFrames.h"

namespace Quillmoor {

/// The game's one WebSocket to the current server: pushes come in on it, and requests can travel on it.
class WebSocketClient : public Singleton<WebSocketClient>, private WebSocket::Delegate {
public:
    /// Does nothing while the socket is connecting or open, or when nobody has logged in.
    void connect();
    void close();

    bool isConnected() const;
    /// Not in the middle of connecting.
    bool isReady() const;
    /// Never connected, or closed by `close()`. A connection that dropped is not closed: it waits for `connect()`.
    bool isClosed() const { return !socket_; }

    void heartBeat();

    /// `text` is JSON that names the path as "api". The callback runs before the reply's events are applied, and gets
    /// the codes that concern the whole game like any other.
    void get(const std::string& path, const std::string& text, bool keepEvent, ResponseCallback callback);
    /// Null once the request has been answered.
    WebSocketRequest* findRequestByTag(int tag) const;

private:
    void onOpen() override {}
    void onMessage(std::string_view frame) override;
    void onClose() override;
    void onError(const std::string& reason) override;

    /// Connecting or open.
    bool isAlive() const;
    Retained<WebSocketRequest> takeRequest(int tag);
    void receiveFailure(const WebSocketResponse& frame);
    void receivePush(const WebSocketResponse& frame);
    void receiveReply(const WebSocketResponse& frame);

    int lastTag_ = 0;
    std::unique_ptr<WebSocket> socket_;
    RetainedMap<int, WebSocketRequest> pending_;
};

}  // namespace Quillmoor
