// AppController: the run from a login to the home screen.

#include "app/AppController.h"
#include "app/PlayerData.h"
#include "app/ResourcePacks.h"
#include "core/loading/LoadingManager.h"
#include "core/script/LuaManager.h"
#include "core/sdk/Statistic.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"
#include "game/player/UserManager.h"
#include "game/player/UserModel.h"
#include "net/NetworkManager.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"
#include "net/updates/AssetManager.h"

namespace Quillmoor {
namespace {

/// The progress that each step shows.
namespace Percent {
// This step is added only when "isnew" is not 0; for other players the run begins with the
// configuration at 30.
constexpr int kRole = 10;
constexpr int kConfiguration = 30;
constexpr int kResourcePacks = 45;
constexpr int kPlayer = 55;
constexpr int kHome = 100;
}  // namespace Percent

// Its first parameter, in seconds, applies when the server gives no period of its own.
constexpr SettingId kEnergyPeriod{10026};

// 568 is half of the design width, 1136.
constexpr Vec2 kTickerPosition{568, 555};
constexpr int kTickerZOrder = 10000;

AppController& app() {
    return *AppController::getInstance();
}

const std::string& serverId() {
    return ServerManager::getInstance()->currentServerId();
}

/// The login screen has gone by now, and the player needs one to try again.
void giveUp(LoadingTask& step, const std::string& status) {
    step.setStatus(status);
    step.setFailed();
    // The connection is closed before the login is offered again, so the next try does not begin
    // with the old one.
    WebSocketClient::getInstance()->close();
    AppController::offerLogin();
}

void createRole(LoadingTask* step) {
    step->setStatus("正在創建角色");
    // The step stays open until the reply comes, so the callback keeps it alive. Each path through
    // the callback has to end in setFinished or giveUp.
    UserManager::getInstance()->createUser([step = Retained{step}](bool succeeded) {
        app().logBehaviorOfNewUser(succeeded ? "CreateUser Success" : "CreateUser Failed");
        if (!succeeded) return giveUp(*step, "創建角色失敗");
        step->setStatus("創建角色成功");
        Utils::Statistic::didRegister(UserPreferences::getInstance()->getString("uid"), serverId());
        step->setFinished();
    });
}

void updateConfiguration(LoadingTask* step) {
    step->setStatus("正在檢查更新");
    const auto onDone = [step = Retained{step}](bool succeeded, const std::string& message) {
        if (succeeded) {
            logLine("[Info][AppController::loading] Update Asset Success");
        } else {
            logLine("[Error] Update Asset Failed: %s", message);
        }
        // Reached after a failure too: a failed update is logged, and the login goes on with the
        // configuration at hand.
        step->setFinished();
    };
    DataManager::getInstance()->updateAssets(onDone, false);
}

void addNoticeTicker() {
    Node* ticker = LuaManager::getInstance()->loadNodeFromFile("gui/ui/home/Notification");
    // The home screen opens without the ticker when its script does not load.
    if (!ticker) return;
    ticker->setPosition(kTickerPosition);
    ticker->setName("keepNode_Home_Notification");
    Stage::getInstance()->runningScene()->addChild(ticker, kTickerZOrder);
}

void downloadOtherInfo() {
    const auto onReply = [](NetworkResponse* reply) {
        if (reply->data().isNull() || reply->code() != Network::Code::kSuccess) {
            return logLine("[Error] user/otherInfo 數據讀取失敗");
        }
        fillOtherInfo(reply->data());
        // openHome has already added the home screen when this reply comes, so the screen is
        // reloaded to show the new data.
        app().reloadHome();
    };
    NetworkManager::getInstance()->get("user/otherInfo", {}, onReply, NetworkManager::kKeepEvents);
}

/// How long a point of the map's energy takes to come back.
void downloadEnergyPeriod() {
    NetworkManager::getInstance()->get("user/energyCD", {}, [](NetworkResponse* reply) {
        // The setting is the default, and "cd" replaces it only in a successful reply that has
        // one. With 300 in the settings, a "cd" of 240 gives 240, while a failed request or a
        // reply without "cd" leaves 300.
        int seconds = SettingModel::paramsOf(kEnergyPeriod)[0].integer();
        const JsonView period = reply->data()["cd"];
        if (reply->succeeded() && period.exists()) seconds = period.integer();
        MapManager::getInstance()->set_energyCDTimeMax(seconds);
    });
}

void openHome(LoadingTask* step) {
    step->setStatus("正在加載主城場景");
    AppController::addHome();
    addNoticeTicker();
    step->setStatus("正在讀取郵件");
    // The step is finished before the requests below are answered, so a failure of theirs does not
    // fail the login.
    step->setFinished();

    downloadOtherInfo();
    app().setupNotification();
    app().uploadLog();
    UserPreferences::getInstance()->setSharedString("FirstOpen", "false");
    downloadEnergyPeriod();
}

void announceLogin(const UserModel& user) {
    logLine("[Info][Login] Login Success:\nUser:\t%s\nName:\t%s\nChannel:\t%s\nDevice:\t%s\nOS:\t%s %s\nApp:\t%s\n",
            user.id(), user.name(), app().getChannel(), app().getDeviceId(), "Android", app().getOSVersion(),
            app().getAppVersion());
    Utils::Statistic::setUserId(user.id());
    Utils::Statistic::setUserName(user.name());
    Utils::Statistic::setUserLevel(user.exp()->level());
    Utils::Statistic::setServerId(serverId());
    Utils::Statistic::didLogin(user.id(), serverId());
}

void downloadPlayer(LoadingManager* run, LoadingTask* step) {
    step->setStatus("正在更新用戶信息");
    UserManager::getInstance()->downloadUserInfo(
        [run = Weak{run}, step = Retained{step}](const UserModel* user, const std::string& /*message*/) {
            // Without a user there is no announcement and no home step; giveUp brings the player
            // back to the login.
            if (!user) {
                app().logBehaviorOfNewUser("User init failed");
                return giveUp(*step, "Login failed!");
            }
            step->setFinished();
            announceLogin(*user);
            MapManager::getInstance()->setCanEnterLBS(true);
            // The home step is added here and not in loading(), so it cannot run before the
            // player's data is in. The run is held weakly and may be gone when the reply comes;
            // then no home screen is opened.
            if (run) run->addTask(Percent::kHome, openHome);
        });
}

}  // namespace

void AppController::loading() {
    LoadingManager* run = LoadingManager::newInstance(LoadingType::Large);
    // The role comes first, because the player downloaded in a later step has to exist on the
    // server.
    if (UserPreferences::getInstance()->getInteger("isnew") != 0) run->addTask(Percent::kRole, createRole);
    run->addTask(Percent::kConfiguration, updateConfiguration);
    AssetManager::getInstance()->checkBundleVersion();
    run->addTask(Percent::kResourcePacks, updateResourcePacks);
    // Passes the run along, since downloadPlayer adds the last step to it.
    run->addTask(Percent::kPlayer, [run](LoadingTask* step) { downloadPlayer(run, step); });
    run->start();
}

}  // namespace Quillmoor
