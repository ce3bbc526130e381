#pragma once

#include "core/Engine.h"
#include "core/seams/Shell.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// The game's shell: it starts the game, leads from the login screen to the home screen and back, and is what the
/// lower floors reach as `Shell`. Main thread only.
class AppController : public Object, public Singleton<AppController>, public Shell {
public:
    /// The launch sequence, once a process. It ends on the login screen.
    void initializeGame();
    /// The run after a login: role, updates, the player's record, the home screen.
    void loading() override;
    /// Back to a new login screen, with nothing left of the player.
    void logout() override;
    void logoutAfterError() override;

    // The running scene

    /// Null while there is no home screen.
    static Node* home();
    static void addHome();
    /// Shows a login screen, and leaves the rest of the scene as it is.
    static void offerLogin();
    /// Leaves nothing but a login screen.
    void showLogin();
    void returnToHome() override;
    /// Leaves nothing but the home screen.
    void clearTavin();
    /// A home screen that is to be shown is loaded when there is none.
    void setHomeVisible(bool visible) override;
    void reloadHome() override;
    bool openFeature(int featureId) override;
    /// Shortly drops the script objects and the textures that nothing uses any more.
    void purgeCache() override;

    // The server

    /// Shows the server's notice, once after launch and once after each return from the background.
    void showNotify();
    void showNotify(const std::string& serverId);
    void showNotifyAgain() override;
    /// Sends the log of the previous run, and deletes it.
    void uploadLog();
    /// Registers the daily reminders and the handlers of the server's pushes.
    void setupNotification();

    std::string getChannel() const;
    std::string getAppVersion() const;
    std::string getSDKName() const override;

    Node* rootScene() const { return rootScene_; }
    /// Kept for scripts.
    bool isInit() const { return isInit_; }
    void set_isInit(bool isInit) { isInit_ = isInit; }
    /// Whether `showNotify()` has a notice to show.
    bool notify() const { return notify_; }
    void set_notify(bool notify) { notify_ = notify; }

    // The platform's half, in AppControllerPlatform.cpp

    std::string getDeviceId() const override;
    std::string getDeviceType() const override;
    std::string getOSVersion() const override;
    bool isWifiConnected() const override;
    bool isTavinVisible() const override;
    void setTavinVisible(bool visible) override;
    void installApp(const std::string& path) override;
    /// Lets the player pick a picture, which comes back through `nativeUploadHead`.
    void chooseImage();
    /// Logs out once the map has had time to go.
    void delayLogout();

    void reportRoleCreated() override;
    void reportLogin() override;
    void reportUserLevel(int level) override;

    // Android has none of these.
    bool isMapViewVisible() const { return false; }
    void setNotificationVisible(bool /*visible*/) override {}
    void setupUMeng() {}
    void unzipConfig() {}
    void setupSDKSpecialFunction() {}
    void exitGame() {}
    void forwardToAppStore(const std::string& /*url*/) {}

private:
    friend Singleton;

    AppController() = default;
    bool init();

    void setupSearchPath();
    void setupDirector();
    void setupTalkingData();
    void setupMusic();
    void setupScene();

    Retained<Node> rootScene_;
    bool isInit_ = false;
    bool notify_ = true;
};

}  // namespace Quillmoor
