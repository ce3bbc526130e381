/*
 * Keeps one socket open for the logged-in user and sorts what arrives on it. Each request gets a
 * rising tag and waits in `pending_`; an incoming frame is decoded, then handled as a failure, a
 * push or a reply, and the last two kinds of answer take their request out by tag. A request
 * leaves the map before its callback runs, so it is answered at most once. `connect()` must have
 * led to an open socket before `get` sends anything.
 */
#include "net/transport/WebSocketClient.h"

#include "core/config/Config.h"
#include "core/seams/Shell.h"
#include "core/storage/UserPreferences.h"
#include "net/NetworkManager.h"
#include "net/NotificationManager.h"
#include "net/ReplyEvents.h"
#include "net/servers/ServerManager.h"

namespace Quillmoor {

namespace {

/// Encodes only what would break the address; the server takes every other character as it stands.
std::string queryValue(const std::string& text) {
    std::string value;
    // Unsigned, because a signed byte above 0x7F would turn negative and print as more than two
    // hex digits. A space becomes %20, and the UTF-8 bytes C3 A9 become %c3%a9.
    for (const unsigned char byte : text) {
        if (byte <= ' ' || byte > '~' || byte == '&' || byte == '#') {
            value += formatText("%%%02x", int{byte});
        } else {
            value += static_cast<char>(byte);
        }
    }
    return value;
}

std::string addressFor(const std::string& uid) {
    const Shell& shell = Shell::get();
    return formatText("%s/?uid=%s&token=%s&channel=%s&device=%s&uuid=%s&os=%s",
                      ServerManager::getInstance()->getWebsocketUrl(), queryValue(uid),
                      queryValue(UserPreferences::getInstance()->getString("token")),
                      queryValue(Config::Product::Channel), queryValue(shell.getDeviceType()),
                      queryValue(shell.getDeviceId()), queryValue(shell.getOSVersion()));
}

void clearOverlay() {
    NetworkManager::getInstance()->clearOverlay();
}

}  // namespace

void WebSocketClient::connect() {
    if (isAlive()) return;

    // A dropped socket goes even when there is no uid, so `isClosed()` then holds.
    socket_.reset();
    const std::string uid = UserPreferences::getInstance()->getString("uid");
    if (!uid.empty()) socket_ = std::make_unique<WebSocket>(addressFor(uid), static_cast<Delegate&>(*this));
}

void WebSocketClient::close() {
    // Read before the reset, after which `isAlive()` can only be false. With no socket, or a dead
    // one, `onClose()` is not called from here.
    const bool wasAlive = isAlive();
    socket_.reset();
    if (wasAlive) onClose();
}

bool WebSocketClient::isConnected() const {
    return socket_ && socket_->state() == WebSocket::State::Open;
}

bool WebSocketClient::isReady() const {
    // Also true without a socket or with a dead one, so it does not mean that `get` can send.
    return !socket_ || socket_->state() != WebSocket::State::Connecting;
}

bool WebSocketClient::isAlive() const {
    return socket_ && socket_->state() != WebSocket::State::Closed;
}

void WebSocketClient::heartBeat() {
    if (socket_) socket_->send("p");
}

void WebSocketClient::get(const std::string& /*path*/, const std::string& text, bool keepEvent,
                          ResponseCallback callback) {
    // Unless the socket is open, the request is dropped here: it uses up no tag, and its callback
    // is not called.
    if (!isConnected()) return;

    auto* request = WebSocketRequest::create(++lastTag_, text, keepEvent, std::move(callback));
    // Registered before it is sent, so that its reply can find it.
    pending_[request->tag()] = request;
    socket_->send(request->buffer());
}

WebSocketRequest* WebSocketClient::findRequestByTag(int tag) const {
    const auto found = pending_.find(tag);
    return found != pending_.end() ? found->second.get() : nullptr;
}

Retained<WebSocketRequest> WebSocketClient::takeRequest(int tag) {
    // The local reference keeps the request usable after the map has let go of it. An unknown tag
    // gives null, and erasing it changes nothing.
    Retained<WebSocketRequest> request = findRequestByTag(tag);
    pending_.erase(tag);
    return request;
}

void WebSocketClient::onMessage(std::string_view frame) {
    NetworkManager::getInstance()->resetRequestTime();

    const auto* message = WebSocketResponse::createWithBuffer(frame);
    if (!message) {
        logLine("[Error] Network no response\n ");
        clearOverlay();
    } else if (message->networkResponse()->code() != Network::Code::kSuccess) {
        // The code is looked at before the kind, so a push that carries a failure code ends here
        // too and does not reach `NotificationManager`.
        receiveFailure(*message);
    } else if (message->isPush()) {
        receivePush(*message);
    } else {
        receiveReply(*message);
    }
}

void WebSocketClient::receiveFailure(const WebSocketResponse& frame) {
    NetworkResponse* reply = frame.networkResponse();
    logLine("[Error] %s \n Response: %s", reply->message(), reply->responseString());
    const auto request = takeRequest(frame.tag());
    // The callback must read the code itself to tell a failure. The events of a failed reply are
    // not applied, whatever `keepEvent` says.
    if (request && request->callback()) request->callback()(reply);
    clearOverlay();
}

void WebSocketClient::receivePush(const WebSocketResponse& frame) {
    clearOverlay();
    NotificationManager::getInstance()->receivePushNotification(std::to_string(frame.cmd()),
                                                                frame.networkResponse()->data()["data"]);
}

void WebSocketClient::receiveReply(const WebSocketResponse& frame) {
    const auto request = takeRequest(frame.tag());
    // No request waits under this tag, for example because the connection closed in between; the
    // reply is ignored, events included.
    if (!request) return;

    clearOverlay();
    NetworkResponse* reply = frame.networkResponse();
    if (request->callback()) request->callback()(reply);
    if (!request->keepEvent()) ReplyEvents::get().apply(reply->events());
}

// The dead socket is kept: that is how the keep-alive tells a drop, which it mends, from `close()`.
void WebSocketClient::onClose() {
    // The waiting callbacks are dropped without a call. `lastTag_` keeps counting, so requests on
    // the next connection get new tags.
    pending_.clear();
    clearOverlay();
}

// Only the overlay is cleared; the socket and the waiting requests stay as they are.
void WebSocketClient::onError(const std::string& reason) {
    logLine("[Warning][WebSocketClient::onError] %s", reason);
    clearOverlay();
}

}  // namespace Quillmoor
