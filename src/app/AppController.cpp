/*
 * Moves the player between the login and home screens and clears up when they leave. The running
 * scene's children are the shared state: screens are mostly found there by name, then added, shown
 * or removed. With the map open, logging out takes two passes: the first closes the map and hands
 * over to the delayed logout, the second empties the scene, puts up a new login screen and wipes
 * the player's data. The server's notice and the log upload finish in the callbacks of their
 * requests.
 */
#include "app/AppController.h"

#include "app/PlayerData.h"
#include "core/config/Config.h"
#include "core/loading/LoadingManager.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/sdk/SDKManager.h"
#include "core/storage/RunLog.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "core/utils/Paths.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"
#include "net/NetworkManager.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"
#include "screens/login/LoginScene.h"

namespace Quillmoor {
namespace {

constexpr const char* kLoginName = "Login";
constexpr const char* kHomeName = "Home";
constexpr double kPurgeDelay = 0.1;
constexpr int kNoticeZOrder = 100;

Node* scene() {
    return Stage::getInstance()->runningScene();
}

void removeAllExcept(std::string_view name) {
    // A retained copy, because removing a child changes the scene's own list during the loop.
    const RetainedVector<Node> children = scene()->children();
    for (Node* child : children) {
        if (child->name() != name) child->removeFromParent();
    }
}

void addLoginScene() {
    LoginScene* login = LoginScene::create();
    if (!login) return;
    login->setName(kLoginName);
    scene()->addChild(login);
}

/// A run whose request ended in the error dialog would wait for ever, and any other would go on without a player.
void endLoadingRuns() {
    using enum LoadingType;
    for (const LoadingType type : {NetworkWait, ScriptWait, Small, Large}) LoadingManager::clearLoading(type);
}

void forgetTimedActivities() {
    LuaManager::getInstance()->engine()->run(R"(
        require("gui.ui.activeTimeLimit.ActiveTimeData")
        qm.active.isReady = false)");
}

void showNotice(JsonView notice) {
    if (notice.isNull()) return;
    Node* dialog = LuaManager::getInstance()->loadNodeFromFile("gui/ui/dialogs/SystemNotification",
                                                               {notice["title"].text(), notice["inform"].text()});
    if (dialog) scene()->addChild(dialog, kNoticeZOrder);
}

}  // namespace

bool AppController::init() {
    rootScene_ = Node::create();
    return true;
}

void AppController::logout() {
    MapManager* map = MapManager::getInstance();
    map->hideSwitchLoading();
    if (map->isOnMap()) {
        setMapViewVisible(false);
        setUIViewVisible(false);
        map->exitLBS(false);
        // The native map needs a moment to close before the login screen comes.
        return delayLogout();
    }
    endLoadingRuns();
    // This takes a login screen away too, so the one added next starts fresh.
    scene()->removeAllChildren();
    addLoginScene();
    clearPlayerData();
    forgetTimedActivities();
    Utils::Debug::close();
    WebSocketClient::getInstance()->close();
}

void AppController::logoutAfterError() {
    SDKManager::getInstance()->setEntryVisible(false);
    MapManager::getInstance()->exitLBS(false);
    logout();
}

void AppController::showLogin() {
    removeAllExcept(kLoginName);
    if (!scene()->getChildByName(kLoginName)) addLoginScene();
}

void AppController::offerLogin() {
    // Goes by type, not by name, and shows a hidden login screen again before it would add
    // another.
    for (Node* child : scene()->children()) {
        if (dynamic_cast<LoginScene*>(child)) return child->setVisible(true);
    }
    addLoginScene();
}

Node* AppController::home() {
    return scene()->getChildByName(kHomeName);
}

void AppController::addHome() {
    // Nothing here names the node, so it must come from the script already called kHomeName, or
    // `home()` won't find it.
    scene()->addChild(LuaManager::getInstance()->loadNodeFromFile("gui/ui/home/Home"));
}

void AppController::returnToHome() {
    // The home screen must be there before the clearing, which keeps just the child of that name;
    // otherwise the scene would end up empty.
    setHomeVisible(true);
    clearTavin();
    MapManager::getInstance()->exitLBS(true);
}

void AppController::clearTavin() {
    removeAllExcept(kHomeName);
}

void AppController::setHomeVisible(bool visible) {
    // Hiding a home screen that doesn't exist loads nothing.
    if (visible && !home()) addHome();
    if (Node* screen = home()) screen->setVisible(visible);
}

void AppController::reloadHome() {
    if (Node* screen = home()) Script::Value{screen}.callMethod("reloadUI");
}

void AppController::purgeCache() {
    Scheduler::getInstance()->once(this, "AppController.PurgeCahce", kPurgeDelay, [] {
        // Scripts go first, since a texture that their objects still hold would count as used.
        LuaManager::getInstance()->purge();
        TextureCache::getInstance()->removeUnused();
    });
}

void AppController::showNotify() {
    // The flag is lowered before the checks below, so a call that ends early uses it up too, until
    // `showNotifyAgain()` raises it.
    if (!std::exchange(notify_, false)) return;

    const UserPreferences* preferences = UserPreferences::getInstance();
    ServerManager* servers = ServerManager::getInstance();
    const std::string serverId = preferences->getString("serverid");
    if (serverId.empty() && !servers->getHttpUrl().empty()) return;
    // With no stored user name the notice is asked for at once; otherwise the server list has to
    // arrive first, and a failed download shows a message in place of the notice.
    if (preferences->getString("username").empty()) return showNotify(serverId);

    servers->downloadServers([this, serverId](bool succeeded, const std::string& /*message*/) {
        succeeded ? showNotify(serverId) : Utils::Tavin2d::showMessage("服務器列表下載失敗");
    });
}

void AppController::showNotify(const std::string& serverId) {
    NetworkManager::getInstance()->get("notify", {{"_serverId", serverId}},
                                       [](NetworkResponse* reply) { showNotice(reply->data()["notify"]); });
}

void AppController::showNotifyAgain() {
    notify_ = true;
    showNotify();
}

void AppController::uploadLog() {
    UserPreferences* preferences = UserPreferences::getInstance();
    const std::string name = preferences->getSharedString(Utils::Debug::kLogToUpload);
    // Just the exact text "false" forbids the upload; a setting that was never stored allows it.
    if (preferences->getSharedString("[Config]AllowUploadLog") == "false" || name.empty()) return;
    // Scripts and resource packs can write the shared preferences, and the file is sent and then deleted.
    if (!Utils::Debug::isFileName(name)) {
        preferences->setSharedString(Utils::Debug::kLogToUpload, "");
        return logLine("[Warning][AppController::uploadLog] The log to upload is not named as a run log, dropped.");
    }

    const std::string path = Utils::Path::fileIn(DataManager::getInstance()->cachePath(), name);
    const auto text = Files::read(path);
    if (!text) return;

    // The name and the file stay until the reply's callback runs, so a log whose callback never
    // comes can be sent by a later call. The path is captured by value because the callback can
    // outlive this call.
    NetworkManager::getInstance()->post("saveAppLog", {{"data", *text}}, [path](NetworkResponse* /*reply*/) {
        UserPreferences::getInstance()->setSharedString(Utils::Debug::kLogToUpload, "");
        logLine("[Info] Log upload success, file = %s.", path);
        Utils::Path::deleteFilePath(path);
    });
}

std::string AppController::getChannel() const {
    return Config::Product::Channel;
}

std::string AppController::getAppVersion() const {
    return Config::Product::AppVersion();
}

}  // namespace Quillmoor
