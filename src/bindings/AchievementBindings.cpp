/*
 * Registers the achievement, activity and novice mission classes in the script module, by chains
 * that pair a script name with a C++ member pointer. bindAchievements runs four helpers on the
 * same Module; record classes go through addRecord, managers through add and singleton. A property
 * is given a getter and a setter, a method a single member, so a value bound as a method has no
 * setter under that name. The compiler checks the member pointers but not the quoted names, so a
 * changed name shows up no sooner than when a script uses it.
 */
#include "bindings/Tables.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ToolModel.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/achievements/AchievementManager.h"
#include "game/social/activities/ActiveManager.h"
#include "game/social/missions/NoviceMissionCondition.h"
#include "game/social/missions/NoviceMissionManager.h"

namespace Quillmoor {
namespace {

// Binds an achievement in two halves: AchievementConfigModel, which has no setters here, and
// AchievementModel, which carries the values that change, stat and the finished count. The quoted
// names are the script interface exactly as spelled, buttomIcon included, so renaming one means
// changing the scripts that use it in the same step.
void bindAchievementRecords(Module& qm) {
    addRecord<AchievementConfigModel>(qm, "AchievementConfigModel")
        .method("category", &AchievementConfigModel::category)
        .method("pid", &AchievementConfigModel::pid)
        .method("description", &AchievementConfigModel::description)
        .method("pickCondition", &AchievementConfigModel::pickCondition)
        .method("completeCondition", &AchievementConfigModel::completeCondition)
        .method("rewardList", &AchievementConfigModel::rewardList)
        .method("buttomIcon", &AchievementConfigModel::buttomIcon)
        .method("centralIcon", &AchievementConfigModel::centralIcon)
        .method("topIcon", &AchievementConfigModel::topIcon)
        .method("targetCount", &AchievementConfigModel::targetCount)
        .method("sort", &AchievementConfigModel::sort);
    // The getter is added to the module under a name of its own, not to the class chain above.
    // AchievementModel gets no such getter.
    addTableGetter<AchievementConfigModel>(qm, "getAchievementConfigModel");

    // Two styles of writing meet here: stat is assigned as a property, while the finished count is
    // read with finishedCount and changed with setFinishedCount. targetCount is also bound on the
    // configuration class, but the two names lead to two different C++ methods.
    addRecord<AchievementModel>(qm, "AchievementModel")
        .property("stat", &AchievementModel::stat, &AchievementModel::set_stat)
        .method("achievementConfig", &AchievementModel::achievementConfig)
        .method("targetCount", &AchievementModel::targetCount)
        .method("finishedCount", &AchievementModel::finishedCount)
        .method("rewardIcon", &AchievementModel::rewardIcon)
        .method("rewardCount", &AchievementModel::rewardCount)
        .method("setFinishedCount", &AchievementModel::setFinishedCount);
}

// Bound as a singleton, so scripts work on one shared manager and not on copies.
// finishedAchievementCount, canAcceptReward and isReady have setters, which means that C++ code
// reading them must expect values written by a script. The list itself has no setter and is
// changed through calls such as addAchievement, removeAchievement and initWithJson.
void bindAchievementManager(Module& qm) {
    qm.add<AchievementManager>("AchievementManager")
        .singleton()
        .method("clear", &AchievementManager::clear)
        .property("finishedAchievementCount", &AchievementManager::finishedAchievementCount,
                  &AchievementManager::set_finishedAchievementCount)
        .property("canAcceptReward", &AchievementManager::canAcceptReward, &AchievementManager::set_canAcceptReward)
        .property("isReady", &AchievementManager::isReady, &AchievementManager::set_isReady)
        .method("init", &AchievementManager::init)
        .method("achievements", &AchievementManager::achievements)
        .method("clearData", &AchievementManager::clearData)
        .method("initWithJson", &AchievementManager::initWithJson)
        .method("downloadAchievements", &AchievementManager::downloadAchievements, nullptr)
        .method("recieveAchievement", &AchievementManager::recieveAchievement, nullptr)
        .method("addAchievement", &AchievementManager::addAchievement)
        .method("removeAchievement", &AchievementManager::removeAchievement)
        .method("getAchievement", &AchievementManager::getAchievement)
        .method("sortAchievements", &AchievementManager::sortAchievements)
        .function("createFriendAchievementsWithString", &AchievementManager::createFriendAchievementsWithString);
}

// Holds two groups that share little but the prefix. ActiveModel, ActiveGiftModel and
// ActiveManager deal in active points; ActiveTimeModel and ActiveTimeLimitManager deal in
// activities with a time. Of the five, ActiveTimeModel alone gets a table getter here.
void bindActivities(Module& qm) {
    addRecord<ActiveModel>(qm, "ActiveModel")
        .method("maxNumber", &ActiveModel::maxNumber)
        .method("baseActivePoint", &ActiveModel::baseActivePoint)
        .method("openLevel", &ActiveModel::openLevel)
        .method("finishedNumber", &ActiveModel::finishedNumber)
        .method("currentActivePoint", &ActiveModel::currentActivePoint)
        .method("isFinished", &ActiveModel::isFinished)
        .method("jumpFunction", &ActiveModel::jumpFunction)
        .method("isJumpToMap", &ActiveModel::isJumpToMap)
        .method("setFinishedNumber", &ActiveModel::setFinishedNumber);

    // recieved can be assigned from a script, whereas canRecieve can merely be asked. The manager
    // below spells its own check isActiveGiftReceivable, so the names cannot be derived from one
    // another and have to be copied exactly.
    addRecord<ActiveGiftModel>(qm, "ActiveGiftModel")
        .property("recieved", &ActiveGiftModel::recieved, &ActiveGiftModel::set_recieved)
        .method("activePointNeed", &ActiveGiftModel::activePointNeed)
        .method("rewardList", &ActiveGiftModel::rewardList)
        .method("tool", &ActiveGiftModel::tool)
        .method("canRecieve", &ActiveGiftModel::canRecieve);

    qm.add<ActiveManager>("ActiveManager")
        .singleton()
        .property("activePoint", &ActiveManager::activePoint, &ActiveManager::set_activePoint)
        .method("init", &ActiveManager::init)
        .method("activeInfo", &ActiveManager::activeInfo)
        .method("activeGiftInfo", &ActiveManager::activeGiftInfo)
        .method("initWithJson", &ActiveManager::initWithJson)
        .method("getById", &ActiveManager::getById)
        .method("getSortedActiveInfo", &ActiveManager::getSortedActiveInfo)
        .method("isActiveGiftReceivable", &ActiveManager::isActiveGiftReceivable);

    // Bound entirely without setters, so scripts can read these values but not replace them
    // through this class.
    addRecord<ActiveTimeModel>(qm, "ActiveTimeModel")
        .method("activeName", &ActiveTimeModel::activeName)
        .method("bannerpic", &ActiveTimeModel::bannerpic)
        .method("sort", &ActiveTimeModel::sort)
        .method("inform", &ActiveTimeModel::inform)
        .method("activeTimeStr", &ActiveTimeModel::activeTimeStr)
        .method("time", &ActiveTimeModel::time)
        .method("showTime", &ActiveTimeModel::showTime);
    addTableGetter<ActiveTimeModel>(qm, "getActiveTimeModel");

    qm.add<ActiveTimeLimitManager>("ActiveTimeLimitManager")
        .singleton()
        .function("getAllActiveModel", &ActiveTimeLimitManager::getAllActiveModel);
}

// Follows the same split as the achievements: a configuration class with a table getter, a model
// with the changing state, and a singleton manager over them.
void bindNoviceMissions(Module& qm) {
    addRecord<NoviceMissionConfigModel>(qm, "NoviceMissionConfigModel")
        .method("title", &NoviceMissionConfigModel::title)
        .method("storyId", &NoviceMissionConfigModel::storyId)
        .method("guideId", &NoviceMissionConfigModel::guideId)
        .method("acceptDescription", &NoviceMissionConfigModel::acceptDescription)
        .method("reward", &NoviceMissionConfigModel::reward)
        .method("jumpFunction", &NoviceMissionConfigModel::jumpFunction)
        .method("isJumpToMap", &NoviceMissionConfigModel::isJumpToMap);
    addTableGetter<NoviceMissionConfigModel>(qm, "getNoviceMissionConfigModel");

    // state is assigned as a property, but progress goes through setFinishedCount. isFinished has
    // no setter, so a script cannot write that answer directly.
    addRecord<NoviceMissionModel>(qm, "NoviceMissionModel")
        .property("state", &NoviceMissionModel::state, &NoviceMissionModel::set_state)
        .method("configModel", &NoviceMissionModel::configModel)
        .method("targetCount", &NoviceMissionModel::targetCount)
        .method("finishedCount", &NoviceMissionModel::finishedCount)
        .method("setFinishedCount", &NoviceMissionModel::setFinishedCount)
        .method("isFinished", &NoviceMissionModel::isFinished);

    // mission is a property and can be replaced by assignment, while getCurrentMission is a
    // separate method bound to its own C++ function; a change to one does not change what the
    // other name is bound to.
    qm.add<NoviceMissionManager>("NoviceMissionManager")
        .singleton()
        .property("mission", &NoviceMissionManager::mission, &NoviceMissionManager::set_mission)
        .method("initWithJson", &NoviceMissionManager::initWithJson)
        .method("addMissionWithString", &NoviceMissionManager::addMissionWithString)
        .method("getCurrentMission", &NoviceMissionManager::getCurrentMission)
        .method("clear", &NoviceMissionManager::clear)
        .method("finishMission", &NoviceMissionManager::finishMission)
        .method("isMissionFinished", &NoviceMissionManager::isMissionFinished)
        .method("showProgressUpdate", &NoviceMissionManager::showProgressUpdate);

    // BasicCondition is named as the base because addRecord would otherwise take BasicModel. Here
    // state is a method and must be called, unlike state on NoviceMissionModel, which is a
    // property.
    addRecord<NoviceMissionCondition, BasicCondition>(qm, "NoviceMissionCondition")
        .method("missionId", &NoviceMissionCondition::missionId)
        .method("state", &NoviceMissionCondition::state);
}

}  // namespace

// The one entry point that other files can link to, since the helpers sit in an unnamed namespace.
// A new helper has no effect until it is called here.
void bindAchievements(Module& qm) {
    bindAchievementRecords(qm);
    bindAchievementManager(qm);
    bindActivities(qm);
    bindNoviceMissions(qm);
}

}  // namespace Quillmoor
