#pragma once

#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

class PetModel;

/// Pets that have to be given up so that another, the reference pet, can grow.
/// `petId` is a species, or "0" for any, "9999" for that of the reference pet and "9998" for the one that it feeds on.
class PetCondition : public Record<PetCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& petId() const { return petId_; }
    int minLevel() const { return minLevel_; }
    int minStair() const { return minStair_; }
    int count() const { return count_; }

    /// Null until it is set with the key "pet".
    PetModel* pet() const { return pet_; }
    using BasicCondition::setParam;
    void setParam(const std::string& key, Object* object) override;

    bool check() override { return getTotalCount() >= count_; }
    /// The server removes the pets and reports it.
    bool execute() override { return false; }
    int getCount() const override { return count_; }
    /// Those that are free and not at work.
    int getTotalCount() const override;
    std::string getIcon() const override;
    using BasicCondition::getIconNode;
    Node* getIconNode() override;
    Node* getSmallIconNode() override;

    /// The free ones first, then those that a screen shows as unavailable; of equals the weakest first.
    RetainedVector<PetModel> getCandidates() const;
    RetainedVector<PetModel> getPetsForAdvance() const { return getCandidates(); }
    /// The same, but those with the most stars first.
    RetainedVector<PetModel> getPetsForEvolution() const;
    RetainedVector<PetModel> sortPets(RetainedVector<PetModel> pets) const;

private:
    bool isFree(const PetModel& pet) const;
    std::string wantedRaceId() const;
    RetainedVector<PetModel> matchingPets() const;

    /// Weak, since the pet owns its costs.
    Weak<PetModel> pet_;

    std::string petId_;
    int minLevel_ = 0;
    int minStair_ = 0;
    int count_ = 0;
};

}  // namespace Quillmoor
