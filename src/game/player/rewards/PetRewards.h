#pragma once

#include "game/pets/PropertyModel.h"
#include "game/player/rewards/BaseReward.h"

namespace Quillmoor {

class PetModel;

/// [6, species, count], or in a reply [6, species, count, direct, the new pet's record]
class PetReward : public Record<PetReward, BaseReward> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& raceId() const { return raceId_; }
    /// Unless it is 0, the pet does not go into the bag.
    int direct() const { return direct_; }
    /// May be null.
    PetModel* pet() const { return pet_; }

    void recieveReward(Object* target) override;

    using BaseReward::getIconNode;
    Node* getIconNode(RewardIconType type) override;
    Node* getSmallIconNode() override;

private:
    std::string raceId_;
    int direct_ = 0;
    Retained<PetModel> pet_;
};

/// [7, faction, property, amount]
class PetPropertyReward : public Record<PetPropertyReward, BaseReward> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// 0 is every faction.
    int faction() const { return faction_; }
    PropertyField propertyField() const { return propertyField_; }

    void recieveReward(Object* target) override;

    Node* getIconNode() override;
    Node* getIconNode(RewardIconType type) override;
    Node* getSmallIconNode() override;

private:
    int faction_ = 0;
    PropertyField propertyField_{};
};

}  // namespace Quillmoor
