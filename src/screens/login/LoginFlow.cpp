// LoginScene: from a tap to role creation or the loading run.

#include "core/config/Config.h"
#include "core/loading/LoadingManager.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/sdk/SDKManager.h"
#include "core/seams/Shell.h"
#include "core/services/Sounds.h"
#include "core/storage/UserPreferences.h"
#include "engine/scene/Stage.h"
#include "game/player/UserManager.h"
#include "net/servers/ServerManager.h"
#include "net/updates/UpdateAppManager.h"
#include "screens/login/LoginScene.h"

namespace Quillmoor {
namespace {

using Utils::Tavin2d::showMessage;

constexpr int kPercentAfterLogin = 50;

UserPreferences& preferences() {
    return *UserPreferences::getInstance();
}

// onSuccess runs after a successful download only. On failure the player sees the message and the
// caller hears nothing, so whatever was waiting for the list has to be started again by another
// tap.
void downloadServerList(std::function<void()> onSuccess) {
    ServerManager::getInstance()->downloadServers(
        [onSuccess = std::move(onSuccess)](bool succeeded, const std::string& /*message*/) {
            succeeded ? onSuccess() : showMessage("服務器列表下載失敗，請重試");
        });
}

void logIn(const std::string& username, const std::string& password, LoadingTask* step) {
    step->setStatus("正在登錄");
    // The answer may come after this function has returned, so the callback retains the step. It
    // then reports either finished or failed, which is how the loading run learns the outcome.
    UserManager::getInstance()->login(username, password, [step = Retained{step}](bool succeeded) {
        step->setStatus(succeeded ? "登錄成功" : "登錄失敗");
        succeeded ? step->setFinished() : step->setFailed();
    });
}

}  // namespace

void LoginScene::setupSDK() {
    SDKManager* channel = SDKManager::getInstance();
    // The SDK route needs both an SDK and isShowLoginPanel switched off; with that switch on, the
    // game's own panel is used even if an SDK is present.
    if (channel->sdk() && !Config::Function::isShowLoginPanel) {
        channel->initSDK();
        if (channel->sdkName() != "AnySdk") checkSDK();
        return;
    }
    PopAction(imageLoginBackground_, 1);
    SDKManager::noteSignedIn(false);
    // Fetches the list ahead of time. startGame checks it again and downloads it itself if it is
    // not ready by then.
    downloadServerList([] {});
}

bool LoginScene::checkSDK() {
    // Just the exact text "false" counts as signed out; any other value, an empty one included,
    // lets the player through.
    if (preferences().getSharedString(SDKManager::kSignedInKey) != "false") return true;
    SDKManager::getInstance()->showLoginPanel();
    return false;
}

void LoginScene::submitAccount() {
    playSound(Sound::kConfirm);
    if (usernameBox_->text().empty()) return showMessage("請先輸入賬號");
    if (passwordBox_->text().empty()) return showMessage("請輸入密碼");
    SDKManager::noteSignedIn(true);
    // Forced, so the typed account is sent even when needLogin() says no. Without proceed the
    // player stays here, and a tap on start does the rest with the stored account.
    login(usernameBox_->text(), passwordBox_->text(), /*proceed=*/false, /*forceLogin=*/true);
}

void LoginScene::startWithStoredAccount() {
    startGame(preferences().getString("username"), preferences().getString("password"), true);
}

// The checks run in order: forced update, server list, maintenance, sign-in. The first that fails
// ends the attempt. The flag is merely handed on to the repeated call.
void LoginScene::startGame(const std::string& username, const std::string& password, bool flag) {
    const UpdateAppManager* update = UpdateAppManager::getInstance();
    if (update->checkUpdate() && update->forceUpdate()) return update->showUpdateTip();

    const ServerManager* servers = ServerManager::getInstance();
    if (!servers->isReady()) {
        // Once the list is there, the start begins again from the top, so the maintenance check
        // sees the fresh list. The player may have left meanwhile, hence the weak pointer and the
        // stage test.
        return downloadServerList([self = Weak{this}, username, password, flag] {
            if (self && self->isOnStage()) self->startGame(username, password, flag);
        });
    }
    if (servers->isClosed()) {
        showMessage("服務器維護中");
        return Shell::get().showNotifyAgain();
    }
    if (!checkSDK()) return;

    // An empty username is accepted only when "QuickLogin" is set; otherwise the tap ends without
    // a login.
    if (!username.empty() || preferences().getBool("QuickLogin")) {
        login(username, password, /*proceed=*/true, /*forceLogin=*/false);
    }
    buttonStartGame_->setHighlighted(false);
}

void LoginScene::login(const std::string& username, const std::string& password, bool proceed, bool forceLogin) {
    LoadingManager* run = LoadingManager::newInstance(LoadingType::Small);
    // When no login is due, the run consists of the one step below.
    if (forceLogin || UserManager::getInstance()->needLogin()) {
        run->addTask([username, password](LoadingTask* step) { logIn(username, password, step); });
    }
    // The step retains the scene because afterLogin may call exit(), which takes it off its parent
    // while its own method is still running.
    run->addTask(kPercentAfterLogin, [self = Retained{this}, proceed](LoadingTask* step) {
        self->afterLogin(proceed);
        step->setFinished();
    });
    run->start();
}

// Without proceed the start controls are switched on and the player stays. Otherwise an "isnew" of
// 1 leads to role creation, and any other value to loading.
void LoginScene::afterLogin(bool proceed) {
    if (!proceed) {
        buttonStartGame_->setTouchEnabled(true);
        panelStartGame_->setTouchEnabled(true);
    } else if (preferences().getInteger("isnew") == 1) {
        openRoleCreation();
    } else {
        SDKManager::getInstance()->setEntryVisible(false);
        Shell::get().loading();
        exit();
    }
}

void LoginScene::openRoleCreation() {
    Node* screen = LuaManager::getInstance()->loadNodeFromFile("gui/ui/login/LoginSelectRole.lua");
    // If the script yields no node, the login screen stays visible. On success it is hidden but
    // not removed, unlike the exit() on the loading path.
    if (!screen) return;
    Stage::getInstance()->runningScene()->addChild(screen);
    setVisible(false);
}

}  // namespace Quillmoor
