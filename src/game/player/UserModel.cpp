/*
 * Builds the player's record from the reply of the server and passes the other sections of that
 * reply to the managers that keep them. The record owns four parts, for info, experience, wealth
 * and pets, which are created together, and later steps of the reading rely on them. Resource
 * amounts are looked up by id in the experience part, the wealth part or the guild script, while
 * additions and subtractions go to the wealth part.
 */
#include "game/player/UserModel.h"

#include <algorithm>

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/map/MapManager.h"
#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetManager.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/missions/NoviceMissionManager.h"
#include "game/social/vip/VipManager.h"
#include "net/NetworkResponse.h"

namespace Quillmoor {

namespace {

constexpr int kDefaultMainPet = 1122;
constexpr int kDefaultMapEnergy = 60;
constexpr const char* kEnergyCoolDown = "1";

/// The marks are on the table's own rows, where those of an earlier player may still be.
void markUnlockedTalents(JsonView talents) {
    for (PetAttributeModel* talent : DataManager::getInstance()->getAll<PetAttributeModel>()) {
        // The loop goes over the table and not over the reply, so a talent that the reply leaves
        // out is written as well and loses an old mark.
        const JsonView stages = talents[talent->id()];
        talent->set_isUnlock1(stages[0].integer() != 0);
        talent->set_isUnlock2(stages[1].integer() != 0);
        talent->set_isUnlock3(stages[2].integer() != 0);
    }
}

void readGuideSteps(JsonView steps) {
    // A reply without a list leaves the guide as it stands, while an empty list clears it.
    if (!steps.isArray()) return;
    GuideManager* guide = GuideManager::getInstance();
    guide->clear();
    for (const std::string& text : steps.texts()) guide->addGuide(text);
}

// The ids that getReputation looks up in the wealth part. An id that is neither here nor in the
// switch there is logged and reads as 0, so a new kind of wealth needs an entry in this list.
bool isKeptInWealth(int id) {
    constexpr std::array kIds{
        Reputation::kGold, Reputation::kDiamonds, 5, Reputation::kTrainingPoints, 9, 10, 11, 12, 14};
    return std::find(kIds.begin(), kIds.end(), id) != kIds.end();
}

/// Where the player stands and has travelled to, and the map's energy.
void fillMapState(JsonView data) {
    MapManager* map = MapManager::getInstance();
    const JsonView user = data["user"];
    const JsonView position = user["lastPosition"];
    map->setPhysicalCoordinate(position["lat"].real(), position["lng"].real());
    const JsonView travel = data["travel"];
    map->setVirtualCoordinate(travel["lat"].real(), travel["lng"].real());
    map->setVirtualTimeDue(travel["cd"].integer());
    map->set_lastCost(travel["gold"].integer());
    // Without these two numbers in the reply, the map stands at 0 of 60.
    map->set_energyMax(user["maxCapacity"].integer(kDefaultMapEnergy));
    map->set_energyCount(user["capacity"].integer());
    map->set_airPort(findRow<AirPortModel>(user["airport"].decimal()));
    map->set_workFightNumber(user["login"]["shopGrabCount"].integer());
}

/// Which pets guard a dojo; a pet that guards none has "".
void fillDojoGuards(JsonView pets) {
    MapManager::DojoGuards& guards = MapManager::getInstance()->petsForDaoGuan();
    // This is the manager's own map, changed in place. Without the clearing, pets that are no
    // longer in the list would still be shown as guards.
    guards.clear();
    for (const JsonView pet : pets) {
        const JsonView dojo = pet["daoguan"];
        guards[pet["id"].id()] = dojo.isText() ? dojo.text() : std::string{};
    }
}

/// The scripts keep it, and leave it in the registry whenever it is added to.
int guildContribution() {
    // Adding 0 leaves the amount as it is but makes the script write it to the registry, so the
    // call has to come before the reading.
    LuaManager::getInstance()->callGlobal("qm.gui.ui.guild.GuildData", "qm.guild.addContribution", {0});
    return LuaManager::getInstance()->getInt("user.contribution");
}

}  // namespace

bool UserModel::init() {
    // Reading an empty view still creates the four parts, which getReputation and others use
    // without a null check.
    readParts({});
    skills_ = ObjectVector::create();
    upSkills_ = ObjectVector::create();
    passedProvinces_ = ObjectVector::create();
    return true;
}

// The order matters in places. The base class reads the "user" object first, because the
// handbook's owner is set from id(). The parts are created before updateCDWithJson, which works on
// the experience part.
bool UserModel::initWithJson(const Json::Value& value) {
    const JsonView data{value};
    const JsonView user = data["user"];
    BasicModel::initWithJson(user);
    PetManager::getInstance()->setHandBookOwner(id());
    readParts(data);
    initSkillWithJson(user);
    // The id is kept as text, so a player without a main pet in the reply gets "1122".
    mainPetId_ = user["masterPid"].decimal(kDefaultMainPet);
    friendRequestNumber_ = data["friendrequest"].integer();
    flowerNum_ = user["flowernum"].integer();
    fillMapState(data);
    // The pet bag has just been replaced, so a battle side built from the old one is let go.
    // getFightPetRegiment builds a new one when asked.
    fightPetRegiment_.reset();
    passedProvinces_ = ObjectVector::create(findRows<ProvinceModel>(data["stage"].integers()));
    updateCDWithJson(data["cd"]);
    readGuideSteps(data["guide"]);
    if (data["suit"].isArray()) EquipmentSuitManager::getInstance()->updateWithJson(data["suit"]);
    VipManager::getInstance()->initVipWithJson(user);
    initLoginInfoWithJson(data);
    friendShip_ = data["friendship"].integer();
    firstPayState_ = user["firstPay"].integer();
    markUnlockedTalents(data["petattributes"]);
    // Both chat switches default to 1, so they are on unless the server sends 0.
    worldChat_ = data["worldChat"].integer(1) != 0;
    privateChat_ = data["privateChat"].integer(1) != 0;
    readGifts(user);
    // An absent or null entry leaves the map's present key in place.
    if (data.has("amapkey") && !data["amapkey"].isNull()) MapManager::getInstance()->set_sdkKey(data["amapkey"].text());
    NoviceMissionManager::getInstance()->initWithJson(value);
    fillDojoGuards(data["petList"]);
    return true;
}

// Three parts read the same "user" object, each taking its own members; the bag reads the pet
// list. Each call makes new objects, so a plain pointer taken from info() or petBag() earlier must
// not be used after it.
void UserModel::readParts(JsonView data) {
    info_ = UserInfoModel::createWithJson(data["user"]);
    exp_ = UserExperienceModel::createWithJson(data["user"]);
    wealth_ = UserWealthModel::createWithJson(data["user"]);
    petBag_ = PetBagModel::createWithJson(data["petList"]);
}

void UserModel::readGifts(JsonView user) {
    receivedLevelGiftIds_ = user["levelGifts"].texts();
    isBuyFund_ = user["isBuyFund"].boolean();
    receivedFundGiftIds_ = user["fundGifts"].texts();
}

void UserModel::updateCDWithJson(const Json::Value& cd) {
    const JsonView energy = JsonView{cd}[kEnergyCoolDown];
    // Without an entry for energy, the regain goes on as it was.
    if (energy.exists()) exp_->autoRegainEnergy(energy["lct"].integer());
}

int UserModel::getReputation(int id) const {
    switch (id) {
        case Reputation::kExperience: return exp_->exp();
        // Has its own case so that it reads as 0 without being logged as invalid.
        case Reputation::kPetExperience: return 0;
        case Reputation::kEnergy: return exp_->energy();
        case Reputation::kGuildContribution: return guildContribution();
        default: break;
    }
    if (isKeptInWealth(id)) return wealth_->getReputation(id);
    logLine("Invalid reputation ID = %d.", id);
    return 0;
}

void UserModel::addReputation(int id, int amount) {
    if (amount < 0) {
        logLine("addReputation 值不能是负数");
        return;
    }
    wealth_->addReputation(id, amount);
}

void UserModel::subReputation(int id, int amount) {
    // After the negation below, a negative amount would become a gain: -5 would add 5. The check
    // also keeps the negation within the range of int.
    if (amount < 0) {
        logLine("subReputation 值不能是负数");
        return;
    }
    wealth_->addReputation(id, -amount);
}

bool UserModel::isLevelGiftReceived(const std::string& id) const {
    return std::find(receivedLevelGiftIds_.begin(), receivedLevelGiftIds_.end(), id) != receivedLevelGiftIds_.end();
}

// Passes on the code and message of a success and a failure alike, so the callback has to look at
// the code. The record must still be alive here, which is why uploadLineUpInfo retains it until
// the reply comes.
void UserModel::report(const Callback& callback, const NetworkResponse* reply) {
    if (callback) callback(this, reply->code(), reply->message());
}

}  // namespace Quillmoor
