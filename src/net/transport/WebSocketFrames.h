#pragma once

#include <string_view>

#include "net/NetworkResponse.h"

namespace Quillmoor {

/// One message of the socket: four little-endian 32-bit integers (total length, command, tag, body length), then
/// the gzip of a JSON text.
class WebSocketFrame : public Object {
public:
    /// 0 for a request and its reply; otherwise the code of a push.
    int cmd() const { return cmd_; }
    /// Pairs a reply with its request.
    int tag() const { return tag_; }

protected:
    int cmd_ = 0;
    int tag_ = 0;
};

/// An outgoing frame, with what is to be done about its reply.
class WebSocketRequest : public Creatable<WebSocketRequest, WebSocketFrame> {
public:
    bool init(int tag, const std::string& text, bool keepEvent, ResponseCallback callback);

    bool keepEvent() const { return keepEvent_; }
    const ResponseCallback& callback() const { return callback_; }
    /// The encoded frame.
    const std::string& buffer() const { return buffer_; }

private:
    bool keepEvent_ = false;
    ResponseCallback callback_;
    std::string buffer_;
};

/// An incoming frame: a reply or a push.
class WebSocketResponse : public WebSocketFrame {
public:
    /// Null when the lengths do not add up. A body that cannot be read gives a response that says so.
    static WebSocketResponse* createWithBuffer(std::string_view frame);

    bool isPush() const { return cmd_ != 0; }
    NetworkResponse* networkResponse() const { return networkResponse_; }
    void set_networkResponse(NetworkResponse* response) { networkResponse_ = response; }

private:
    bool initWithBuffer(std::string_view frame);

    Retained<NetworkResponse> networkResponse_;
};

}  // namespace Quillmoor
