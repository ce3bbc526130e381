#pragma once

#include "core/containers/ObjectVector.h"
#include "game/player/events/EventModel.h"
#include "net/ReplyEvents.h"

namespace Quillmoor {

/// The events of one reply. It applies them to the local models and tells the open screens.
class EventManager : public Object {
public:
    // Notifications without a payload.
    static constexpr const char* kUserLevelUp = "UserLevelUp";
    static constexpr const char* kSkillLearnCrit = "SkillLearnCrit";
    // Notifications with the id of what they name.
    static constexpr const char* kPetUpgrade = "PetUpgrade";
    static constexpr const char* kPetDeleted = "PetDeleted";
    static constexpr const char* kSkillUpgrade = "SkillUpgrade";
    static constexpr const char* kNewMasterSkill = "NewMasterSkill";
    static constexpr const char* kMasterSkillUpgrade = "MasterSkillUpgrade";
    static constexpr const char* kSkillLearnUpgrade = "SkillLearnUpgrade";
    /// With the event's "crit" in decimal.
    static constexpr const char* kAddMasterSkillExp = "AddMasterSkillExp";

    /// The player's setting in which level-up rewards wait, as JSON text, until they are shown.
    static constexpr const char* kPendingRewardsKey = "UserUpgradeRewardString";

    /// Anything but an array gives no events.
    static EventManager* createWithJson(const Json::Value& events);
    /// Null when the text is not JSON.
    static EventManager* createWithString(const std::string& text);

    /// What `app/` connects to the request layer.
    static ReplyEvents& replyEvents();

    /// Receives and shows the rewards of the levels gained since the last call. False when there are none.
    static bool checkUserUpgrade();

    /// Of `EventModel`.
    ObjectVector* getEvents() const { return events_; }
    void processEvents() const;
    /// With nobody signed in, an effect on the player is skipped.
    static void handleSingleEvent(const EventModel* event);

private:
    static ObjectVector* parseEvents(JsonView events);
    static void receiveRewards(JsonView rewards);

    Retained<ObjectVector> events_;
};

}  // namespace Quillmoor
