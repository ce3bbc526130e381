/*
 * Tests steer the sandbox server and read back what reached it through these calls, which hold no
 * state but the dispatcher. Apart from port() and url(), they reach it through Locked, so that a
 * call is serialized with whatever else takes the same mutex. That mutex is not recursive: a
 * method that holds a Locked must not call another that takes one, which is why the publishing
 * methods finish publishFile() before they lock. Queries hand out copies, so callers can go on
 * reading them after the lock is gone.
 */
#include "server/Server.h"

#include "server/Data.h"
#include "server/Dispatcher.h"
#include "server/Wire.h"

namespace Sandbox {

namespace {

/// The dispatcher, locked for as long as this lives.
class Locked {
public:
    // As a temporary it holds the mutex until the end of the full expression, so a returned member
    // is copied before the lock goes. A named one holds it to the end of its scope.
    explicit Locked(const std::unique_ptr<Dispatcher>& dispatcher)
        : dispatcher_(*dispatcher), lock_(dispatcher->mutex) {}
    Dispatcher* operator->() const { return &dispatcher_; }

private:
    Dispatcher& dispatcher_;
    std::scoped_lock<std::mutex> lock_;
};

}  // namespace

Server::Server() : Server(Options{}) {}

Server::Server(Options options) : dispatcher_(std::make_unique<Dispatcher>(*this, std::move(options))) {
    // Starts only once dispatcher_ is set, since the methods of this class go through that
    // pointer.
    dispatcher_->listener().start();
}

// Defined here because the header only declares Dispatcher, and unique_ptr needs the whole type to
// delete it.
Server::~Server() = default;

int Server::port() const {
    return dispatcher_->world.port;
}

std::string Server::url() const {
    return dispatcher_->world.url();
}

Credentials Server::signIn(const std::string& username) {
    const Locked inside{dispatcher_};
    const std::string uid = inside->world.accounts.open(username);
    return {uid, inside->world.accounts.tokenOf(uid)};
}

Json::Value Server::player(const std::string& uid) const {
    return Locked(dispatcher_)->world.accounts.state(uid);
}

// The edit runs on a copy with the lock held, so it must not call a method of this server that
// locks. If it throws, nothing is saved.
void Server::editPlayer(const std::string& uid, const std::function<void(Json::Value&)>& edit) {
    const Locked inside{dispatcher_};
    Json::Value state = inside->world.accounts.state(uid);
    edit(state);
    inside->world.accounts.save(uid, std::move(state));
}

void Server::setTime(std::time_t now) {
    Locked(dispatcher_)->world.stoppedTime = now;
}

void Server::answerNext(std::string_view path, Reply reply) {
    Locked(dispatcher_)->script(path).answerNext(std::move(reply));
}

void Server::answerAlways(std::string_view path, Reply reply) {
    Locked(dispatcher_)->script(path).answerAlways(std::move(reply));
}

void Server::answerAsUsual(std::string_view path) {
    Locked(dispatcher_)->script(path).answerAsUsual();
}

void Server::hold(std::string_view path) {
    Locked(dispatcher_)->script(path).hold();
}

// Answers that waited are sent from within this call, in the order they were held back, with the
// lock still taken.
void Server::release(std::string_view path) {
    Locked(dispatcher_)->script(path).release();
}

int Server::openSockets() const {
    return static_cast<int>(Locked(dispatcher_)->sockets.size());
}

void Server::push(int code, const Json::Value& data) {
    Locked(dispatcher_)->push({.code = code, .data = data});
}

void Server::sendToSockets(const std::string& bytes) {
    const Locked inside{dispatcher_};
    for (const auto& [connection, uid] : inside->sockets) inside->listener().send(connection, bytes);
}

void Server::closeSockets() {
    const Locked inside{dispatcher_};
    // Emptying the list first makes openSockets() report 0 as soon as this returns, however long
    // the closing handshakes take.
    for (const auto& [connection, uid] : std::exchange(inside->sockets, {})) inside->listener().close(connection);
}

void Server::dropSockets() {
    const Locked inside{dispatcher_};
    for (const auto& [connection, uid] : std::exchange(inside->sockets, {})) inside->listener().drop(connection);
}

std::string Server::publishFile(const std::string& name, std::string bytes) {
    const std::string path = std::string{Downloads::kFolder} + name;
    Locked(dispatcher_)->world.downloads.files[path] = std::move(bytes);
    return url() + "/" + path;
}

// The archive is stored before the entry that lists it, so a client never reads an address with no
// file behind it.
std::string Server::publishConfig(const std::string& name, const std::string& version, const Files& files) {
    std::string address = publishFile("config-" + name + "-" + version + ".zip", Wire::zip(files));
    const Json::Value entry = object({{"name", name}, {"version", version}, {"url", address}});
    Locked(dispatcher_)->world.downloads.configs[name] = entry;
    return address;
}

std::string Server::publishPack(const std::string& tag, const Files& files) {
    const std::string archive = Wire::zip(files);
    const Locked inside{dispatcher_};
    Downloads& downloads = inside->world.downloads;
    // Packs are numbered by their place in the list: the first is pack-1.zip, the next pack-2.zip.
    // Counting and appending under one lock keeps two callers from getting the same number.
    const std::string path =
        std::string{Downloads::kFolder} + "pack-" + std::to_string(downloads.packs.size() + 1) + ".zip";
    downloads.files[path] = archive;
    downloads.packs.push_back({tag, url() + "/" + path, static_cast<int>(archive.size())});
    return downloads.packs.back().url;
}

// The digest and size are taken before the package is moved into publishFile(). A digest or size
// given in the release wins over the computed one, so a test can announce values that do not match
// the file.
std::string Server::publishApp(AppRelease release) {
    Json::Value app = object({{"version", release.version},
                              {"force_update", release.isForced ? 1 : 0},
                              {"update_des", "新的精靈和新的地點"},
                              {"update_tip", "發現新版本 " + release.version},
                              {"md5", release.md5.value_or(Wire::md5(release.package))},
                              {"package_size", release.size.value_or(static_cast<int>(release.package.size()))}});
    std::string address = publishFile("app-" + release.version + ".apk", std::move(release.package));
    app["cdn"] = address;
    Locked(dispatcher_)->world.downloads.app = std::move(app);
    return address;
}

void Server::cutNextDownload(std::size_t bytes) {
    Locked(dispatcher_)->world.downloads.nextCut = bytes;
}

std::vector<Request> Server::requests() const {
    return Locked(dispatcher_)->requests;
}

std::vector<Request> Server::requests(std::string_view path) const {
    std::vector<Request> arrived = requests();
    // Filters its own copy, after the lock has been released.
    std::erase_if(arrived, [path](const Request& request) { return request.path != path; });
    return arrived;
}

Request Server::lastRequest(std::string_view path) const {
    const std::vector<Request> arrived = requests(path);
    return arrived.empty() ? Request{} : arrived.back();
}

std::vector<SocketMessage> Server::socketMessages() const {
    return Locked(dispatcher_)->socketMessages;
}

void Server::forgetArrivals() {
    const Locked inside{dispatcher_};
    inside->requests.clear();
    inside->socketMessages.clear();
    inside->replies.clear();
}

Json::Value Server::lastReply(std::string_view path) const {
    const Locked inside{dispatcher_};
    const auto found = inside->replies.find(path);
    return found != inside->replies.end() ? found->second : Json::Value{};
}

std::vector<std::string> Server::handledPaths() const {
    return Locked(dispatcher_)->routes().paths();
}

}  // namespace Sandbox
