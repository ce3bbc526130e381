/*
 * Exposes the application controller, the SDK manager and the login screen to scripts. bindApp
 * runs one helper per class on the same Module. The two managers are registered as singletons,
 * whereas the login scene is a creatable widget with UIWidget as its base. The chains hold no
 * logic of their own: each entry forwards a script name to the C++ member beside it.
 */
#include "app/AppController.h"
#include "bindings/Areas.h"
#include "core/sdk/SDKManager.h"
#include "screens/login/LoginScene.h"

namespace Quillmoor {
namespace {

// Most of the controller is bound as plain methods; isInit and notify are the two values with a
// getter and a setter. Visibility therefore works by calls, such as setTavinVisible to change it
// and isTavinVisible to ask. showNotify is registered twice under one name, without a parameter
// and with a string. Each needs overload<...> to pick its signature, because the address of an
// overloaded member is ambiguous without one.
void bindAppController(Module& qm) {
    qm.add<AppController>("AppController")
        .singleton()
        .method("setTavinVisible", &AppController::setTavinVisible)
        .property("isInit", &AppController::isInit, &AppController::set_isInit)
        .property("notify", &AppController::notify, &AppController::set_notify)
        .method("rootScene", &AppController::rootScene)
        .method("initializeGame", &AppController::initializeGame)
        .method("loading", &AppController::loading)
        .method("logout", &AppController::logout)
        .method("showLogin", &AppController::showLogin)
        .method("returnToHome", &AppController::returnToHome)
        .method("clearTavin", &AppController::clearTavin)
        .method("setHomeVisible", &AppController::setHomeVisible)
        .method("reloadHome", &AppController::reloadHome)
        .method("purgeCache", &AppController::purgeCache)
        .method("showNotify", overload<>(&AppController::showNotify))
        .method("showNotify", overload<const std::string&>(&AppController::showNotify))
        .method("uploadLog", &AppController::uploadLog)
        .method("setupNotification", &AppController::setupNotification)
        .method("getChannel", &AppController::getChannel)
        .method("getAppVersion", &AppController::getAppVersion)
        .method("getSDKName", &AppController::getSDKName)
        .method("setNotificationVisible", &AppController::setNotificationVisible)
        .method("logBehaviorOfNewUser", &AppController::logBehaviorOfNewUser)
        .method("getDeviceId", &AppController::getDeviceId)
        .method("getDeviceType", &AppController::getDeviceType)
        .method("getOSVersion", &AppController::getOSVersion)
        .method("getBundleId", &AppController::getBundleId)
        .method("isWifiConnected", &AppController::isWifiConnected)
        .method("isTavinVisible", &AppController::isTavinVisible)
        .method("isMapViewVisible", &AppController::isMapViewVisible)
        .method("setMapViewVisible", &AppController::setMapViewVisible)
        .method("setUIViewVisible", &AppController::setUIViewVisible)
        .method("installApp", &AppController::installApp)
        .method("chooseImage", &AppController::chooseImage)
        .method("delayLogout", &AppController::delayLogout)
        .method("showVideoAd", &AppController::showVideoAd)
        .method("reportAchievement", &AppController::reportAchievement)
        .method("setupUMeng", &AppController::setupUMeng)
        .method("unzipConfig", &AppController::unzipConfig)
        .method("setupSDKSpecialFunction", &AppController::setupSDKSpecialFunction)
        .method("exitGame", &AppController::exitGame)
        .method("forwardToAppStore", &AppController::forwardToAppStore);
}

// isInit and loginState are writable from scripts. This isInit belongs to the SDK manager and is
// separate from the one on AppController, and logout is likewise bound on both classes to
// different functions, so a script has to choose the right object. didCreate, didLogin and
// failLogin are exposed too, which lets scripts call them as well as C++.
void bindSDKManager(Module& qm) {
    qm.add<SDKManager>("SDKManager")
        .singleton()
        .property("isInit", &SDKManager::isInit, &SDKManager::set_isInit)
        .property("loginState", &SDKManager::loginState, &SDKManager::set_loginState)
        .method("sdkName", &SDKManager::sdkName)
        .method("initSDK", &SDKManager::initSDK)
        .method("setEntryVisible", &SDKManager::setEntryVisible)
        .method("showLoginPanel", &SDKManager::showLoginPanel)
        .method("postMsg", &SDKManager::postMsg)
        .method("didCreate", &SDKManager::didCreate)
        .method("didLogin", &SDKManager::didLogin)
        .method("failLogin", &SDKManager::failLogin)
        .method("logout", &SDKManager::logout);
}

// Entries added with function belong to the class and need no scene object, as getInstance shows:
// it is what a script calls to get one. Entries added with method work on an existing scene. The
// names starting with button, panel, text and image are bound without setters, so a script cannot
// swap those members through this class.
void bindLoginScene(Module& qm) {
    // UIWidget is passed as the base, and creatable takes the place of the singleton mark that the
    // two managers carry.
    qm.add<LoginScene, UIWidget>("LoginScene")
        .creatable()
        .method("init", &LoginScene::init)
        .function("LogoFileName", &LoginScene::LogoFileName)
        .function("getInstance", &LoginScene::getInstance)
        .function("PopAction", &LoginScene::PopAction)
        .method("setupSDK", &LoginScene::setupSDK)
        .method("checkSDK", &LoginScene::checkSDK)
        .method("startGame", &LoginScene::startGame)
        .method("login", &LoginScene::login)
        .method("exit", &LoginScene::exit)
        .method("setupAnimation", &LoginScene::setupAnimation)
        .method("buttonLogin", &LoginScene::buttonLogin)
        .method("buttonQuickLogin", &LoginScene::buttonQuickLogin)
        .method("buttonRegister", &LoginScene::buttonRegister)
        .method("buttonForgetPass", &LoginScene::buttonForgetPass)
        .method("buttonRememberPass", &LoginScene::buttonRememberPass)
        .method("buttonProfile", &LoginScene::buttonProfile)
        .method("buttonStartGame", &LoginScene::buttonStartGame)
        .method("panelSelectServer", &LoginScene::panelSelectServer)
        .method("panelStartGame", &LoginScene::panelStartGame)
        .method("textPassword", &LoginScene::textPassword)
        .method("textUsername", &LoginScene::textUsername)
        .method("imageLoginBackground", &LoginScene::imageLoginBackground)
        .method("imageBottomArea", &LoginScene::imageBottomArea)
        .method("serverName", &LoginScene::serverName);
}

}  // namespace

// Registers the three classes in turn. Its name has to match the declaration in Areas.h, through
// which other files reach it.
void bindApp(Module& qm) {
    bindAppController(qm);
    bindSDKManager(qm);
    bindLoginScene(qm);
}

}  // namespace Quillmoor
