#include "engine/net/WebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <tuple>

#include "engine/base/MainThread.h"

namespace Tavin {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;

constexpr size_t kLargestMessage = size_t{16} * 1024 * 1024;

struct Address {
    /// The host and port as written, for the "Host" header.
    std::string authority;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<Address> parseAddress(std::string_view url) {
    constexpr std::string_view kScheme = "ws://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    url.remove_prefix(kScheme.size());

    Address address;
    address.authority = url.substr(0, url.find_first_of("/?"));
    address.target = url.substr(address.authority.size());
    if (!address.target.starts_with('/')) address.target.insert(0, "/");

    const size_t colon = address.authority.rfind(':');
    const bool hasPort = colon != std::string::npos && !address.authority.ends_with(']');
    address.host = hasPort ? address.authority.substr(0, colon) : address.authority;
    address.port = hasPort ? address.authority.substr(colon + 1) : "80";
    std::erase_if(address.host, [](char letter) { return letter == '[' || letter == ']'; });
    if (address.host.empty()) return std::nullopt;
    return address;
}

}  // namespace

/// The main thread's half. Only the socket owns it, so news for a socket that is gone finds nobody.
struct WebSocket::Listener {
    Delegate& delegate;
    State state = State::Connecting;
};

/// The network thread's half. That thread keeps it alive until the last handler has run.
class WebSocket::Connection {
public:
    explicit Connection(std::weak_ptr<Listener> listener) : listener_{std::move(listener)} {}

    void run(const std::string& url) {
        if (auto address = parseAddress(url)) {
            address_ = std::move(*address);
            resolve();
        } else {
            end(asio::error::invalid_argument);
        }
        context_.run();
    }

    void send(std::string message) {
        asio::post(context_, [this, message = std::move(message)]() mutable {
            outbox_.push_back(std::move(message));
            if (outbox_.size() == 1) writeNext();
        });
    }

    void close() {
        asio::post(context_, [this] {
            isClosing_ = true;
            if (!stream_.is_open()) return end({});
            if (outbox_.empty()) writeNext();
        });
    }

private:
    void resolve() {
        resolver_.async_resolve(address_.host, address_.port,
                                [this](Error error, const Tcp::resolver::results_type& endpoints) {
                                    if (proceeds(error)) connect(endpoints);
                                });
    }

    void connect(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(stream_.next_layer(), endpoints, [this](Error error, const Tcp::endpoint&) {
            if (proceeds(error)) shakeHands();
        });
    }

    void shakeHands() {
        Error ignored;
        std::ignore = stream_.next_layer().set_option(Tcp::no_delay{true}, ignored);
        stream_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        stream_.read_message_max(kLargestMessage);
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.async_handshake(address_.authority, address_.target, [this](Error error) {
            if (!proceeds(error)) return;
            tell([](Listener& listener) {
                listener.state = State::Open;
                listener.delegate.onOpen();
            });
            readNext();
        });
    }

    void readNext() {
        stream_.async_read(inbox_, [this](Error error, size_t /*size*/) {
            if (!proceeds(error)) return;
            tell([message = beast::buffers_to_string(inbox_.data())](Listener& listener) {
                listener.delegate.onMessage(message);
            });
            inbox_.clear();
            readNext();
        });
    }

    /// The closing handshake waits for what was sent before it.
    void writeNext() {
        if (!outbox_.empty()) {
            stream_.async_write(asio::buffer(outbox_.front()), [this](Error error, size_t /*size*/) {
                if (!proceeds(error)) return;
                outbox_.pop_front();
                writeNext();
            });
        } else if (isClosing_) {
            stream_.async_close(websocket::close_code::normal, [this](Error error) { end(error); });
        }
    }

    bool proceeds(Error error) {
        if (error) end(error);
        return !hasEnded_;
    }

    void end(Error error) {
        if (std::exchange(hasEnded_, true)) return;

        Error ignored;
        resolver_.cancel();
        std::ignore = stream_.next_layer().close(ignored);
        // Cancels the handshake's timer, which would keep the thread for its whole time.
        stream_.set_option(
            websocket::stream_base::timeout{websocket::stream_base::none(), websocket::stream_base::none(), false});
        if (error && error != websocket::error::closed) {
            tell([reason = error.message()](Listener& listener) { listener.delegate.onError(reason); });
        }
        tell([](Listener& listener) {
            listener.state = State::Closed;
            listener.delegate.onClose();
        });
    }

    void tell(std::function<void(Listener&)> news) const {
        MainThread::post([listener = listener_, news = std::move(news)] {
            if (const auto present = listener.lock()) news(*present);
        });
    }

    std::weak_ptr<Listener> listener_;
    Address address_;
    asio::io_context context_{1};
    Tcp::resolver resolver_{context_};
    websocket::stream<Tcp::socket, /*deflateSupported=*/false> stream_{context_};
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    bool isClosing_ = false;
    bool hasEnded_ = false;
};

WebSocket::WebSocket(const std::string& url, Delegate& delegate)
    : listener_{std::make_shared<Listener>(Listener{delegate})}, connection_{std::make_shared<Connection>(listener_)} {
    // Nobody waits for this thread: a name look-up cannot be interrupted, and a frame must not stall on one.
    std::thread{[connection = connection_, url] { connection->run(url); }}.detach();
}

// NOLINTNEXTLINE(bugprone-exception-escape): posting fails only when memory has run out.
WebSocket::~WebSocket() {
    connection_->close();
}

WebSocket::State WebSocket::state() const {
    return listener_->state;
}

void WebSocket::send(std::string message) {
    if (state() == State::Open) connection_->send(std::move(message));
}

}  // namespace Tavin
