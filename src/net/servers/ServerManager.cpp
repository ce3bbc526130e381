/*
 * Keeps the server list and the current server's id, and copies that server's addresses into
 * fields for the transports to read. A choice comes either from the service, in a list or login
 * reply, and is adopted at once, or from the player, and then counts only after the service has
 * confirmed the move. Both ways end in `useCurrentServer`, which takes the addresses, saves the id
 * and asks for a login. `isReady_` ties the parts together: while it is false, `downloadServers`
 * asks the service again.
 */
#include "net/servers/ServerManager.h"

#include "core/config/Config.h"
#include "core/config/Deployment.h"
#include "core/config/ShenHeManager.h"
#include "core/loading/LoadingManager.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/Tavin2d.h"
#include "core/seams/Account.h"
#include "core/seams/Shell.h"
#include "core/storage/UserPreferences.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

namespace {

constexpr const char* kReviewServerId = "9902";
/// Its server list is asked for without the login parameters.
constexpr const char* kAnonymousChannel = "90002";

bool isInReview() {
    return ShenHeManager::getInstance()->isShenHe();
}

// While `isInReview()` holds, the fixed id wins over whatever the reply names. An empty result
// means that no server was named, and `adoptServer` then keeps the current one.
std::string serverChosenBy(JsonView reply) {
    return isInReview() ? kReviewServerId : reply["current"].text();
}

std::string serviceAddress(const char* path) {
    return Deployment::getInstance()->serverListService + path;
}

}  // namespace

void ServerManager::downloadServers(ListCallback callback) {
    if (!callback) callback = [](bool, const std::string&) {};
    if (isReady_) return callback(true, "");

    auto takeList = [this, callback = std::move(callback)](NetworkResponse* reply) {
        // A reply without data leaves the manager not ready, so the next call downloads again.
        isReady_ = !reply->data().isNull() && initWithJson(reply->data());
        callback(isReady_, isReady_ ? reply->message() : "");
    };
    const std::string address = serviceAddress("/login/main/serverlist");
    const std::string& channel = Config::Product::Channel;
    if (channel == kAnonymousChannel) {
        NetworkManager::getInstance()->getWithoutDefaultParams(address, {}, std::move(takeList));
    } else {
        NetworkManager::getInstance()->post(address, {{"channel", channel}}, std::move(takeList));
    }
}

// The list is read before a server is adopted, because adopting looks the id up in `servers_` to
// find its addresses. A reply without "serverlist" keeps the list already held.
bool ServerManager::initWithJson(const Json::Value& data) {
    const JsonView list{data};
    if (!list["serverlist"].isNull()) readServers(list["serverlist"]);
    // Only fills a gap: loading the list again does not override a server already in use. A login
    // reply, in `updateUserDefaultServerWithJson`, does override it.
    if (currentServerId_.empty()) adoptServer(serverChosenBy(list));
    UserPreferences::getInstance()->setSharedString("[Config]AllowUploadLog",
                                                    list["config"]["uploadLog"].boolean(true) ? "true" : "false");
    readServiceUrls(list["urls"]);
    return true;
}

void ServerManager::readServers(JsonView records) {
    servers_.clear();
    for (const JsonView record : records) servers_.emplace_back(ServerModel::createWithJson(record));
}

// An address that the reply lacks falls back to the deployment's own, so an earlier reply's value
// does not linger.
void ServerManager::readServiceUrls(JsonView urls) {
    const auto& defaults = *Deployment::getInstance();
    loginUrl_ = urls["login"].text(defaults.loginUrl);
    regionUrl_ = urls["region"].text(defaults.regionUrl);
    gameUrl_ = urls["game"].text(defaults.gameUrl);
    serverListUrl_ = urls["serverlist"].text(defaults.serverListUrl);

    otherUrls_.clear();
    for (const JsonView other : urls["other"]) otherUrls_[other["name"].text()] = other["url"].text();
}

void ServerManager::updateUserDefaultServerWithJson(const Json::Value& reply) {
    adoptServer(serverChosenBy(reply));

    // The history is a JSON array inside a text.
    const Json::Value history = parseJson(JsonView{reply}["history"].text()).value_or(Json::Value{});
    // A text that does not parse becomes a null value, which clears the history instead of keeping
    // the old one.
    history_ = JsonView{history}.texts();
}

/// Takes up the server that the service itself named, so there is nothing to ask it.
void ServerManager::adoptServer(const std::string& id) {
    if (id.empty()) return;

    // The id comes first, since `useCurrentServer` looks the addresses up by it. Observers are
    // told last, when the addresses are already in place.
    set_currentServerId(id);
    useCurrentServer();
    ObserverManager::postMessage(kUpdateServerName, id);
}

// The current id only refreshes addresses and login, without a request. For another id nothing has
// changed yet when this returns: the change waits for the service's answer.
void ServerManager::setServer(const std::string& id) {
    if (id == currentServerId_) {
        useCurrentServer();
    } else {
        switchServer(id);
    }
}

void ServerManager::useCurrentServer() {
    auto* preferences = UserPreferences::getInstance();
    logLine("[Info][ServerManager::setServer] Use Server: %s", currentServerId_);
    takeCurrentAddresses();
    // Forcing changes the id alone: the addresses stay those of the chosen server.
    const std::string forcedId = preferences->getSharedString("debug_force_server");
    if (!forcedId.empty()) set_currentServerId(forcedId);

    logLine("[Info][ServerManager::setServer] Use %s\nURL: %s", Shell::get().isWifiConnected() ? "WiFi" : "Cellular",
            currentHttpUrl_);
    // Comes after the forcing above, so a forced id is the one that is saved.
    preferences->setString("serverid", currentServerId_);
    Account::get().requireLogin();
}

// When the current id is not in the list, the earlier addresses stay as they are.
void ServerManager::takeCurrentAddresses() {
    if (isInReview()) {
        const auto& deployment = *Deployment::getInstance();
        set_currentHttpUrl(deployment.reviewHttpUrl);
        currentSocketUrl_ = deployment.reviewSocketUrl;
        currentRawHttpUrl_ = deployment.reviewRawHttpUrl;
    } else if (const ServerModel* server = getCurrentServer()) {
        set_currentHttpUrl(server->getHttpUrl());
        currentSocketUrl_ = server->getWebsocketUrl();
        currentRawHttpUrl_ = server->getRawHttpUrl();
    }
}

// Id and addresses change only on success, so a refusal leaves the player on the old server.
void ServerManager::switchServer(const std::string& id) {
    logLine("[Info][ServerManager::setServer] Try Switch To Server: %s", id);
    upload(id, [this, id](bool succeeded) {
        if (succeeded) {
            set_currentServerId(id);
            useCurrentServer();
        } else {
            Utils::Tavin2d::showMessage("服务器切换失败!");
            logLine("[Info][ServerManager::setServer] Switch Server Failed");
        }
    });
}

void ServerManager::upload(const std::string& id, SwitchCallback callback) {
    if (Account::get().userId().empty()) return Utils::Tavin2d::showMessage("未登录，无法切换服务器");
    if (!callback) callback = [](bool) {};

    auto* run = LoadingManager::newInstance(LoadingType::Small);
    // The request runs as a loading task, which `requestSwitch` must end either way, as finished
    // or as failed.
    run->addTask([this, id, callback = std::move(callback)](LoadingTask* step) { requestSwitch(id, step, callback); });
    run->start();
}

void ServerManager::requestSwitch(const std::string& id, LoadingTask* step, const SwitchCallback& callback) {
    // Stays false after a refusal too, so the next `downloadServers` goes to the service instead
    // of answering at once.
    isReady_ = false;
    const RequestParams params{{"uid", Account::get().userId()},
                               {"serverId", id},
                               {"sdkUid", UserPreferences::getInstance()->getSharedString("SDK_UID")}};
    // The step is retained because the reply arrives after this method has returned. `callback` is
    // copied for the same reason.
    auto takeAnswer = [this, id, step = Retained{step}, callback](NetworkResponse* reply) {
        // Having data is not enough: the service must name the very server that was asked for.
        const bool moved = !reply->data().isNull() && reply->data()["currentserver"].text() == id;
        if (moved) {
            isReady_ = true;
            step->setFinished();
        } else {
            step->setFailed();
        }
        callback(moved);
    };
    NetworkManager::getInstance()->post(serviceAddress("/login/main/setServerId"), params, std::move(takeAnswer));
}

ServerModel* ServerManager::getServer(const std::string& id) const {
    for (ServerModel* server : servers_) {
        if (server->id() == id) return server;
    }
    return nullptr;
}

// While `isInReview()` holds, the server counts as open whatever the list says.
bool ServerManager::isClosed() const {
    if (isInReview()) return false;
    const ServerModel* server = getCurrentServer();
    return !server || server->closed();
}

// The socket address is left alone, because `ServerModel` builds it from the same host on either
// kind of network.
void ServerManager::reloadHttpUrl() {
    if (const ServerModel* server = getCurrentServer()) {
        currentRawHttpUrl_ = server->getRawHttpUrl();
        set_currentHttpUrl(server->getHttpUrl());
    }
    logLine("[Info][ServerManager::reloadHttpUrl] Reload Http Url: %s", currentHttpUrl_);
}

// `address` must stay a reference to the caller's field: `useCurrentServer` fills that field, and
// the return then reads the new value. A parameter taken by value would still be empty. With no
// current server the result is empty.
std::string ServerManager::settled(const std::string& address) {
    if (address.empty() && !currentServerId_.empty()) useCurrentServer();
    return address;
}

// The four functions from here on share one lock that is not recursive, so none of them may be
// called while `mutex_` is held.
void ServerManager::set_currentHttpUrl(std::string url) {
    const std::lock_guard lock{mutex_};
    currentHttpUrl_ = std::move(url);
}

void ServerManager::set_currentServerId(std::string id) {
    const std::lock_guard lock{mutex_};
    currentServerId_ = std::move(id);
}

// Copies under the lock, whereas `currentHttpUrl()` hands out a reference without it, which
// another thread could read in the middle of a change.
std::string ServerManager::copyOfCurrentHttpUrl() const {
    const std::lock_guard lock{mutex_};
    return currentHttpUrl_;
}

std::string ServerManager::copyOfCurrentServerId() const {
    const std::lock_guard lock{mutex_};
    return currentServerId_;
}

}  // namespace Quillmoor
