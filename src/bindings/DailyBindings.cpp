/*
 * Exposes daily play to scripts: usage counters, the ocean and mountain stages, and the rewards
 * for checking in, logging in, staying online and levelling. Two singletons hold the changing
 * state, one for counters and one for stages, and both take in JSON. The stage types share
 * DailyStageModel as a base, and the reward tables are plain records that scripts fetch through
 * table getters.
 */
#include "bindings/Tables.h"
#include "engine/scene/Node.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"
#include "game/player/user/LevelRewardSettingModel.h"
#include "game/social/daily/CountStatisticsManager.h"
#include "game/social/daily/DailyActivityManager.h"
#include "game/social/daily/LoginRewardTables.h"

namespace Quillmoor {
namespace {

// Counters are properties, so a script may overwrite them outright; nothing in the binding limits
// the value or makes it grow.
void bindCounters(Module& qm) {
    using Counts = CountStatisticsManager;
    // The ocean counter is the exception among the counters: it has getOceanCount and
    // addOceanCount instead of a property, so scripts add to it but cannot assign it. The other
    // thirteen are assignable.
    qm.add<Counts>("CountStatisticsManager")
        .singleton()
        .method("initWithJson", &Counts::initWithJson)
        .method("getOceanCount", &Counts::getOceanCount)
        .method("addOceanCount", &Counts::addOceanCount)
        .property("buyGoldCount", &Counts::buyGoldCount, &Counts::set_buyGoldCount)
        .property("buyEnergyCount", &Counts::buyEnergyCount, &Counts::set_buyEnergyCount)
        .property("buyCapacityCount", &Counts::buyCapacityCount, &Counts::set_buyCapacityCount)
        .property("arenaRefreshCount", &Counts::arenaRefreshCount, &Counts::set_arenaRefreshCount)
        .property("arenaBattleCount", &Counts::arenaBattleCount, &Counts::set_arenaBattleCount)
        .property("arenaStoreRefreshCount", &Counts::arenaStoreRefreshCount, &Counts::set_arenaStoreRefreshCount)
        .property("trialStoreRefreshCount", &Counts::trialStoreRefreshCount, &Counts::set_trialStoreRefreshCount)
        .property("trialRefreshCount", &Counts::trialRefreshCount, &Counts::set_trialRefreshCount)
        .property("mountainCount", &Counts::mountainCount, &Counts::set_mountainCount)
        .property("flowersCount", &Counts::flowersCount, &Counts::set_flowersCount)
        .property("robMineCount", &Counts::robMineCount, &Counts::set_robMineCount)
        .property("missionStoreRefreshCount", &Counts::missionStoreRefreshCount, &Counts::set_missionStoreRefreshCount)
        .property("taskCount", &Counts::taskCount, &Counts::set_taskCount);
}

// The base is bound before OceanModel and MountainModel, which name it as their parent and so need
// not list its members again.
void bindStages(Module& qm) {
    // Uses add with BasicModel as the base, and asks for no creation from scripts, unlike
    // BasicModel's own registration with creatable. Just sweep and star have setters; the rest
    // describes the stage and is read through calls.
    qm.add<DailyStageModel, BasicModel>("DailyStageModel")
        .method("des", &DailyStageModel::des)
        .method("level", &DailyStageModel::level)
        .method("difficulty", &DailyStageModel::difficulty)
        .method("map", &DailyStageModel::map)
        .method("reward", &DailyStageModel::reward)
        .method("scene", &DailyStageModel::scene)
        .method("enemyIds", &DailyStageModel::enemyIds)
        .method("levels", &DailyStageModel::levels)
        .method("openTimeCondition", &DailyStageModel::openTimeCondition)
        .method("openTimeStr", &DailyStageModel::openTimeStr)
        .property("sweep", &DailyStageModel::sweep, &DailyStageModel::set_sweep)
        .property("star", &DailyStageModel::star, &DailyStageModel::set_star)
        .method("enemysIcon", &DailyStageModel::enemysIcon);
    // canChallenge is bound on OceanModel and on MountainModel but not on the shared base. Code
    // holding just a DailyStageModel therefore cannot count on it.
    addRecord<OceanModel, DailyStageModel>(qm, "OceanModel")
        .method("pid", &OceanModel::pid)
        .method("energyCost", &OceanModel::energyCost)
        .method("canChallenge", &OceanModel::canChallenge);
    addRecord<MountainModel, DailyStageModel>(qm, "MountainModel").method("canChallenge", &MountainModel::canChallenge);
}

// Most calls come in ocean and mountain pairs, six pairs in total, so a change to one side usually
// needs its twin. The fight count breaks the pattern: this manager has mountainFightCount and
// addMountainFightCount, while the ocean count lives in CountStatisticsManager.
void bindDailyActivities(Module& qm) {
    using Daily = DailyActivityManager;
    // mountainFightCount here and mountainCount on CountStatisticsManager are members of different
    // singletons, and this binding does not link them. A script that changes one should not expect
    // the other to follow.
    qm.add<Daily>("DailyActivityManager")
        .singleton()
        .method("init", &Daily::init)
        .method("oceans", &Daily::oceans)
        .method("mountains", &Daily::mountains)
        .method("mountainFightCount", &Daily::mountainFightCount)
        .method("getAllOceans", &Daily::getAllOceans)
        .method("getAllMountains", &Daily::getAllMountains)
        .method("getOceanById", &Daily::getOceanById)
        .method("getMountainById", &Daily::getMountainById)
        .method("getOceanByName", &Daily::getOceanByName)
        .method("getMountainByName", &Daily::getMountainByName)
        .method("canChallengeOceanCount", &Daily::canChallengeOceanCount)
        .method("canChallengeMountainCount", &Daily::canChallengeMountainCount)
        .method("updateOceanStar", &Daily::updateOceanStar)
        .method("updateMountainStar", &Daily::updateMountainStar)
        .method("initStarWithJson", &Daily::initStarWithJson)
        .method("updateActivityInfoWithJson", &Daily::updateActivityInfoWithJson)
        .method("addMountainFightCount", &Daily::addMountainFightCount)
        .method("clearData", &Daily::clearData);
}

// Each record is followed by its table getter, so a new reward table needs both calls: the first
// describes the row type and the second gives scripts a way to fetch rows.
void bindLoginRewards(Module& qm) {
    // The VIP values are calls that go with the reward. The reward itself is a separate call, so a
    // script that shows a VIP bonus has to combine the two.
    addRecord<CheckInModel>(qm, "CheckInModel")
        .method("reward", &CheckInModel::reward)
        .method("petId", &CheckInModel::petId)
        .method("getVipLevel", &CheckInModel::getVipLevel)
        .method("getVipFactor", &CheckInModel::getVipFactor);
    addTableGetter<CheckInModel>(qm, "getCheckInModel");

    // state is the sole assignable member here; des and reward have no setter.
    addRecord<SevenDayModel>(qm, "SevenDayModel")
        .method("des", &SevenDayModel::des)
        .method("reward", &SevenDayModel::reward)
        .property("state", &SevenDayModel::state, &SevenDayModel::set_state);
    addTableGetter<SevenDayModel>(qm, "getSevenDayModel");

    // time is assignable while reward is not, so a script can change the time on a record but not
    // swap what it grants.
    addRecord<OnlineRewardModel>(qm, "OnlineRewardModel")
        .method("reward", &OnlineRewardModel::reward)
        .property("time", &OnlineRewardModel::time, &OnlineRewardModel::set_time);
    addTableGetter<OnlineRewardModel>(qm, "getOnlineRewardModel");

    // Just the string form of getLevelRewardByReputationId is exposed. The explicit parameter type
    // must match the C++ declaration exactly, including the const reference, or the line does not
    // compile.
    addRecord<LevelRewardSettingModel>(qm, "LevelRewardSettingModel")
        .method("level", &LevelRewardSettingModel::level)
        .method("getLevelRewardByReputationId",
                overload<const std::string&>(&LevelRewardSettingModel::getLevelRewardByReputationId));
    addTableGetter<LevelRewardSettingModel>(qm, "getLevelRewardSettingModel");
}

}  // namespace

// The helpers sit in an unnamed namespace, so their names are private to this source file and
// cannot clash with the same names elsewhere; this function is the outside entry point.
void bindDaily(Module& qm) {
    bindCounters(qm);
    bindStages(qm);
    bindDailyActivities(qm);
    bindLoginRewards(qm);
}

}  // namespace Quillmoor
