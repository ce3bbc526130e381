/*
 * Builds outgoing frames and takes incoming ones apart. Both directions copy `Header` as raw
 * bytes, so the order and width of its fields are the wire format and must not change alone. For
 * an incoming frame, the lengths are checked before the body is unpacked, and the command then
 * decides whether the text is stored as a push or as a reply.
 */
#include "net/transport/WebSocketFrames.h"

#include <bit>
#include <cstring>

#include "core/utils/Encoding.h"

namespace Quillmoor {

namespace {

struct Header {
    std::int32_t totalLength;
    std::int32_t command;
    std::int32_t tag;
    std::int32_t bodyLength;
};

constexpr std::int32_t kHeaderSize = 16;
static_assert(sizeof(Header) == kHeaderSize && std::endian::native == std::endian::little,
              "A header is copied to and from the wire as it lies in memory");

}  // namespace

bool WebSocketRequest::init(int tag, const std::string& text, bool keepEvent, ResponseCallback callback) {
    tag_ = tag;
    keepEvent_ = keepEvent;
    callback_ = std::move(callback);

    const std::string body = Utils::Encoding::gzip(text);
    const auto bodyLength = static_cast<std::int32_t>(body.size());
    // The total counts the header as well: a gzipped body of 84 bytes gives a total of 100.
    const Header header{.totalLength = kHeaderSize + bodyLength, .command = cmd_, .tag = tag, .bodyLength = bodyLength};
    buffer_.resize(kHeaderSize);
    std::memcpy(buffer_.data(), &header, kHeaderSize);
    buffer_ += body;
    return true;
}

WebSocketResponse* WebSocketResponse::createWithBuffer(std::string_view frame) {
    return makeIf<WebSocketResponse>([frame](WebSocketResponse& response) { return response.initWithBuffer(frame); });
}

bool WebSocketResponse::initWithBuffer(std::string_view frame) {
    Header header{};
    if (std::ssize(frame) < kHeaderSize) return false;
    // Copied rather than cast, since the frame's bytes need not be aligned for a `Header`.
    std::memcpy(&header, frame.data(), kHeaderSize);
    // A longer frame is accepted: with a total of 100 in a frame of 120 bytes, the last 20 are
    // ignored.
    if (header.totalLength > std::ssize(frame)) return false;
    // The minimum is tested first, so the subtraction cannot overflow. Past this check
    // `bodyLength` is not negative, which the cast to `size_t` below relies on.
    if (header.totalLength < kHeaderSize || header.totalLength - kHeaderSize != header.bodyLength) {
        logLine("[Error][WebSocketResponse::initWithBuffer] Invalid response size");
        return false;
    }

    cmd_ = header.command;
    tag_ = header.tag;
    std::string text = Utils::Encoding::gunzip(frame.substr(kHeaderSize, static_cast<size_t>(header.bodyLength)));
    networkResponse_ = NetworkResponse::create();
    networkResponse_->set_channel(Network::Channel::WebSocket);
    // `isPush()` reads `cmd_`, which therefore has to be set before this.
    if (isPush()) {
        networkResponse_->setPushString(std::move(text));
    } else {
        networkResponse_->setResponseString(std::move(text));
    }
    return true;
}

}  // namespace Quillmoor
