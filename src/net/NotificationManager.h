#pragma once

#include <map>

#include "core/Engine.h"

namespace Quillmoor {

/// Hands each server push to the scripts and then to the native handler of its code.
class NotificationManager : public Singleton<NotificationManager> {
public:
    using PushHandler = std::function<void(const Json::Value& payload)>;

    /// Replaces the code's earlier handler.
    void registerPushNotification(const std::string& code, PushHandler handler);
    void receivePushNotification(const std::string& code, const Json::Value& payload);

    /// Daily reminders are the platform's to show.
    void clearLocalNotifications();
    void registerLocalNotification(const std::string& name, const std::string& text, int secondsOfDay,
                                   const std::function<void()>& callback);

private:
    std::map<std::string, PushHandler> handlers_;
};

}  // namespace Quillmoor
