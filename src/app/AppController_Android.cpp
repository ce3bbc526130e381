/*
 * Links the game with Android and the login SDK: loading calls go out to Java or the native
 * overlay, and the SDK's results come in. A login turns the SDK's user id into a game account,
 * logs in with it and shows the SDK's entry. A logout and a change of account share one delayed
 * path, which logs the game out first and then runs what follows, the login panel or the next
 * login.
 */
#include "app/AppController_Android.h"

#include "app/AppController.h"
#include "core/config/Config.h"
#include "core/notifications/ObserverManager.h"
#include "core/sdk/SDKManager.h"
#include "core/storage/UserPreferences.h"
#include "core/utils/LoadingOverlay.h"
#include "core/utils/MD5.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserManager.h"
#include "game/player/UserModel.h"
#include "net/NetworkManager.h"
#include "net/updates/UpdateAppManager.h"

namespace Quillmoor {
namespace {

constexpr double kLogoutDelay = 0.5;
/// Asks the picture service for a small copy.
constexpr const char* kThumbnailSuffix = "@!80x80";

/// The login service cuts the same piece from the same digest.
std::string passwordOf(const std::string& account) {
    // Together these take characters 6 to 15 of the digest, counted from zero.
    constexpr std::size_t kStart = 6;
    constexpr std::size_t kLength = 10;
    return md5(account).substr(kStart, kLength);
}

}  // namespace

void AppController_Android::showLoading() {
    Java::activity().call("createLoadingByHandler", "()V");
}

void AppController_Android::removeLoading() {
    Java::activity().call("removeLoadingByHandler", "()V");
}

void AppController_Android::updateLoadingProgress(int percent) {
    Utils::Loading::updateLoadingProgress(percent);
}

void AppController_Android::updateLoadingMessage(int id) {
    Java::activity().call("setUnzipMessageByHandler", "(I)V", id);
}

void AppController_Android::uploadHead(const std::string& url) {
    NetworkManager::getInstance()->get("user/icon", {{"icon", url}}, [url](NetworkResponse* reply) {
        if (reply->data().isNull() || reply->code() != Network::Code::kSuccess) return;
        // The player is looked up when the reply comes, as there may be none by then. The model
        // keeps the address of the small copy, while the message carries the plain one.
        if (UserModel* user = currentUser()) user->info()->set_icon(url + kThumbnailSuffix);
        ObserverManager::postMessage(kUserImageChosen, url);
    });
}

void AppController_Android::loginSuccess(const std::string& sdkUserId) {
    AppController* app = AppController::getInstance();
    // Channel "abc" and SDK user "42" give "abc_42". The lines after the login call do not wait
    // for its outcome.
    const std::string account = Config::Product::Channel + "_" + sdkUserId;
    UserManager::getInstance()->login(account, passwordOf(account), [app](bool /*succeeded*/) { app->showNotify(); });

    SDKManager::noteSignedIn(true);
    UserPreferences::getInstance()->setSharedString("SDK_UID", sdkUserId);
    app->logBehaviorOfNewUser("Login_SDK");
    SDKManager::getInstance()->setEntryVisible(true);

    const UpdateAppManager* update = UpdateAppManager::getInstance();
    if (update->checkUpdate()) update->showUpdateTip();
}

void AppController_Android::loginFail() {
    SDKManager::noteSignedIn(false);
}

void AppController_Android::loginCancel() {
    SDKManager::noteSignedIn(false);
}

void AppController_Android::logoutSuccess() {
    logoutSoon([] { SDKManager::getInstance()->showLoginPanel(); });
}

void AppController_Android::switchSuccess(const std::string& sdkUserId) {
    // The id is captured by value, because the caller's string may be gone when the timer fires.
    logoutSoon([this, sdkUserId] { loginSuccess(sdkUserId); });
}

void AppController_Android::logoutSoon(std::function<void()> afterwards) {
    SDKManager::noteSignedIn(false);
    Scheduler::getInstance()->once(this, "logout", kLogoutDelay, [afterwards = std::move(afterwards)] {
        AppController::getInstance()->logout();
        // Has to come before the follow-up: after a change of account, loginSuccess shows the
        // entry again.
        SDKManager::getInstance()->setEntryVisible(false);
        afterwards();
    });
}

}  // namespace Quillmoor
