#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The numbers that are left out mean nothing to this client.
enum class ServerEventType {
    None = 0,
    UserLevelUp = 1,
    PetUpgrade = 2,
    NewMasterSkill = 3,
    MasterSkillUpgrade = 4,
    SkillUpgrade = 5,
    ActivityProgress = 6,
    NewAchievement = 7,
    AchievementProgress = 8,
    AchievementFinished = 9,
    NewMail = 10,
    SkillLearnUpgrade = 11,
    MasterSkillExp = 12,
    PetsDeleted = 13,
    Energy = 14,
    PetFightingPower = 15,
    GuideStep = 17,
    SuitFightingPower = 18,
    UserExp = 19,
    ProvincePassed = 21,
    MapCapacity = 23,
    VipUpgrade = 24,
    MissionProgress = 26,
    MissionFinished = 27,
    PetsBackFromWork = 29,
    NewDay = 30,
    PetAttributeUnlocked = 31,
    NewNoviceMission = 32,
    NoviceMissionProgress = 33,
    NoviceMissionFinished = 34,
    XiaYiZhi = 35,
    Reward = 36,
    PlatformAchievement = 37,
};

/// One change that the server made as a side effect of a request.
class EventModel : public Record<EventModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    ServerEventType eventType() const { return eventType_; }
    /// Their layout depends on the type.
    const Json::Value& params() const { return params_; }

private:
    ServerEventType eventType_ = ServerEventType::None;
    Json::Value params_;
};

}  // namespace Quillmoor
