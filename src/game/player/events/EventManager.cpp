/*
 * Applies the events that come with a server reply to the game's state. createWithJson parses them
 * into models, processEvents walks these in order, and handleSingleEvent picks a handler by type.
 * Handlers here change the user, pets, map or tables directly, or the event goes straight to the
 * manager that owns the subject. Where a handler both changes state and posts a message, the
 * change comes first, so observers read the new values. Many handlers run without a logged-in
 * user: they skip the change but may still post.
 */
#include "game/player/events/EventManager.h"

#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/seams/Shell.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/map/MapManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/social/achievements/AchievementManager.h"
#include "game/social/activities/ActiveManager.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/mail/MailManager.h"
#include "game/social/missions/NoviceMissionManager.h"

namespace Quillmoor {

namespace {

// Lets code that knows just the ReplyEvents interface run events through an EventManager. It holds
// no state, so the single instance in replyEvents can serve all replies.
class AppliedEvents : public ReplyEvents {
public:
    void apply(const Json::Value& events) override { EventManager::createWithJson(events)->processEvents(); }
};

// Null before a login, so the handlers test it before writing.
UserExperienceModel* currentExperience() {
    return currentUser() ? currentUser()->exp() : nullptr;
}

// Null both without a bag and for an id the bag doesn't hold.
PetModel* findPet(const std::string& id) {
    return currentPetBag() ? currentPetBag()->getPetById(id) : nullptr;
}

// The player

void keepLevelUpRewards(JsonView rewards) {
    // Rewards are added to those already stored, not put in their place: with one pending, a
    // level-up that brings two leaves three. Level-ups in a row therefore lose nothing.
    auto* preferences = UserPreferences::getInstance();
    Json::Value pending = parseJson(preferences->getString(EventManager::kPendingRewardsKey)).value_or(Json::Value{});
    // A missing, unreadable or differently shaped stored value starts over as an empty array,
    // since append fails on a JSON object or a plain value.
    if (!pending.isArray()) pending = Json::Value{Json::arrayValue};
    for (const JsonView reward : rewards) pending.append(reward.json());
    preferences->setString(EventManager::kPendingRewardsKey, styledJson(pending));
}

void levelUp(JsonView params) {
    const int level = params["level"].integer();
    // Before a login the preferences may still be those of another player.
    if (UserExperienceModel* experience = currentExperience()) {
        experience->set_level(level);
        experience->set_exp(params["exp"].integer());
        experience->set_maxExp(params["maxExp"].integer());
        Shell::get().reportUserLevel(level);
        // Stored before the message below is posted, so an observer of the level-up can already
        // find its rewards.
        keepLevelUpRewards(params["reward"]);
    }
    logLine("[Event] user level upgrade to %d", level);
    ObserverManager::postMessage(EventManager::kUserLevelUp);
}

void gainExperience(JsonView params) {
    const int amount = params["exp"].integer();
    // The server sends a gain here, to be added, whereas levelUp receives the new total and
    // overwrites the old one.
    if (UserExperienceModel* experience = currentExperience()) experience->addExp(amount);
    logLine("[Event] 用户经验增加:%d", amount);
}

void setEnergy(JsonView params) {
    UserExperienceModel* experience = currentExperience();
    if (!experience) return;
    experience->set_energy(params["energy"].integer());
    experience->set_maxEnergy(params["maxEnergy"].integer());
    experience->syncTimer(params["energyCD"]["lct"].integer());
}

/// The scans the map has left, and how far the next one is.
void setMapCapacity(JsonView params) {
    MapManager* map = MapManager::getInstance();
    map->set_energyCDLeft(params["capacityCD"]["lct"].integer());
    map->set_energyCount(params["capacity"].integer());
    // The redraw comes after both values are set, and is needed only while the map is showing.
    if (map->isOnMap()) map->refreshEnergy();
}

void setVipLevel(JsonView params) {
    // The fallback of -1 keeps an event without a level from being stored as VIP 0, which is
    // itself a valid level. The log line is written in either case.
    const int vip = params["vip"].integer(-1);
    logLine("[Event] vip upgrade to [vip %d]", vip);
    if (UserExperienceModel* experience = currentExperience(); experience && vip >= 0) experience->set_vip(vip);
}

void setXiaYiZhi(JsonView params) {
    if (UserExperienceModel* experience = currentExperience()) experience->set_xiaYiZhi(params["xiayizhi"].integer());
}

void beginNewDay(JsonView params) {
    if (UserModel* user = currentUser()) user->initLoginInfoWithJson(params);
}

void reportAchievement(JsonView params) {
    Shell::get().reportAchievement(params["id"].text(), params["progress"].integer());
}

void passProvince(JsonView params) {
    auto* province = findRow<ProvinceModel>(params["sid"].integer());
    ObjectVector* passed = currentUser() ? currentUser()->passedProvinces() : nullptr;
    // A province already in the list is not pushed again. ProvincePassCondition takes the list's
    // size as the number of provinces passed, so a repeated event would otherwise raise it.
    if (province && passed && !passed->at<ProvinceModel>(province->id())) passed->push(province);
}

void changeSuitFightingPower(JsonView params) {
    const int position = params["position"].integer();
    const int difference = params["diff"].integer();
    auto* suits = EquipmentSuitManager::getInstance();
    // The event carries a difference, while the manager is given a total: 1200 with a difference
    // of -50 is stored as 1150. The sum is made in 64 bits and then brought back into int range,
    // so large values cannot overflow.
    suits->updateSuitFightingPower(position,
                                   saturated(std::int64_t{suits->getSuitFightingPower(position)} + difference));
    logLine("[Event] 套装战力变化，位置:%d, 战斗力:%d", position, difference);
}

// The trainer's skills

void learnMasterSkill(JsonView params) {
    const std::string id = params["id"].text();
    if (UserModel* user = currentUser()) user->addNewMasterSkill(id);
    ObserverManager::postMessage(EventManager::kNewMasterSkill, id);
}

void upgradeMasterSkill(JsonView params) {
    const std::string id = params["id"].text();
    if (UserModel* user = currentUser()) user->masterSkillUpgrade(id, params["osid"].text());
    ObserverManager::postMessage(EventManager::kMasterSkillUpgrade, id);
}

void reachTrainingLevel(JsonView params) {
    std::string id;
    // Here nid is an object, of which only the first member is used: {"7": 3} gives the id "7" and
    // the value 3. When it is empty the user stays unchanged, but the upgrade message is still
    // posted, with an empty id.
    if (const auto levels = params["nid"].members(); !levels.empty()) {
        id = levels.front().first;
        if (UserModel* user = currentUser()) user->updateMasterSkillLearn(id, levels.front().second.integer());
    }
    // Posted ahead of the upgrade message, so an observer of both hears of the crit first.
    if (params["crit"].integer() != 0) ObserverManager::postMessage(EventManager::kSkillLearnCrit);
    ObserverManager::postMessage(EventManager::kSkillLearnUpgrade, id);
}

void gainTrainingExperience(JsonView params) {
    if (UserModel* user = currentUser()) user->updateMasterSkillLearn(params["id"].text(), params["exp"].integer());
    // The message carries the crit value, not the skill's id, unlike the other messages about the
    // trainer's skills.
    ObserverManager::postMessage(EventManager::kAddMasterSkillExp, params["crit"].decimal());
}

// Pets

void announcePetUpgrade(JsonView params) {
    // Announces only; the pet itself is not changed here. The older manager gets a pointer to this
    // local string, which is gone once the function returns, so its observers must copy the id if
    // they want to keep it.
    std::string id = params["pid"].text();
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyPetUpgraded, &id);
    ObserverManager::postMessage(EventManager::kPetUpgrade, id);
}

void announceSkillUpgrade(JsonView params) {
    // In this event nid is a plain text, not the object that reachTrainingLevel reads.
    ObserverManager::postMessage(EventManager::kSkillUpgrade, params["nid"].text());
}

// The event's params are themselves the list of ids. Each pet leaves the bag before its own
// message goes out, so an observer that looks it up no longer finds it there. The message is
// posted even when there is no bag.
void deletePets(JsonView ids) {
    logLine("[Event] delete pet: %s", styledJson(ids));
    for (const std::string& id : ids.texts()) {
        if (PetBagModel* bag = currentPetBag()) bag->removePet(id);
        ObserverManager::postMessage(EventManager::kPetDeleted, id);
    }
}

// Changes no state: the difference is only logged, and only for a pet in the bag.
void logPetFightingPower(JsonView params) {
    const std::string id = params["pid"].text();
    if (findPet(id)) logLine("[Event] pet %s 增加 %d 点战斗力", id, params["diff"].integer());
}

// Location missions

void advanceMission(JsonView params) {
    // An event without an id is dropped, so no mission is updated under a made-up or empty one.
    if (!params.has("id")) return;
    const std::string id = params["id"].decimal();
    const int count = params["num"].integer();
    logLine("[Event] mission upgrade id = %s, finished num = %d", id, count);
    LBSMissionManager::getInstance()->updateMission(id, count);
}

void finishMission(JsonView params) {
    if (!params.has("id")) return;
    const std::string id = params["id"].decimal();
    LBSMissionManager::getInstance()->finishMission(id);
    ObserverManager::postMessage(LBSMissionManager::kMissionFinished, id);
}

// As with deletePets, the params are the list of ids. Ids that are not in the bag are skipped.
void returnPetsFromWork(JsonView ids) {
    for (const std::string& id : ids.texts()) {
        if (PetModel* pet = findPet(id)) pet->set_isAtWork(false);
    }
}

void unlockTalent(JsonView params) {
    auto* talent = findRow<PetAttributeModel>(params["id"].text());
    if (!talent) return;
    const std::vector<int> stages = params["unlock"].integers();
    // Only a list of exactly three flags is read one by one: 1, 0, 0 unlocks the first stage and
    // locks the others. A list of another length, an empty one included, unlocks all three. The
    // flag is tested first in each line below, which keeps the indexing inside the list.
    const bool unlocksAll = stages.size() != 3;
    talent->set_isUnlock1(unlocksAll || stages[0] != 0);
    talent->set_isUnlock2(unlocksAll || stages[1] != 0);
    talent->set_isUnlock3(unlocksAll || stages[2] != 0);
}

}  // namespace

EventManager* EventManager::createWithJson(const Json::Value& events) {
    auto* manager = make<EventManager>();
    manager->events_ = parseEvents(events);
    return manager;
}

// Null when the text is not valid JSON, so the caller must test the result before processing it.
EventManager* EventManager::createWithString(const std::string& text) {
    const auto events = parseJson(text);
    return events ? createWithJson(*events) : nullptr;
}

// The instance is created on the first call and lives until the program ends, so callers may keep
// the reference.
ReplyEvents& EventManager::replyEvents() {
    static AppliedEvents applied;
    return applied;
}

ObjectVector* EventManager::parseEvents(JsonView events) {
    ObjectVector* parsed = ObjectVector::create();
    for (const JsonView event : events) parsed->push(EventModel::createWithJson(event));
    return parsed;
}

// Runs in the order the server sent, so a later event sees what earlier ones changed. Calling it
// twice applies the events twice, which matters for those that add, such as experience gains and
// suit power differences.
void EventManager::processEvents() const {
    for (const EventModel* event : events_->all<EventModel>()) handleSingleEvent(event);
}

void EventManager::handleSingleEvent(const EventModel* event) {
    // A null model is skipped, and the events after it are still handled.
    if (!event) return;
    const JsonView params{event->params()};
    switch (event->eventType()) {
        using enum ServerEventType;
        case UserLevelUp: levelUp(params); break;
        case PetUpgrade: announcePetUpgrade(params); break;
        case NewMasterSkill: learnMasterSkill(params); break;
        case MasterSkillUpgrade: upgradeMasterSkill(params); break;
        case SkillUpgrade: announceSkillUpgrade(params); break;
        case ActivityProgress: ActiveManager::getInstance()->updateProgress(params); break;
        case NewAchievement:
            AchievementManager::getInstance()->addAchievement(AchievementModel::createWithJson(params));
            break;
        case AchievementProgress: AchievementManager::getInstance()->updateProgress(params); break;
        case AchievementFinished: AchievementManager::getInstance()->markFinished(params); break;
        case NewMail: MailManager::getInstance()->addNewMails(params); break;
        case SkillLearnUpgrade: reachTrainingLevel(params); break;
        case MasterSkillExp: gainTrainingExperience(params); break;
        case PetsDeleted: deletePets(params); break;
        case Energy: setEnergy(params); break;
        case PetFightingPower: logPetFightingPower(params); break;
        case GuideStep: GuideManager::getInstance()->addGuide(params["gid"].decimal()); break;
        case SuitFightingPower: changeSuitFightingPower(params); break;
        case ProvincePassed: passProvince(params); break;
        case MapCapacity: setMapCapacity(params); break;
        case UserExp: gainExperience(params); break;
        case VipUpgrade: setVipLevel(params); break;
        case MissionProgress: advanceMission(params); break;
        case MissionFinished: finishMission(params); break;
        case PetsBackFromWork: returnPetsFromWork(params); break;
        case NewDay: beginNewDay(params); break;
        case PetAttributeUnlocked: unlockTalent(params); break;
        case NewNoviceMission: NoviceMissionManager::getInstance()->initWithJson(params); break;
        case NoviceMissionProgress: NoviceMissionManager::getInstance()->updateProgress(params); break;
        case NoviceMissionFinished: NoviceMissionManager::getInstance()->completeMission(params); break;
        case XiaYiZhi: setXiaYiZhi(params); break;
        // Handed over at once, unlike the rewards of a level-up, which levelUp stores in the
        // preferences as pending.
        case Reward: receiveRewards(params["reward"]); break;
        case PlatformAchievement: reportAchievement(params); break;
        // A type with no case here is ignored, so the other events of the same reply still take
        // effect.
        default: break;
    }
}

}  // namespace Quillmoor
