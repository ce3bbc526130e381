#pragma once

#include "core/Engine.h"

namespace Quillmoor {

class FactionModel;
class ObjectVector;
class PetModel;
class RaceModel;

/// Serves the pet lists that are not the player's bag: those in replies, the handbook, a trial's pets.
class PetManager : public Object, public Singleton<PetManager> {
public:
    using Pets = RetainedVector<PetModel>;
    using PetsCallback = std::function<void(const Pets& pets, int code, const std::string& message)>;

    // An element that cannot be read is skipped.
    Pets getPetListFormJson(const Json::Value& array) const;
    Pets getPetListFormString(const std::string& text) const;
    /// Asks the server for the player's pets; the bag stays as it is.
    void getPetList(PetsCallback done) const;
    /// The bag's pet re-read from the text, or else a new pet made of it.
    PetModel* reBorn(const std::string& petId, const std::string& petText, bool inBag) const;

    /// Every species in the handbook's order, each with its `state()` raised to what the player has seen of it.
    ObjectVector* getHandBook() const;
    /// Without the row that stands for any faction.
    RetainedVector<FactionModel> getFactionList() const;

    /// The species that the player has ever owned.
    const RetainedVector<RaceModel>& raceHistory() const { return raceHistory_; }
    /// Appends.
    void initRaceHistoryFormJson(const Json::Value& array);
    void initRaceHistoryWithString(const std::string& text);
    /// Call when a user record was read: the handbook of a different player is forgotten.
    void setHandBookOwner(const std::string& userId);

    const Pets& trialPetList() const { return trialPetList_; }
    void set_trialPetList(Pets pets) { trialPetList_ = std::move(pets); }

    int getPetTrainCount(const std::string& petId) const;
    void setPetTrainCount(const std::string& petId, int count) { trainCounts_[petId] = count; }

private:
    std::string handBookOwner_;
    RetainedVector<RaceModel> raceHistory_;
    Pets trialPetList_;
    std::unordered_map<std::string, int> trainCounts_;
};

}  // namespace Quillmoor
