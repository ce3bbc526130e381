/*
 * Takes a player from credentials to a loaded user and keeps the socket alive. Login and
 * registration first fetch the server list, then send the credentials and store the account from
 * the reply in the preferences. Creating the role and downloading the user build on those stored
 * values, so they come after. The download opens the socket, replaces the current user and then
 * runs the events that came with it. The stored "isnew" flag links the steps: the account reply
 * sets it, role creation checks it, and adopting the user clears it.
 */
#include "game/player/UserManager.h"

#include "core/config/Config.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/Tavin2d.h"
#include "core/seams/Shell.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "core/timers/CountDownTimer.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/player/UserModel.h"
#include "game/player/events/EventManager.h"
#include "game/social/chat/SensitiveWordsManager.h"
#include "net/NetworkManager.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"
#include "net/updates/UpdateAppManager.h"

namespace Quillmoor {

namespace {

using Utils::Tavin2d::showMessage;

constexpr const char* kLoginState = "login";
constexpr const char* kIsNew = "isnew";
constexpr const char* kAutoReconnect = "WebsocketAutoReconnect";
constexpr const char* kDownloadFailed = "用户数据下载失败";

/// Seconds; shorter than a tick, so that every tick of the keep-alive timer ends a round.
constexpr int kKeepAliveRound = 2;

UserPreferences& preferences() {
    return *UserPreferences::getInstance();
}

bool hasFailed(const NetworkResponse* reply) {
    // A reply without data counts as failed even if its code says success.
    return reply->data().isNull() || reply->code() != Network::Code::kSuccess;
}

void showFailure(const NetworkResponse* reply, const std::string& fallback) {
    // The server's own words win; the fallback shows only when it sent none.
    showMessage(reply->message().empty() ? fallback : reply->message());
}

void report(const UserManager::Callback& callback, bool succeeded) {
    if (callback) callback(succeeded);
}

bool needsRole() {
    // Set from the login or registration reply, and cleared once a user has been adopted.
    return preferences().getInteger(kIsNew) == 1;
}

RequestParams withDevice(RequestParams params) {
    params["channel"] = Config::Product::Channel;
    params["device"] = Shell::get().getDeviceType();
    params["os"] = Shell::get().getOSVersion();
    return params;
}

/// The server list comes first, since it says where the login service is.
void withServerList(const UserManager::Callback& callback, std::function<void()> goOn) {
    // The role's name is checked next; the list is read now, while the player waits anyway.
    SensitiveWordsManager::getInstance();
    // goOn runs only on success. On failure the callback gets its answer here, so the caller hears
    // back either way.
    ServerManager::getInstance()->downloadServers(
        [callback, goOn = std::move(goOn)](bool succeeded, const std::string& /*message*/) {
            if (succeeded) return goOn();
            showMessage("服務器列表下載失敗，請重試");
            report(callback, false);
        });
}

void sendCredentials(const char* path, const std::string& account, const std::string& password,
                     ResponseCallback callback) {
    NetworkManager::getInstance()->get(
        ServerManager::getInstance()->loginUrl() + path,
        withDevice({{"username", account}, {"password", password}, {"appversion", Config::Product::AppVersion()}}),
        std::move(callback));
}

// Runs on each tick of the keep-alive timer. A closed socket ends the timer, and connectWebsocket
// must be called to start another. A socket that is neither closed nor connected is connected
// again, unless the shared preference holds "false".
void keepSocketAlive(CountDownTimer* timer) {
    auto* socket = WebSocketClient::getInstance();
    if (socket->isClosed()) {
        timer->stop();
    } else if (socket->isConnected()) {
        // Each tick ends a round, so the beat goes out on every other tick.
        if (timer->round() % 2 == 0) socket->heartBeat();
    } else if (preferences().getSharedString(kAutoReconnect) != "false") {
        logLine("[Info][UserManager::connectWebsocket] Websocket reconnect.");
        socket->connect();
    }
}

}  // namespace

// The stored login state is empty while the request is under way, then "failed" or "successed". If
// the server list can't be had, the state is left as it was.
void UserManager::login(const std::string& account, const std::string& password, Callback callback) {
    const auto onReply = [this, account, password, callback](NetworkResponse* reply) {
        if (hasFailed(reply)) {
            preferences().setString(kLoginState, "failed");
            showFailure(reply, "登录失败");
            report(callback, false);
            return;
        }
        // Taking up the server that the reply names asks for a login again.
        needLogin_ = false;
        adoptAccount(reply->data(), account, password);
        preferences().setString(kLoginState, "successed");
        report(callback, true);
    };
    // The credentials are copied into the closure, since the request goes out only after the list
    // has arrived and the caller's strings may be gone by then.
    withServerList(callback, [account, password, onReply] {
        preferences().setString(kLoginState, "");
        sendCredentials("/login/main/login", account, password, onReply);
    });
}

// Follows the same path as login but leaves the stored login state and needLogin_ alone.
void UserManager::regist(const std::string& account, const std::string& password, Callback callback) {
    const auto onReply = [this, account, password, callback](NetworkResponse* reply) {
        if (hasFailed(reply)) {
            showMessage(reply->message());
            report(callback, false);
            return;
        }
        adoptAccount(reply->data(), account, password);
        report(callback, true);
    };
    withServerList(callback, [account, password, onReply] {
        sendCredentials("/login/main/register", account, password, onReply);
    });
}

void UserManager::adoptAccount(JsonView data, const std::string& account, const std::string& password) {
    userId_ = data["uid"].text();
    // Asked before the account's values are written below. Only a user unknown here gets both
    // sound switches turned on; a returning player keeps their own choice.
    const bool isFirstTimeHere = !preferences().isUserExist(userId_);
    preferences().setString("uid", userId_);
    if (isFirstTimeHere) {
        preferences().setBool("isPlaySound", true);
        preferences().setBool("isPlayEffect", true);
    }
    preferences().setString("username", account);
    preferences().setString("password", password);
    // A 1 makes createUser send its request and adoptUser report a new role.
    preferences().setInteger(kIsNew, data["isnew"].integer());
    preferences().setString("token", data["token"].text());
    preferences().setSharedString("staticUrl", data["static_url"].text());
    ServerManager::getInstance()->updateUserDefaultServerWithJson(data);
    UpdateAppManager::getInstance()->initNewAppInfoWithJson(data);
}

void UserManager::createUser(Callback callback) {
    // An account that already has its role counts as success, so callers can call this after every
    // login.
    if (!needsRole()) {
        report(callback, true);
        return;
    }
    // The key is built now, not when the reply comes, so the result is filed under the player who
    // asked even if "uid" changes meanwhile.
    const auto onReply = [key = "UserCreated_" + preferences().getString("uid"),
                          callback = std::move(callback)](NetworkResponse* reply) {
        const bool isCreated = !hasFailed(reply);
        if (!isCreated) logLine("[Error][UserManager::createUser] 角色创建失败");
        // 1 marks a created role and -1 a failed attempt. The "isnew" flag stays set until
        // adoptUser has reported the creation.
        preferences().setInteger(key, isCreated ? 1 : -1);
        report(callback, isCreated);
    };
    const RequestParams role{{"username", preferences().getString("user.nickname")},
                             {"lng", 0},
                             {"lat", 0},
                             {"pid", preferences().getString("user.pid", "0")},
                             {"sex", preferences().getInteger("user.sex", 1)}};
    NetworkManager::getInstance()->get("user/create", withDevice(role), onReply, NetworkManager::kKeepEvents);
}

// Success here means that the reply has data. A reply with data but a failing code is still
// adopted, and adoptUser only logs the failure; without data, the previous user stays and the
// callback gets null.
void UserManager::downloadUserInfo(DownloadCallback callback) {
    connectWebsocket();
    const auto onReply = [this, callback = std::move(callback)](NetworkResponse* reply) {
        const bool hasUser = !reply->data().isNull();
        if (hasUser) {
            adoptUser(reply->data(), reply->events(), reply->code());
        } else {
            showFailure(reply, kDownloadFailed);
        }
        if (callback) callback(hasUser ? user() : nullptr, reply->message());
    };
    const RequestParams client{{"sdk", Shell::get().getSDKName()},
                               {"sdkUid", preferences().getSharedString("SDK_UID")},
                               {"appversion", Config::Product::AppVersion()},
                               {"bundleId", Shell::get().getBundleId()}};
    // The reply's events are left for adoptUser, which runs them once the new user is in place.
    NetworkManager::getInstance()->get("user/init", withDevice(client), onReply, NetworkManager::kKeepEvents);
}

void UserManager::adoptUser(JsonView data, JsonView events, int code) {
    // The user is replaced only after the record has been built, so code running during the build
    // still sees the previous player, or null.
    user_ = UserModel::createWithJson(data);
    if (code != Network::Code::kSuccess) logLine(kDownloadFailed);
    logLine("当前登录用户: id = %s", user_->id());
    // Must follow the assignment above: an event that looks up the current user would otherwise
    // find the old one or none.
    EventManager::createWithJson(events)->processEvents();
    if (needsRole()) {
        Shell::get().reportRoleCreated();
        // Cleared after the report, so that the next download doesn't report the same role again.
        preferences().setInteger(kIsNew, 0);
    }
    Shell::get().reportLogin();
    ObserverManager::postMessage(kRefreshAllButtons);
    loadFriends();
}

void UserManager::connectWebsocket() {
    // Set before the early return, so that a call on a connected socket also allows reconnecting
    // again.
    preferences().setSharedString(kAutoReconnect, "true");
    auto* socket = WebSocketClient::getInstance();
    if (socket->isConnected()) return;
    socket->connect();
    // An older timer would go on beside the new one and send heartbeats of its own.
    if (keepAlive_) keepAlive_->stop();
    keepAlive_ = CountDownTimer::create(Config::Network::WebsocketDetectInterval, kKeepAliveRound, kKeepAliveRound,
                                        true, keepSocketAlive);
}

std::string UserManager::getLocationInfo(const std::string& provinceId, const std::string& city) {
    // Either part missing gives the joke place "火星" (Mars). With both given, an unknown province
    // id leaves the city alone.
    if (provinceId.empty() || city.empty()) return "火星";
    const ProvinceModel* province = findRow<ProvinceModel>(provinceId);
    return province ? province->name() + city : city;
}

std::optional<std::string> UserManager::playerId() const {
    // Empty until a user has been adopted, so a caller can tell "no player" from a real value,
    // which currentUserLevel's 0 leaves open.
    return user_ ? std::optional{user_->id()} : std::nullopt;
}

std::optional<int> UserManager::playerLevel() const {
    return user_ ? std::optional{user_->exp()->level()} : std::nullopt;
}

}  // namespace Quillmoor
