/*
 * Reads the table rows of the mission chain and the player's current mission, and links the
 * mission to its row through their common id. The count and the state are stored separately: a new
 * count can move the state to finished, but does not move it back.
 */
#include "game/social/missions/NoviceMissionModels.h"

#include "core/tables/DataManager.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

constexpr int kGoesToMap = 1;

}  // namespace

bool NoviceMissionConfigModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    title_ = row["title"].text();
    storyId_ = row["missionstorypid"].integer();
    guideId_ = row["missionguide"].integer();
    acceptDescription_ = row["acceptdes"].text();
    reward_ = RewardList::createWithJson(row["reward"]);
    jumpFunction_ = ConditionList::createWithJson(row["goto"]);
    isJumpToMap_ = row["gotomap"].integer() == kGoesToMap;
    return true;
}

bool NoviceMissionModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView mission{value};
    finishedCount_ = mission["finishedNum"].integer();
    targetCount_ = mission["targetNum"].integer();
    // Kept as sent, even when the number has no enumerator: the enum is stored as an int, so such
    // states can still be compared. The counts do not influence it here.
    state_ = MissionStat{mission["state"].integer()};
    // Relies on the base class having read the id above.
    configModel_ = findRow<NoviceMissionConfigModel>(id());
    return true;
}

void NoviceMissionModel::setFinishedCount(int count) {
    finishedCount_ = count;
    // With a target of 3, a count of 2 leaves the state alone, while 3 or 4 finishes the mission.
    // A lower count afterwards leaves it finished.
    if (isFinished()) state_ = MissionStat::Finished;
}

}  // namespace Quillmoor
