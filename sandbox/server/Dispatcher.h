#pragma once

#include <mutex>

#include "server/Listener.h"
#include "server/Routes.h"
#include "server/Script.h"
#include "server/Server.h"
#include "server/World.h"

namespace Sandbox {

/// The inside of a `Server`: takes what the listener hears to a script, a download or a handler, and the answer back.
/// Whoever touches it holds `mutex`.
class Dispatcher {
public:
    Dispatcher(Server& server, Server::Options options);

    void push(const Push& push);
    Script& script(std::string_view path) { return scripts_[std::string{path}]; }
    Listener& listener() { return listener_; }
    const Routes& routes() const { return routes_; }

    std::mutex mutex;
    World world;
    /// The uid that each open socket gave, by connection.
    std::map<int, std::string> sockets;
    std::vector<Request> requests;
    std::vector<SocketMessage> socketMessages;
    /// The latest game reply to each path.
    std::map<std::string, Json::Value, std::less<>> replies;

private:
    void hearRequest(Request request);
    void hearMessage(int connection, SocketMessage message);
    void hearEnd(int connection);

    void serve(const Request& request, std::function<void(Reply)> send);
    Outcome answer(const Request& request);
    Reply admitSocket(const Request& request) const;
    void tell(const std::string& line) const;

    Server& server_;
    Server::Options options_;
    Routes routes_;
    std::map<std::string, Script> scripts_;
    // Last, so that its thread has ended before the rest goes.
    Listener listener_;
};

}  // namespace Sandbox
