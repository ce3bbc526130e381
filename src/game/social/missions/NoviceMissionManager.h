#pragma once

#include "game/social/missions/NoviceMissionModels.h"

namespace Quillmoor {

/// The novice mission that the server has made current, and whether a mission of the chain lies behind the player.
class NoviceMissionManager : public Singleton<NoviceMissionManager> {
public:
    /// Posted with the mission's id.
    static constexpr const char* kNoviceMissionFinished = "NoviceMissionFinished";
    static constexpr const char* kRefreshMissionButton = "RefreshMissionButton";

    /// Null when there is none: before "user/init", and once the chain has ended.
    NoviceMissionModel* mission() const { return mission_; }
    void set_mission(NoviceMissionModel* mission) { mission_ = mission; }

    /// Takes the member "novicemission" when it is there and not null.
    void initWithJson(const Json::Value& data);
    /// Text that is not JSON gives a mission without an id.
    void addMissionWithString(const std::string& text);
    NoviceMissionModel* getCurrentMission() const { return mission_; }
    void clear() { mission_.reset(); }

    /// Finishes the current mission, whatever its id.
    void finishMission(const std::string& missionId);
    /// Past the chain's end every mission counts as finished once the player is above the novices' levels.
    bool isMissionFinished(const std::string& missionId) const;
    /// A second later, toasts the mission's progress, when it is the current one.
    void showProgressUpdate(const std::string& missionId, bool finished);

    // The server's events; an empty id or no current mission changes nothing.

    /// {"id", "num"}.
    void updateProgress(JsonView params);
    /// {"id"}.
    void completeMission(JsonView params);

private:
    friend Singleton;

    NoviceMissionManager() = default;

    bool isCurrent(const std::string& missionId) const { return mission_ && mission_->id() == missionId; }

    Retained<NoviceMissionModel> mission_;
};

}  // namespace Quillmoor
