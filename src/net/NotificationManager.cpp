/*
 * Delivers a server push in two stages: the scripts get it first, then the native handler
 * registered for its code, if there is one. Local notifications go straight to `Shell` and share
 * no state with the pushes.
 */
#include "net/NotificationManager.h"

#include "core/script/LuaManager.h"
#include "core/seams/Shell.h"

namespace Quillmoor {

namespace {

void tellScripts(const std::string& code, const Json::Value& payload) {
    // The call passes only the code. The payload goes ahead of it as text, so these two steps keep
    // their order.
    auto* scripts = LuaManager::getInstance();
    scripts->pushString("receivePushNotification", styledJson(payload));
    scripts->callGlobal("gui.share.push", "qm.push.newPush", {code});
}

}  // namespace

void NotificationManager::registerPushNotification(const std::string& code, PushHandler handler) {
    handlers_[code] = std::move(handler);
}

void NotificationManager::receivePushNotification(const std::string& code, const Json::Value& payload) {
    tellScripts(code, payload);

    // `find` adds no empty entry for a code that has no handler, as `[]` would.
    const auto found = handlers_.find(code);
    // A copy, since the handler may replace itself.
    const PushHandler handler = found != handlers_.end() ? found->second : nullptr;
    if (handler) handler(payload);
}

void NotificationManager::clearLocalNotifications() {
    Shell::get().clearLocalNotifications();
}

void NotificationManager::registerLocalNotification(const std::string& name, const std::string& text, int secondsOfDay,
                                                    const std::function<void()>& callback) {
    Shell::get().registerLocalNotification(name, text, secondsOfDay, callback);
}

}  // namespace Quillmoor
