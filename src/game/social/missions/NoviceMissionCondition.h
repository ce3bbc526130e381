#pragma once

#include "game/player/conditions/BasicCondition.h"
#include "game/social/missions/NoviceMissionModels.h"

namespace Quillmoor {

/// [1, 23, mission, state]: the novice mission lies behind the player, or is current in that state.
class NoviceMissionCondition : public Record<NoviceMissionCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;
    bool check() override;

    const std::string& missionId() const { return missionId_; }
    MissionStat state() const { return state_; }

private:
    std::string missionId_;
    MissionStat state_{};
};

}  // namespace Quillmoor
