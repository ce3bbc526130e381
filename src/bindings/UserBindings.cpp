#include "bindings/Tables.h"
#include "core/timers/CountDownTimer.h"
#include "engine/scene/Node.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/UserManager.h"
#include "game/player/UserModel.h"
#include "game/player/events/EventManager.h"
#include "game/player/rewards/RewardList.h"
#include "game/player/user/ReputationModel.h"
#include "game/player/user/UserUpgradeModel.h"

namespace Quillmoor {

namespace {

void bindUserManager(Module& qm) {
    qm.add<UserManager>("UserManager")
        .singleton()
        .property("userId", &UserManager::userId, &UserManager::set_userId)
        .property("needLogin", &UserManager::needLogin, &UserManager::set_needLogin)
        .method("login", &UserManager::login)
        .method("regist", &UserManager::regist)
        .method("createUser", &UserManager::createUser)
        .method("downloadUserInfo", &UserManager::downloadUserInfo)
        .method("connectWebsocket", &UserManager::connectWebsocket)
        .method("logout", &UserManager::logout)
        .method("user", &UserManager::user)
        .function("getLocationInfo", &UserManager::getLocationInfo);
}

void bindUserModel(Module& qm) {
    addRecord<UserModel>(qm, "UserModel")
        .method("init", &UserModel::init)
        .property("currentJinJiId", &UserModel::currentJinJiId, &UserModel::set_currentJinJiId)
        .property("currentAnYingId", &UserModel::currentAnYingId, &UserModel::set_currentAnYingId)
        .property("currentShengGuangId", &UserModel::currentShengGuangId, &UserModel::set_currentShengGuangId)
        .property("currentJinJiExp", &UserModel::currentJinJiExp, &UserModel::set_currentJinJiExp)
        .property("currentAnYingExp", &UserModel::currentAnYingExp, &UserModel::set_currentAnYingExp)
        .property("currentShengGuangExp", &UserModel::currentShengGuangExp, &UserModel::set_currentShengGuangExp)
        .property("flowerLeft", &UserModel::flowerLeft, &UserModel::set_flowerLeft)
        .property("pvpLeft", &UserModel::pvpLeft, &UserModel::set_pvpLeft)
        .property("buyEnergyNumber", &UserModel::buyEnergyNumber, &UserModel::set_buyEnergyNumber)
        .property("buyGoldNumber", &UserModel::buyGoldNumber, &UserModel::set_buyGoldNumber)
        .property("buyPowerNumber", &UserModel::buyPowerNumber, &UserModel::set_buyPowerNumber)
        .property("isCheckedInToday", &UserModel::isCheckedInToday, &UserModel::set_isCheckedInToday)
        .property("checkedInNumber", &UserModel::checkedInNumber, &UserModel::set_checkedInNumber)
        .property("coffeeTime", &UserModel::coffeeTime, &UserModel::set_coffeeTime)
        .property("onlineId", &UserModel::onlineId, &UserModel::set_onlineId)
        .property("onlineStartTime", &UserModel::onlineStartTime, &UserModel::set_onlineStartTime)
        .property("onlineCountDown", &UserModel::onlineCountDown, &UserModel::set_onlineCountDown)
        .property("firstPayState", &UserModel::firstPayState, &UserModel::set_firstPayState)
        .property("isBuyFund", &UserModel::isBuyFund, &UserModel::set_isBuyFund)
        .property("friendRequestNumber", &UserModel::friendRequestNumber, &UserModel::set_friendRequestNumber)
        .property("flowerNum", &UserModel::flowerNum, &UserModel::set_flowerNum)
        .property("friendShip", &UserModel::friendShip, &UserModel::set_friendShip)
        .property("worldChat", &UserModel::worldChat, &UserModel::set_worldChat)
        .property("privateChat", &UserModel::privateChat, &UserModel::set_privateChat)
        .method("initLoginInfoWithJson", &UserModel::initLoginInfoWithJson)
        .method("updateCDWithJson", &UserModel::updateCDWithJson)
        .method("getScanMapCount", &UserModel::getScanMapCount)
        .method("info", &UserModel::info)
        .method("exp", &UserModel::exp)
        .method("wealth", &UserModel::wealth)
        .method("petBag", &UserModel::petBag)
        .method("getReputation", &UserModel::getReputation)
        .method("addReputation", &UserModel::addReputation)
        .method("subReputation", &UserModel::subReputation)
        .method("subEnergy", &UserModel::subEnergy)
        .method("mainPetId", &UserModel::mainPetId)
        .method("getPetList", &UserModel::getPetList)
        .method("getFightPetList", &UserModel::getFightPetList)
        .method("getPetsForDecomposition", &UserModel::getPetsForDecomposition)
        .method("changePetPosition", &UserModel::changePetPosition)
        .method("lineUpFinished", &UserModel::lineUpFinished)
        .method("uploadLineUpInfo", &UserModel::uploadLineUpInfo)
        .method("canPetUpgrade", &UserModel::canPetUpgrade)
        .method("canPetAdvance", &UserModel::canPetAdvance)
        .method("canSkillUpgrade", &UserModel::canSkillUpgrade)
        .method("canPetEvolution", &UserModel::canPetEvolution)
        .method("canLearnSkillPetCount", &UserModel::canLearnSkillPetCount)
        .method("showMasterSkillRedPoint", &UserModel::showMasterSkillRedPoint)
        .method("initSkillWithJson", &UserModel::initSkillWithJson)
        .method("initSkillWithString", &UserModel::initSkillWithString)
        .method("skills", &UserModel::skills)
        .method("upSkills", &UserModel::upSkills)
        .method("getMasterSkillByType", &UserModel::getMasterSkillByType)
        .method("addNewMasterSkill", &UserModel::addNewMasterSkill)
        .method("masterSkillUpgrade", &UserModel::masterSkillUpgrade)
        .method("skillLineUpFinished", &UserModel::skillLineUpFinished)
        .method("studySkill", &UserModel::studySkill)
        .method("upgradeSkill", &UserModel::upgradeSkill)
        .method("forgetSkill", &UserModel::forgetSkill)
        .method("uploadMasterSkillInfo", &UserModel::uploadMasterSkillInfo)
        .method("updateMasterSkillLearn", &UserModel::updateMasterSkillLearn)
        .method("getMaskerSkillFightingPower", &UserModel::getMaskerSkillFightingPower)
        .method("maskerSkillFightingPower", &UserModel::maskerSkillFightingPower)
        .method("canDrinkCoffee", &UserModel::canDrinkCoffee)
        .method("getOnlineCountDown", &UserModel::getOnlineCountDown)
        .method("setOnlineCountDown", &UserModel::setOnlineCountDown)
        .method("receivedSevenDayCount", &UserModel::receivedSevenDayCount)
        .method("hasSevenDayReward", &UserModel::hasSevenDayReward)
        .method("receivedLevelGiftIds", &UserModel::receivedLevelGiftIds)
        .method("isLevelGiftReceived", &UserModel::isLevelGiftReceived)
        .method("addLevelGiftReceived", &UserModel::addLevelGiftReceived)
        .method("receivedFundGiftIds", &UserModel::receivedFundGiftIds)
        .method("addFundGiftReceived", &UserModel::addFundGiftReceived)
        .method("getFriendEventNum", &UserModel::getFriendEventNum)
        .method("addFriendEventNum", &UserModel::addFriendEventNum)
        .method("passedProvinces", &UserModel::passedProvinces);
}

void bindUserParts(Module& qm) {
    addRecord<UserInfoModel>(qm, "UserInfoModel")
        .property("icon", &UserInfoModel::icon, &UserInfoModel::set_icon)
        .property("signature", &UserInfoModel::signature, &UserInfoModel::set_signature)
        .method("title", &UserInfoModel::title)
        .method("sex", &UserInfoModel::sex)
        .method("gender", &UserInfoModel::gender)
        .method("registerTime", &UserInfoModel::registerTime)
        .method("lastLoginTime", &UserInfoModel::lastLoginTime)
        .method("locationName", &UserInfoModel::locationName);
    addRecord<UserExperienceModel>(qm, "UserExperienceModel")
        .property("exp", &UserExperienceModel::exp, &UserExperienceModel::set_exp)
        .property("maxExp", &UserExperienceModel::maxExp, &UserExperienceModel::set_maxExp)
        .property("level", &UserExperienceModel::level, &UserExperienceModel::set_level)
        .property("energy", &UserExperienceModel::energy, &UserExperienceModel::set_energy)
        .property("maxEnergy", &UserExperienceModel::maxEnergy, &UserExperienceModel::set_maxEnergy)
        .property("xiaYiZhi", &UserExperienceModel::xiaYiZhi, &UserExperienceModel::set_xiaYiZhi)
        .property("vip", &UserExperienceModel::vip, &UserExperienceModel::set_vip)
        .property("timer", &UserExperienceModel::timer, &UserExperienceModel::set_timer)
        .method("addExp", &UserExperienceModel::addExp)
        .method("addEnergy", &UserExperienceModel::addEnergy)
        .method("subEnergy", &UserExperienceModel::subEnergy)
        .method("autoRegainEnergy", &UserExperienceModel::autoRegainEnergy)
        .method("syncTimer", &UserExperienceModel::syncTimer);
    addRecord<UserWealthModel>(qm, "UserWealthModel")
        .method("getReputation", &UserWealthModel::getReputation)
        .method("addReputation", &UserWealthModel::addReputation)
        .method("gold", &UserWealthModel::gold)
        .method("diamond", &UserWealthModel::diamond);
}

void bindUserTables(Module& qm) {
    addRecord<ReputationModel>(qm, "ReputationModel")
        .method("smallIcon", &ReputationModel::smallIcon)
        .method("icon", &ReputationModel::icon)
        .method("field", &ReputationModel::field)
        .method("description", &ReputationModel::description)
        .method("quality", &ReputationModel::quality)
        .method("getSmallIconNode", &ReputationModel::getSmallIconNode)
        .method("getIconNode", &ReputationModel::getIconNode);
    addTableGetter<ReputationModel>(qm, "getReputationModel");
    addRecord<UserUpgradeModel>(qm, "UserUpgradeModel")
        .method("exp", &UserUpgradeModel::exp)
        .method("returnHome", &UserUpgradeModel::returnHome)
        .method("rewards", &UserUpgradeModel::rewards);
    addTableGetter<UserUpgradeModel>(qm, "getUserUpgradeModel");
}

void bindEvents(Module& qm) {
    addRecord<EventModel>(qm, "EventModel")
        .method("eventType", &EventModel::eventType)
        .method("params", &EventModel::params);
    qm.add<EventManager>("EventManager")
        .function("createWithJson", &EventManager::createWithJson)
        .function("createWithString", &EventManager::createWithString)
        .function("checkUserUpgrade", &EventManager::checkUserUpgrade)
        .function("handleSingleEvent", &EventManager::handleSingleEvent)
        .method("getEvents", &EventManager::getEvents)
        .method("processEvents", &EventManager::processEvents);
}

}  // namespace

void bindUser(Module& qm) {
    bindUserManager(qm);
    bindUserModel(qm);
    bindUserParts(qm);
    bindUserTables(qm);
    bindEvents(qm);
}

}  // namespace Quillmoor
