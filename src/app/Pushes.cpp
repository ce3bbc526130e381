// AppController: the daily reminders, and which push goes where.

#include "app/AppController.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/Tavin2d.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "core/utils/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/mail/MailManager.h"
#include "game/social/mail/MailTables.h"
#include "game/social/wishes/WishManager.h"
#include "net/NotificationManager.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"

namespace Quillmoor {
namespace {

// The id of the setting serves as the id of the notification too, and its second parameter is the
// text shown.
constexpr SettingId kNoonReminder{10043};
constexpr SettingId kEveningReminder{10044};

// In seconds. The servers take turns, so that not all players come back at once.
constexpr int kNoon = 43200;
// Six hours, which puts the evening reminder at 18:00 plus the server's turn.
constexpr int kBetweenReminders = 21600;
constexpr int kBetweenTurns = 180;
// The turns run from 0 to 5, so the last servers remind 900 seconds, or 15 minutes, after the
// first.
constexpr int kTurns = 6;

void registerReminders(NotificationManager& notifications) {
    // This runs at each opening of the home screen after a login, so the old reminders go first
    // and do not pile up.
    notifications.clearLocalNotifications();
    // Server "8" has turn 8 % 6 = 2, which adds 360 seconds: its reminders come at 43560 and
    // 65160, that is 12:06 and 18:06.
    const int turn = Utils::String::toInt(ServerManager::getInstance()->currentServerId()) % kTurns;
    int timeOfDay = kNoon + turn * kBetweenTurns;
    for (const SettingId id : {kNoonReminder, kEveningReminder}) {
        if (const SettingModel* setting = SettingModel::find(id)) {
            notifications.registerLocalNotification(setting->id(), JsonView{setting->params()}[1].text(), timeOfDay,
                                                    {});
        }
        // Outside the check on purpose of order: when the noon setting is missing, the evening
        // reminder still gets its own time.
        timeOfDay += kBetweenReminders;
    }
}

void onNotice(JsonView payload) {
    // The payload holds the id of a notice row and then the values for its text. A push with an id
    // that the table lacks is dropped.
    if (const auto* notice = findRow<NoticeModel>(payload[0].integer())) {
        ObserverManager::postMessage(NoticeModel::kNewNotification, notice->generateContent(payload[1]));
    }
}

void ignore(JsonView /*payload*/) {}

void onPrivateMessage(JsonView payload) {
    PrivateChatManager::getInstance()->receivePush(payload);
}

void onLoginElsewhere(JsonView /*payload*/) {
    AppController::getInstance()->logout();
    // After the logout, which would take the toast away with the rest of the scene.
    Utils::Tavin2d::showMessage("账号已在其他设备登陆");
    WebSocketClient::getInstance()->close();
    UserPreferences::getInstance()->setSharedString("WebsocketAutoReconnect", "false");
}

void onPetBackFromWork(JsonView payload) {
    PetBagModel* bag = currentPetBag();
    // The third element is the pet's id. Without a bag, or with a pet that is not in it, the push
    // has no effect.
    if (PetModel* pet = bag ? bag->getPetById(payload[2].text()) : nullptr) pet->set_isAtWork(false);
}

void onMail(JsonView payload) {
    // Adds to the list that fillMail sets up from "user/otherInfo".
    MailManager::getInstance()->addNewMail(payload);
}

void onWishAnswered(JsonView payload) {
    WishManager::getInstance()->addMyWishRecordJson(payload);
}

void onBossFightEnded(JsonView payload) {
    BossManager::getInstance()->updateFightEndJson(payload);
}

void onBossFightStarted(JsonView payload) {
    BossManager::getInstance()->updateFightStartJson(payload);
}

void onBossFighterLeft(JsonView payload) {
    BossManager::getInstance()->updateBossFightUserJson(payload);
}

// The keys are the kinds of push as text, so "20" and "9" need no order. A new kind needs a
// handler that takes the payload and a line here.
void registerPushHandlers(NotificationManager& pushes) {
    pushes.registerPushNotification("1", onNotice);
    pushes.registerPushNotification("2", ignore);
    pushes.registerPushNotification("3", onPrivateMessage);
    pushes.registerPushNotification("4", onLoginElsewhere);
    pushes.registerPushNotification("6", onPetBackFromWork);
    pushes.registerPushNotification("20", onMail);
    pushes.registerPushNotification("9", onWishAnswered);
    pushes.registerPushNotification("10", onBossFightEnded);
    pushes.registerPushNotification("11", onBossFightStarted);
    pushes.registerPushNotification("13", onBossFighterLeft);
}

}  // namespace

void AppController::setupNotification() {
    // The reminders depend on the current server's id, so a server has to be chosen before this is
    // called.
    registerReminders(*NotificationManager::getInstance());
    registerPushHandlers(*NotificationManager::getInstance());
}

}  // namespace Quillmoor
