#pragma once

#include "game/player/rewards/BaseReward.h"

namespace Quillmoor {

class RewardList;

/// [12, {species: rewards}]: the list that goes with the player's main pet.
class MainPetSpecificReward : public Record<MainPetSpecificReward, BaseReward> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Null until `getReward` has found a list.
    RewardList* rewards() const { return rewards_; }

    /// Chooses the list at its first use. Null when the main pet has none.
    RewardList* getReward();

    void recieveReward(Object* target) override;

    Node* getIconNode() override;
    Node* getIconNode(RewardIconType type) override;
    Node* getSmallIconNode() override;

private:
    BaseReward* firstReward();

    Json::Value listsByRace_;
    Retained<RewardList> rewards_;
};

}  // namespace Quillmoor
