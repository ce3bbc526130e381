/*
 * Checks a novice mission against the state that a condition asks for. The mission and state are
 * read once, but each check asks the mission manager anew, so the answer follows the player's
 * progress.
 */
#include "game/social/missions/NoviceMissionCondition.h"

#include "game/social/missions/NoviceMissionManager.h"

namespace Quillmoor {

bool NoviceMissionCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "NoviceMissionCondition format error. %s")) return false;
    const JsonView entry{value};
    missionId_ = entry[2].decimal();
    state_ = MissionStat{entry[3].integer()};
    return true;
}

bool NoviceMissionCondition::check() {
    const NoviceMissionManager* missions = NoviceMissionManager::getInstance();
    if (missions->isMissionFinished(missionId_)) return true;
    // Without a current mission that answer is the whole one.
    const NoviceMissionModel* current = missions->getCurrentMission();
    // Finished is left out because isMissionFinished has already answered for it. For example, [1,
    // 23, 5, 1] holds while mission 5 is current in state 1, and also once mission 6 is current.
    return state_ != MissionStat::Finished && current && current->id() == missionId_ && current->state() == state_;
}

}  // namespace Quillmoor
