#pragma once

#include <functional>
#include <string>

#include "core/seams/Seam.h"

namespace Quillmoor {

/// What the lower floors may ask of the application around them.
class Shell : public Seam<Shell> {
public:
    /// Starts the run that leads from a login to the home screen.
    virtual void loading() {}
    /// Shows the server's notice, even if the player has seen it.
    virtual void showNotifyAgain() {}
    virtual void logout() {}
    /// Hides the login SDK's entry button and leaves the map, then logs out.
    virtual void logoutAfterError() {}
    virtual void returnToHome() {}
    virtual void setHomeVisible(bool /*visible*/) {}
    virtual void reloadHome() {}
    virtual void purgeCache() {}
    /// The bar of the server's announcements.
    virtual void setNotificationVisible(bool /*visible*/) {}

    /// Opens the screen of a feature that the player has unlocked. False when the id names no screen.
    virtual bool openFeature(int /*featureId*/) { return false; }

    /// Whether the player sees the game view, and not the native map.
    virtual bool isTavinVisible() const { return true; }
    virtual void setTavinVisible(bool /*visible*/) {}
    virtual void setMapViewVisible(bool /*visible*/) {}
    virtual void setUIViewVisible(bool /*visible*/) {}

    /// What requests tell the server about the device.
    virtual std::string getDeviceId() const { return {}; }
    virtual std::string getDeviceType() const { return "android"; }
    virtual std::string getOSVersion() const { return {}; }
    virtual bool isWifiConnected() const { return false; }
    virtual std::string getBundleId() const { return {}; }
    virtual std::string getSDKName() const { return {}; }

    // What the login SDK, the analytics and the platform are told about the player.
    virtual void logBehaviorOfNewUser(const std::string& /*name*/) {}
    virtual void reportRoleCreated() {}
    virtual void reportLogin() {}
    virtual void reportUserLevel(int /*level*/) {}
    virtual void reportAchievement(const std::string& /*id*/, int /*progress*/) {}

    /// Hands an app package to the platform's installer.
    virtual void installApp(const std::string& /*path*/) {}

    virtual void showVideoAd() {}

    virtual void clearLocalNotifications() {}
    virtual void registerLocalNotification(const std::string& /*name*/, const std::string& /*text*/,
                                           int /*secondsOfDay*/, const std::function<void()>& /*callback*/) {}
};

}  // namespace Quillmoor
