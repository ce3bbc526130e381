/*
 * Brings HTTP requests and socket frames onto one path: both become a Request, which serve
 * records, answers and sends back through a function that fits its connection. answer takes a
 * scripted reply first, then socket admission, downloads and the routes. Shared state such as
 * sockets and the recorded arrivals is touched under the mutex, which the hear functions take
 * before calling serve. Control orders branch off earlier.
 */
#include "server/Dispatcher.h"

#include "server/Build.h"
#include "server/Control.h"
#include "server/Data.h"
#include "server/Wire.h"

namespace Sandbox {

namespace {

constexpr int kForbidden = 403;

/// The request that a frame carries.
Request requestIn(const SocketMessage& message, int connection) {
    Request request{.connection = connection, .inflated = message.text};
    const Json::Value members = parse(message.text).value_or(Json::Value{});
    if (!members.isObject()) {
        // The request still goes on to serve, with the fault noted and no path.
        request.fault = "the frame holds no JSON object";
        return request;
    }
    for (const std::string& name : members.getMemberNames()) {
        // Strings lose their quotes and the rest stays JSON text, so {"id": 7, "ids": [1, 2]}
        // gives "7" and "[1,2]", like the parameters of an HTTP request.
        request.parameters[name] = members[name].isString() ? text(members[name]) : written(members[name]);
    }
    request.path = request.parameter("api");
    return request;
}

}  // namespace

// Members are initialised in the order of their declaration: world must come before options_,
// which moves the options away, and options_ before listener_, which reads the port from it.
Dispatcher::Dispatcher(Server& server, Server::Options options)
    : world(options.dataFolder, options.packageFolder.empty() ? builtPackageFolder() : options.packageFolder,
            options.contentFolder.empty() ? sampleContentFolder() : options.contentFolder),
      server_(server),
      options_(std::move(options)),
      listener_(options_.port,
                {std::bind_front(&Dispatcher::hearRequest, this), std::bind_front(&Dispatcher::hearMessage, this),
                 std::bind_front(&Dispatcher::hearEnd, this)}) {
    world.port = listener_.port();
    addHandlersOfEveryArea(routes_);
}

// Takes no lock although it reads sockets, so the caller must hold the mutex.
void Dispatcher::push(const Push& push) {
    tell("push " + std::to_string(push.code));
    const std::string frame = Wire::frame(push.code, 0, written(object({{"data", push.data}})));
    for (const auto& [connection, uid] : sockets) {
        // An empty uid addresses every open socket; otherwise each socket of that player gets the
        // frame.
        if (push.uid.empty() || push.uid == uid) listener_.send(connection, frame);
    }
}

void Dispatcher::hearRequest(Request request) {
    const int connection = request.connection;
    // Orders skip serve, so they are not listed among the arrivals they ask about.
    if (request.target.starts_with(kControlFolder)) {
        return listener_.respond(connection,
                                 control(server_, request.target.substr(kControlFolder.size()), request.body));
    }
    Wire::decode(request);
    const bool takesGzip = request.header("Accept-Encoding").find("gzip") != std::string::npos;

    const std::scoped_lock lock{mutex};
    // Captures by value, since the reply may be sent after this function has returned and the
    // request is gone.
    serve(request, [this, connection, takesGzip, uid = request.parameter("uid")](Reply reply) {
        if (takesGzip && !reply.game.isNull()) {
            reply.body = Wire::gzip(reply.body);
            reply.headers.emplace_back("Content-Encoding", "gzip");
        }
        // Counted before the client can know, so that a push which follows its "open" is never lost.
        if (reply.httpStatus == Listener::kSwitchingProtocols) sockets[connection] = uid;
        listener_.respond(connection, std::move(reply));
    });
}

void Dispatcher::hearMessage(int connection, SocketMessage message) {
    const bool isFrame = Wire::decode(message);
    const std::scoped_lock lock{mutex};
    // Heartbeats and unreadable frames are kept as well, as this comes before the check.
    if (options_.keepsArrivals) socketMessages.push_back(message);
    if (!isFrame) return tell(message.isHeartbeat() ? "heartbeat" : "unreadable frame");

    // The reply carries the tag of its request, which lets the client pair them; pushes go out
    // with tag 0.
    serve(requestIn(message, connection), [this, connection, tag = message.tag](const Reply& reply) {
        reply.isDropped ? listener_.drop(connection) : listener_.send(connection, Wire::frame(0, tag, reply.body));
    });
}

void Dispatcher::hearEnd(int connection) {
    const std::scoped_lock lock{mutex};
    // Does nothing for a connection that never became a socket.
    sockets.erase(connection);
}

void Dispatcher::serve(const Request& request, std::function<void(Reply)> send) {
    tell("request " + request.path);
    if (options_.keepsArrivals) requests.push_back(request);

    Outcome outcome = answer(request);
    if (Json::Value& game = outcome.reply.game; game.isObject()) {
        if (integer(game["code"]) != 0) tell("refused " + request.path + ": " + text(game["msg"]));
        // A reply that brings its own "ts", as a scripted one can, keeps it. The body is written
        // only afterwards, so that it includes the time.
        if (!game.isMember("ts")) game["ts"] = Json::Int64{world.now()};
        outcome.reply.body = written(game);
        if (options_.keepsArrivals) replies[request.path] = game;
    }
    // The reply goes first and its pushes follow, both only once the path is released. The lambda
    // owns the outcome because it can outlive this call, and is mutable so that it can move the
    // reply out.
    script(request.path).whenReleased([this, send = std::move(send), outcome = std::move(outcome)]() mutable {
        send(std::move(outcome.reply));
        for (const Push& following : outcome.pushes) push(following);
    });
}

Outcome Dispatcher::answer(const Request& request) {
    // A scripted reply stands in for the handler, so nothing in the world changes for this
    // request.
    if (auto scripted = script(request.path).takeReply()) return {std::move(*scripted)};
    if (request.path == kSocketPath) return {admitSocket(request)};
    if (request.path.starts_with(Downloads::kFolder)) {
        return {request.method == "POST" ? world.downloads.keep(request, world.url()) : world.downloads.serve(request)};
    }
    return routes_.answer(request, world);
}

Reply Dispatcher::admitSocket(const Request& request) const {
    if (world.accounts.isToken(request.parameter("uid"), request.parameter("token"))) {
        // hearRequest recognises this status and enters the connection in sockets.
        return Reply::text({}, Listener::kSwitchingProtocols);
    }
    return Reply::text("the token is not that of the uid", kForbidden);
}

void Dispatcher::tell(const std::string& line) const {
    if (options_.transcript) options_.transcript(line);
}

}  // namespace Sandbox
