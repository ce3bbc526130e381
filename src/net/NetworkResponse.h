#pragma once

#include "core/Engine.h"

namespace Quillmoor {

namespace Network {

enum class Status {
    Success = 0,
    /// The caller shows the message.
    Failure = 1,
    /// The player is logged out.
    Fatal = 2,
};

enum class Channel { Http = 0, WebSocket = 1 };

/// The codes that concern the whole game. Any other means something to one request only.
namespace Code {
inline constexpr int kSuccess = 0;
inline constexpr int kBadOperation = -1;
inline constexpr int kMaintenance = 4;
inline constexpr int kCheating = 6;
inline constexpr int kBanned = 1148;
// No server sends these: the client sets them.
/// What a callback is told when the reply lacks what was asked for.
inline constexpr int kIncomplete = 600;
inline constexpr int kUnreadable = 601;
inline constexpr int kBadStatus = 602;
inline constexpr int kTransportFailed = 603;
}  // namespace Code

}  // namespace Network

/// A server's reply or push, parsed. It lives until the end of the frame unless it is retained, and the views that
/// it hands out live as long as it does.
class NetworkResponse : public Creatable<NetworkResponse> {
public:
    bool init() { return true; }

    /// The reply's "data", null when there is none; of a push, the whole body.
    JsonView data() const { return data_; }
    JsonView events() const { return events_; }
    /// The server's time in seconds.
    double timestamp() const { return timestamp_; }

    Network::Status status() const { return status_; }
    void set_status(Network::Status status) { status_ = status; }
    /// The status is 0. Some requests tell success by `code()` instead.
    bool succeeded() const { return status_ == Network::Status::Success; }
    int code() const { return code_; }
    void set_code(int code) { code_ = code; }
    const std::string& message() const { return message_; }
    void set_message(std::string message) { message_ = std::move(message); }
    Network::Channel channel() const { return channel_; }
    void set_channel(Network::Channel channel) { channel_ = channel; }

    /// The text as it was received.
    const std::string& responseString() const { return responseString_; }
    /// Reads a reply and sets the server clock by it. True when its code is 0.
    bool setResponseString(std::string text);
    /// Reads a push. False when it is not JSON.
    bool setPushString(std::string text);

private:
    bool refuse(int code);

    Json::Value data_;
    Json::Value events_;
    double timestamp_ = 0;
    Network::Status status_ = Network::Status::Success;
    int code_ = Network::Code::kSuccess;
    std::string message_;
    Network::Channel channel_ = Network::Channel::Http;
    std::string responseString_;
};

using ResponseCallback = std::function<void(NetworkResponse* reply)>;

}  // namespace Quillmoor
