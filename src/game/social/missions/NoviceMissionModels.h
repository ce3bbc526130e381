#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class RewardList;

/// One mission of the chain that leads a new player through the game. Ids are in chain order.
class NoviceMissionConfigModel : public Record<NoviceMissionConfigModel> {
public:
    static std::string getModelCacheFileName() { return "mission"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& title() const { return title_; }
    /// The mission story to play; 0 for none.
    int storyId() const { return storyId_; }
    /// The guide step to show; 0 for none.
    int guideId() const { return guideId_; }
    const std::string& acceptDescription() const { return acceptDescription_; }
    RewardList* reward() const { return reward_; }
    /// The way to the feature where the mission is done.
    ConditionList* jumpFunction() const { return jumpFunction_; }
    bool isJumpToMap() const { return isJumpToMap_; }

private:
    std::string title_;
    int storyId_ = 0;
    int guideId_ = 0;
    std::string acceptDescription_;
    Retained<RewardList> reward_;
    Retained<ConditionList> jumpFunction_;
    bool isJumpToMap_ = false;
};

/// A mission's state as the server tells it. Only "finished" means something here; the rest is compared.
enum class MissionStat { Finished = 2 };

/// The player's current novice mission: {"id", "finishedNum", "targetNum", "state"}.
class NoviceMissionModel : public Record<NoviceMissionModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Null when the table has no row of this id.
    NoviceMissionConfigModel* configModel() const { return configModel_; }
    MissionStat state() const { return state_; }
    void set_state(MissionStat state) { state_ = state; }
    int targetCount() const { return targetCount_; }
    int finishedCount() const { return finishedCount_; }

    /// Reaching the target finishes the mission.
    void setFinishedCount(int count);
    bool isFinished() const { return finishedCount_ >= targetCount_; }

private:
    Retained<NoviceMissionConfigModel> configModel_;
    MissionStat state_{};
    int targetCount_ = 0;
    int finishedCount_ = 0;
};

}  // namespace Quillmoor
