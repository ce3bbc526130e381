/*
 * Fills the managers with a player's data after a login and empties them at logout. One reply,
 * "user/otherInfo", is split among them: some get the value of a single key, others the whole
 * reply because they pick out their own parts. The managers are singletons that outlive the
 * player, so whatever a logout leaves in them is there for the next one until it is overwritten. A
 * manager that gets a new share in the filling therefore needs a look at the clearing as well.
 */
#include "app/PlayerData.h"

#include "core/script/LuaManager.h"
#include "core/sdk/SDKManager.h"
#include "core/services/TimeManager.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/base/Clock.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/map/MapManager.h"
#include "game/map/hunts/HuntManager.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/items/ItemManager.h"
#include "game/social/achievements/AchievementManager.h"
#include "game/social/arena/ArenaUserList.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/chat/WorldChatManager.h"
#include "game/social/daily/DailyActivityManager.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/lottery/LotteryManager.h"
#include "game/social/lottery/LotteryModel.h"
#include "game/social/lottery/TimeBoundLotteryManager.h"
#include "game/social/lottery/TurnplateManager.h"
#include "game/social/mail/MailManager.h"
#include "game/social/missions/NoviceMissionManager.h"
#include "game/social/shops/QiangGouManager.h"
#include "game/social/shops/TrialManager.h"
#include "game/social/vip/VipManager.h"
#include "game/social/wishes/WishManager.h"
#include "net/servers/ServerManager.h"

namespace Quillmoor {
namespace {

void fillMail(JsonView mails) {
    // Emptied first, so that mails from an earlier fill do not stay beside those of this reply.
    MailManager::getInstance()->clearData();
    MailManager::getInstance()->fill(mails);
}

void fillItems(JsonView counts) {
    auto* items = ItemManager::getInstance();
    items->clearData();
    items->initItemListWithJson(counts);
    // Raised last, when the counts are in, so that code checking the flag does not find a
    // half-filled list.
    items->set_isReady(true);
}

void fillEquipment(JsonView data) {
    auto* equipment = EquipmentCache::getInstance();
    equipment->clearData();
    // Gets the whole reply, not the value of one key as the mails and items do.
    equipment->initWithJson(data);
    equipment->set_isReady(true);
}

void fillAchievements(JsonView achievements) {
    auto* manager = AchievementManager::getInstance();
    manager->clearData();
    manager->initWithJson(achievements);
    manager->set_isReady(true);
}

/// The lottery screens compare it with today to tell that their free draws are due again.
void noteLotteryDay() {
    // The day of the month, from 1 to 31, by TimeManager's time: a login on 14 March stores "14".
    const int dayOfMonth = Clock::localTime(TimeManager::getInstance()->now()).tm_mday;
    UserPreferences::getInstance()->setString(LotteryManager::kDrawDayKey, std::to_string(dayOfMonth));
}

/// The next login may not overwrite these: a player can be without suits or a guild, and "user/otherInfo" can fail.
void clearWhatALoginMayLeave() {
    EquipmentCache::getInstance()->clearData();
    EquipmentSuitManager::getInstance()->clear();
    AchievementManager::getInstance()->clear();
    BossManager::getInstance()->clear();
    // The guild's name lies with the scripts and not in a manager, so it is overwritten with an
    // empty text.
    LuaManager::getInstance()->pushString(SDKManager::kGuildNameKey, "");
    // The lineups, the shops' offers and the event draw come with "user/otherInfo" alone; the turntable is the
    // scripts'.
    EmbattleManager::getInstance()->clear();
    ArenaUserList::getInstance()->removeAllGoods();
    // An empty array goes through the same call that fillOtherInfo uses, which leaves the shop
    // without offers. The next line does the same for its shop.
    TrialManager::getInstance()->initGoodsWithJson(Json::Value{Json::arrayValue});
    QiangGouManager::getInstance()->initItemsWithJson(Json::Value{Json::arrayValue});
    TimeBoundLotteryManager::getInstance()->clearData();
    TurnplateManager::getInstance()->init();
    // The missions come again with the map's first reload; the mission shop's offer with "user/otherInfo".
    LBSMissionManager::getInstance()->initWithJson(Json::Value{Json::objectValue});
}

}  // namespace

void fillOtherInfo(JsonView data) {
    EmbattleManager::getInstance()->updateEmbattleInfo(data["formation"]);
    fillMail(data["mail"]);
    fillItems(data["item"]);
    fillEquipment(data);
    fillAchievements(data["achievement"]);
    PrivateChatManager::getInstance()->initOfflineMessageJson(data["message"]);
    ArenaUserList::getInstance()->initItemsWithJson(data["arenaMallIds"]);
    LBSMissionManager::getInstance()->initGoodsWithJson(data["taskMallIds"]);
    TrialManager::getInstance()->initGoodsWithJson(data["trialMallIds"]);
    DailyActivityManager::getInstance()->initStarWithJson(data);
    QiangGouManager::getInstance()->initItemsWithJson(data["diamondMallIds"]);
    TimeBoundLotteryManager::getInstance()->initWithJson(data["timeboundlottery"]);
    noteLotteryDay();
    // There may be no current player, and then the lottery data has no model to go to.
    if (UserModel* user = currentUser()) user->initLottoryWithJson(data);
}

void clearPlayerData() {
    MapManager::getInstance()->clearData();
    HuntManager::getInstance()->clearCounts();
    // Covers the managers that the next login is not sure to fill again; the calls around it drop
    // the rest.
    clearWhatALoginMayLeave();
    ItemManager::getInstance()->clearData();
    // Only the ready flag is lowered here; the choice of server is not touched by this function.
    ServerManager::getInstance()->set_isReady(false);
    VipManager::getInstance()->clearData();
    // Purges by row type: the cached rows of these two models go, and other tables keep theirs.
    DataManager::getInstance()->purgeCache<LotteryModel>();
    DataManager::getInstance()->purgeCache<PetAttributeModel>();
    GuideManager::getInstance()->clear();
    MarketManager::getInstance()->clearMarket();
    NoviceMissionManager::getInstance()->clear();
    // Depends on the current player, so this function has to run while the player is still set;
    // otherwise the daily activities keep their data.
    if (currentUser()) DailyActivityManager::getInstance()->clearData();
    WorldChatManager::getInstance()->clear();
    WishManager::getInstance()->clear();
    MailManager::getInstance()->clearData();
}

}  // namespace Quillmoor
