// AppController: what it asks of Android, and tells the login SDK.

#include "app/AppController.h"
#include "app/AppController_Android.h"
#include "core/sdk/SDKManager.h"
#include "core/sdk/Statistic.h"
#include "engine/java/Activity.h"

namespace Quillmoor {
namespace {

constexpr double kTimeToLeaveTheMap = 0.3;

}  // namespace

std::string AppController::getDeviceId() const {
    // The signature means no arguments and a string back. It has to match the Java method exactly,
    // or JNI does not find it. No fallback is given here, unlike for the model and the release
    // below.
    return Java::activity().call<std::string>("getUUID", "()Ljava/lang/String;");
}

std::string AppController::getDeviceType() const {
    return Java::activity().callOr(std::string{"android"}, "getModel", "()Ljava/lang/String;");
}

std::string AppController::getOSVersion() const {
    return Java::activity().callOr(std::string{"android.OS"}, "getRelease", "()Ljava/lang/String;");
}

bool AppController::isWifiConnected() const {
    // A static Java method, unlike the calls above; "()Z" stands for no arguments and a boolean
    // result.
    return Java::staticActivity().call<bool>("wifiConnected", "()Z");
}

bool AppController::isTavinVisible() const {
    // Answered from a flag kept on the native side, which is true from the start; Java is not
    // asked.
    return AppController_Android::getInstance()->isTavinVisible();
}

void AppController::setTavinVisible(bool visible) {
    AppController_Android::getInstance()->setTavinVisible(visible);
}

void AppController::installApp(const std::string& path) {
    Java::staticActivity().call("installApp", "(Ljava/lang/String;)V", path);
}

void AppController::chooseImage() {
    Java::activity().call("chooseImage", "()V");
}

void AppController::delayLogout() {
    // Returns at once. The player stays logged in until the timer fires, so a caller must not
    // count on the logout having happened.
    Scheduler::getInstance()->once(this, "logout", kTimeToLeaveTheMap, [this] { logout(); });
}

std::string AppController::getSDKName() const {
    return SDKManager::getInstance()->sdkName();
}

void AppController::reportRoleCreated() {
    SDKManager::getInstance()->didCreate();
}

void AppController::reportLogin() {
    SDKManager::getInstance()->didLogin();
}

void AppController::reportUserLevel(int level) {
    Utils::Statistic::setUserLevel(level);
}

}  // namespace Quillmoor
