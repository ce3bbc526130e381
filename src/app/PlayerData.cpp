#include "app/PlayerData.h"

#include "core/script/LuaManager.h"
#include "core/sdk/SDKManager.h"
#include "core/services/TimeManager.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/base/Clock.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/player/items/ItemManager.h"
#include "game/social/arena/ArenaUserList.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/chat/WorldChatManager.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/mail/MailManager.h"
#include "game/social/wishes/WishManager.h"
#include "net/servers/ServerManager.h"

namespace Quillmoor {
namespace {

void fillMail(JsonView mails) {
    MailManager::getInstance()->clearData();
    MailManager::getInstance()->fill(mails);
}

void fillItems(JsonView counts) {
    auto* items = ItemManager::getInstance();
    items->clearData();
    items->initItemListWithJson(counts);
    items->set_isReady(true);
}

void fillEquipment(JsonView data) {
    auto* equipment = EquipmentCache::getInstance();
    equipment->clearData();
    equipment->initWithJson(data);
    equipment->set_isReady(true);
}

/// The lottery screens compare it with today to tell that their free draws are due again.
void noteLotteryDay() {
    const int dayOfMonth = Clock::localTime(TimeManager::getInstance()->now()).tm_mday;
    UserPreferences::getInstance()->setString("choujiang", std::to_string(dayOfMonth));
}

/// The next login may not overwrite these: a player can be without suits or a guild, and "user/otherInfo" can fail.
void clearWhatALoginMayLeave() {
    EquipmentCache::getInstance()->clearData();
    EquipmentSuitManager::getInstance()->clear();
    LuaManager::getInstance()->pushString(SDKManager::kGuildNameKey, "");
}

}  // namespace

void fillOtherInfo(JsonView data) {
    fillMail(data["mail"]);
    fillItems(data["item"]);
    fillEquipment(data);
    PrivateChatManager::getInstance()->initOfflineMessageJson(data["message"]);
    ArenaUserList::getInstance()->initItemsWithJson(data["arenaMallIds"]);
    noteLotteryDay();
}

void clearPlayerData() {
    clearWhatALoginMayLeave();
    ItemManager::getInstance()->clearData();
    ServerManager::getInstance()->set_isReady(false);
    DataManager::getInstance()->purgeCache<PetAttributeModel>();
    GuideManager::getInstance()->clear();
    WorldChatManager::getInstance()->clear();
    WishManager::getInstance()->clear();
    MailManager::getInstance()->clearData();
}

}  // namespace Quillmoor
