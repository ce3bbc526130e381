/*
 * Runs all network work on one thread around an `io_context`. The public operations only post work
 * to that thread, so connections need no lock. A connection reads one request, hands it to the
 * events and rests until `respond`, which leads to the next request, to the end or to a WebSocket.
 * From then on, reading and writing go on side by side, with outgoing messages queued in an
 * outbox.
 */
#include "server/Listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <thread>
#include <tuple>

namespace Sandbox {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using Error = boost::beast::error_code;
using Tcp = asio::ip::tcp;

constexpr std::uint64_t kLargestBody = 64ULL << 20;
constexpr int kHttp11 = 11;

}  // namespace

struct Listener::Loop {
    // Wanted port 0 lets the system choose; `port` then holds the real number. It is read from the
    // acceptor, so it has to be declared after it.
    Loop(int wantedPort, Events told)
        : events(std::move(told)),
          acceptor(io, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(wantedPort)}),
          port(acceptor.local_endpoint().port()) {}

    void accept();
    void withConnection(int id, std::function<void(Connection&)> work);

    Events events;
    asio::io_context io;
    Tcp::acceptor acceptor;
    int port;
    // Declared after `io`, so that the sockets in it are destroyed while their context still
    // exists.
    std::map<int, std::shared_ptr<Connection>> connections;
    // Ids are not used twice, so a late call for an ended connection cannot reach a newer client.
    int lastId = 0;
    std::thread thread;
};

/// One client: a run of HTTP exchanges, the last of which may turn it into a WebSocket.
class Listener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Loop& loop, int id, Tcp::socket socket) : loop_(loop), id_(id), stream_(std::move(socket)) {}

    void readRequest() {
        // A parser serves one message only, so each request gets a new one. A body above 64 MiB
        // fails the read and ends the connection. `buffer_` is not cleared, as it may already hold
        // the start of the next request.
        parser_.emplace().body_limit(kLargestBody);
        http::async_read(stream_.next_layer(), buffer_, *parser_, then(&Connection::handOverRequest));
    }

    // Needs a request that has been handed over: the parser still supplies its upgrade headers and
    // its keep-alive wish.
    void respond(Reply reply) {
        if (reply.isDropped) return end();
        if (reply.httpStatus == kSwitchingProtocols) {
            // The handshake writes its own response, so the reply's headers and body go unused.
            return stream_.async_accept(parser_->get(), then(&Connection::openSocket));
        }
        // A member, because the write goes on after this method has returned. The reset removes
        // the headers of the exchange before.
        response_ = {};
        response_.version(kHttp11);
        response_.result(static_cast<unsigned>(reply.httpStatus));
        for (const auto& [name, value] : reply.headers) response_.insert(name, value);
        response_.keep_alive(parser_->keep_alive());
        // Has to come before the cut. With a body of 10 bytes and a cut after 4, the head says 10,
        // 4 bytes follow and the connection ends. A cut after 10 or more changes nothing.
        response_.content_length(reply.body.size());
        const bool isCut = reply.cutAfter && *reply.cutAfter < reply.body.size();
        if (isCut) reply.body.resize(*reply.cutAfter);
        response_.body() = std::move(reply.body);
        const bool goesOn = response_.keep_alive() && !isCut;
        http::async_write(stream_.next_layer(), response_, then(goesOn ? &Connection::readRequest : &Connection::end));
    }

    /// No message stands for the closing handshake.
    void enqueue(std::optional<std::string> message) {
        outbox_.push_back(std::move(message));
        // The message being written stays at the front, so a size of 1 means that no write is
        // under way; a WebSocket stream allows only one at a time. Before the handshake is
        // through, messages just gather.
        if (isSocket_ && outbox_.size() == 1) writeMessage();
    }

    void end() {
        // Not `is_open`: a closing handshake has closed the socket already.
        if (!loop_.connections.contains(id_)) return;
        Error ignored;
        std::ignore = stream_.next_layer().close(ignored);
        loop_.events.ended(id_);
        loop_.connections.erase(id_);
    }

private:
    /// Goes on with a step when an operation has succeeded, and ends the connection when it has failed.
    struct Continuation {
        // The default for the size lets one type serve both the operations that report a byte
        // count and those that report only an error.
        void operator()(Error error, std::size_t /*bytes*/ = 0) const { error ? self->end() : ((*self).*step)(); }

        // Keeps the connection alive while an operation is pending, even after it has left the
        // map.
        std::shared_ptr<Connection> self;
        void (Connection::*step)();
    };

    Continuation then(void (Connection::*step)()) { return {shared_from_this(), step}; }

    // Starts no new read, so nothing happens on this connection until `respond` or `drop`. The
    // body is moved out, but the rest of the message stays in the parser for `respond`.
    void handOverRequest() {
        auto& message = parser_->get();
        Request request{.method = std::string{message.method_string()},
                        .target = std::string{message.target()},
                        .body = std::move(message.body()),
                        .connection = id_};
        for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
        loop_.events.request(std::move(request));
    }

    void openSocket() {
        isSocket_ = true;
        stream_.binary(true);
        // Sends what was queued during the handshake; later writes follow from `enqueue` or from
        // the end of the write before.
        writeMessage();
        readMessage();
    }

    void readMessage() {
        // Reading appends to the buffer, so without this each message would begin with the ones
        // before it.
        buffer_.clear();
        stream_.async_read(buffer_, then(&Connection::handOverMessage));
    }

    void handOverMessage() {
        loop_.events.message(id_, {boost::beast::buffers_to_string(buffer_.data()), stream_.got_binary()});
        readMessage();
    }

    void writeMessage() {
        if (outbox_.empty()) return;
        // The write uses these bytes until it completes. Adding to the back of a deque leaves
        // references to its elements valid, so `enqueue` may run meanwhile.
        const auto& message = outbox_.front();
        if (!message) return stream_.async_close(websocket::close_code::normal, then(&Connection::end));
        stream_.async_write(asio::buffer(*message), then(&Connection::writeNextMessage));
    }

    void writeNextMessage() {
        outbox_.pop_front();
        writeMessage();
    }

    Loop& loop_;
    int id_;
    websocket::stream<Tcp::socket, false> stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::deque<std::optional<std::string>> outbox_;
    bool isSocket_ = false;
};

void Listener::Loop::accept() {
    acceptor.async_accept([this](Error error, Tcp::socket socket) {
        if (!error) {
            std::ignore = socket.set_option(Tcp::no_delay{true}, error);
            ++lastId;
            connections[lastId] = std::make_shared<Connection>(*this, lastId, std::move(socket));
            connections[lastId]->readRequest();
        }
        // One call accepts one client, so it is made anew after success and failure alike.
        accept();
    });
}

void Listener::Loop::withConnection(int id, std::function<void(Connection&)> work) {
    asio::post(io, [this, id, work = std::move(work)] {
        const auto found = connections.find(id);
        if (found == connections.end()) return;
        // `end` erases the map's reference while `work` is still running; this one keeps the
        // object alive until it returns.
        const std::shared_ptr<Connection> kept = found->second;
        work(*kept);
    });
}

Listener::Listener(int port, Events events) : loop_(std::make_unique<Loop>(port, std::move(events))) {}

Listener::~Listener() {
    // Makes `run` return without waiting for pending operations. An event handler already running
    // is still waited for by the join, so the destroying thread must not hold a lock that such a
    // handler wants.
    loop_->io.stop();
    if (loop_->thread.joinable()) loop_->thread.join();
}

void Listener::start() {
    // Comes before the thread starts, because `run` returns at once when there is no work.
    loop_->accept();
    loop_->thread = std::thread{[loop = loop_.get()] { loop->io.run(); }};
}

int Listener::port() const {
    return loop_->port;
}

void Listener::respond(int connection, Reply reply) {
    loop_->withConnection(connection,
                          [reply = std::move(reply)](Connection& to) mutable { to.respond(std::move(reply)); });
}

void Listener::send(int connection, std::string message) {
    loop_->withConnection(connection, [message = std::move(message)](Connection& to) { to.enqueue(message); });
}

void Listener::close(int connection) {
    // Goes through the outbox, so messages sent earlier still leave before the closing handshake.
    loop_->withConnection(connection, [](Connection& socket) { socket.enqueue(std::nullopt); });
}

void Listener::drop(int connection) {
    // Skips both the outbox and the handshake.
    loop_->withConnection(connection, [](Connection& socket) { socket.end(); });
}

}  // namespace Sandbox
