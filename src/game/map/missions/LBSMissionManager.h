#pragma once

#include <deque>
#include <functional>

#include "game/map/missions/LBSMissionModels.h"

namespace Quillmoor {

/// The player's location missions and the mission shop's offer: which missions can be done near a point, their
/// progress as the server reports it, and the completions that the map has yet to show.
class LBSMissionManager : public Singleton<LBSMissionManager> {
public:
    using Callback = std::function<void(bool succeeded, const std::string& message)>;

    /// Posted with the mission's id.
    static constexpr const char* kMissionFinished = "MissionFinished";
    /// Posted by whoever has reloaded the missions.
    static constexpr const char* kRefreshMissionButton = "RefreshMissionButton";
    /// How near the point a mission's target must lie for the mission to be scannable there, in metres.
    static constexpr int kScanReach = 239;

    bool init() { return true; }

    // Filling

    /// {"task": [mission, ...], "ids": [[goods id, sold], ...]}; null changes nothing.
    void initWithJson(const Json::Value& data);
    /// Asks for the missions again; the callback hears whether that worked and, when not, the server's message.
    void downloadMissionList(Callback callback);
    /// The shop's offer from the server's [id, flag] pairs, only the flag 1 meaning sold.
    void initGoodsWithJson(const Json::Value& pairs);
    /// Text that is not JSON changes nothing.
    void initGoodsWithString(const std::string& text);
    /// Replaces the mission of that id; text that is no mission changes nothing.
    void addMissionWithString(const std::string& text);
    void removeMission(const std::string& missionId);

    // Queries

    /// Null when there is none.
    LBSMissionModel* getMission(const std::string& missionId) const;
    /// Null when the table has no such row.
    static LBSMissionConfigModel* getMissionConfig(const std::string& missionId);
    RetainedVector<MissionGoodsModel> missionGoods() const { return goods_; }
    int totalMissionCount() const { return static_cast<int>(missions_.size()); }
    int finishedMissionCount() const;
    int getMissionFinishEventCount() const { return static_cast<int>(finishEvents_.size()); }
    /// The oldest completion not yet shown; empty when there is none.
    std::string popMissionFinishEvent();
    /// Finished first, then by progress.
    RetainedVector<LBSMissionModel> getMissionList() const;
    /// What the map's bubble lists: the unfinished missions that can be done here or have a target place.
    RetainedVector<LBSMissionModel> getMissionState() const;

    // Progress, from the server's events

    /// Unknown ids change nothing.
    void updateMission(const std::string& missionId, int count);
    /// Also queues the completion for the map.
    void finishMission(const std::string& missionId);
    /// A second later, toasts the mission's progress.
    void showProgressUpdate(const std::string& missionId);

    // Which missions can be done near a point

    void clearMissionState();
    /// Missions that do not qualify keep their flag: clear first.
    void updateMissionState(const std::string& placeTypeId, double longitude, double latitude);

private:
    friend Singleton;

    LBSMissionManager() = default;

    RetainedVector<MissionGoodsModel> goods_;
    RetainedMap<std::string, LBSMissionModel> missions_;
    std::deque<std::string> finishEvents_;
};

}  // namespace Quillmoor
