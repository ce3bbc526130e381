#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>

#include "server/Messages.h"

namespace Sandbox {

class Dispatcher;

/// The game's services for one machine: server list, login, game API, WebSocket, downloads and log upload, on one
/// loopback port and one thread of its own. It listens from construction to destruction. Any thread may call it.
///
/// Paths are written as `Request::path` has them. See README.md for the same controls over HTTP.
class Server {
public:
    struct Options {
        /// 0 takes a free one.
        int port = 0;
        /// Where players are kept between runs; without one they last as long as the server.
        std::filesystem::path dataFolder;
        /// The app package, for its tables; by default that of this build.
        std::filesystem::path packageFolder;
        /// Starting players and the server's other documents; by default sandbox/content/server.
        std::filesystem::path contentFolder;
        /// Is told a line for each request and push, on any thread.
        std::function<void(const std::string&)> transcript;
        /// Off for a long run, in which `requests` and `socketMessages` would only grow.
        bool keepsArrivals = true;
    };

    Server();
    explicit Server(Options options);
    ~Server();

    int port() const;
    /// "http://127.0.0.1:port": the base address of the server list, the login service and the update service.
    std::string url() const;
    /// The addresses that the server list gives for every game server.
    std::string apiUrl() const { return url() + "/api"; }
    std::string socketUrl() const { return "ws://127.0.0.1:" + std::to_string(port()); }

    // Players

    /// Logs in without a request, making the account if need be. "advanced" is the player who has everything; any
    /// name that has no starting player of its own is a new player.
    Credentials signIn(const std::string& username);
    /// A copy of all that is kept about a player.
    Json::Value player(const std::string& uid) const;
    void editPlayer(const std::string& uid, const std::function<void(Json::Value&)>& edit);
    /// Stops the server's clock at that second; it is the wall clock until then.
    void setTime(std::time_t now);

    // Scripted answers. They go before handlers and downloads, and no token is asked for.

    /// Answers one request; several wait in line.
    void answerNext(std::string_view path, Reply reply);
    void answerAlways(std::string_view path, Reply reply);
    /// Gives the path back to its handler.
    void answerAsUsual(std::string_view path);
    /// Requests to the path arrive and are worked on, but their answers wait for `release`.
    void hold(std::string_view path);
    void release(std::string_view path);

    // WebSockets; each call reaches all that are open. A request frame is answered as the path in its "api" member.

    int openSockets() const;
    /// Sends {"data": data} under the push code.
    void push(int code, const Json::Value& data);
    /// Sends these bytes as one binary message; `Wire::frame` makes a good one.
    void sendToSockets(const std::string& bytes);
    /// With the closing handshake.
    void closeSockets();
    /// Without it, as when the network is lost.
    void dropSockets();

    // Downloads. Each call that publishes answers the address of the file.

    /// Offers the bytes at the path "files/" + name, whole or from a range.
    std::string publishFile(const std::string& name, std::string bytes);
    /// Lists an archive in "config/checkUpdateCDN", in place of an earlier one of that name.
    std::string publishConfig(const std::string& name, const std::string& version, const Files& files);
    /// Lists a pack in "updateresource" for every client whose tag is not this one or a later one.
    std::string publishPack(const std::string& tag, const Files& files);
    /// The path of the package is "files/app-" + version + ".apk".
    std::string publishApp(AppRelease release);
    /// The next download of any file loses its connection after that many bytes.
    void cutNextDownload(std::size_t bytes);

    // What arrived, oldest first.

    std::vector<Request> requests() const;
    std::vector<Request> requests(std::string_view path) const;
    /// An empty request when none came to the path.
    Request lastRequest(std::string_view path) const;
    std::vector<SocketMessage> socketMessages() const;
    void forgetArrivals();
    /// The latest game reply sent to the path, as written, "ts" included; null when none was.
    Json::Value lastReply(std::string_view path) const;

    /// The paths that have a handler.
    std::vector<std::string> handledPaths() const;

private:
    std::unique_ptr<Dispatcher> dispatcher_;
};

}  // namespace Sandbox
