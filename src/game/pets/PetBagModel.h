#pragma once

#include <array>
#include <map>

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ObjectVector;
class PetModel;

/// Every pet that the player owns, and which of them stand in the lineup's positions 1 to 6.
class PetBagModel : public Record<PetBagModel> {
public:
    using PetsByPosition = std::map<int, Retained<PetModel>>;

    static constexpr int kLineupSize = 6;

    /// Replaces everything by the pets of the array. One that cannot be read is skipped.
    bool initWithJson(const Json::Value& value) override;

    int size() const { return static_cast<int>(pets_.size()); }
    PetModel* getPetById(const std::string& id) const;
    /// In no particular order.
    RetainedVector<PetModel> petList() const;
    ObjectVector* petListObjectVector() const;
    RetainedVector<PetModel> getPetsByRaceId(const std::string& raceId) const;
    /// As the screens list them: the lineup first, then the strongest.
    RetainedVector<PetModel> sortedPetList() const;
    ObjectVector* sortedPetListObjectVector() const;

    /// Leaves the lineup alone, and refuses an id that the bag has.
    void addPet(PetModel* pet);
    /// Adds or replaces the pet, and puts it at its position and no other.
    void updatePet(PetModel* pet);
    bool removePet(const std::string& id);

    /// Null for an empty position, and for one outside 1 to 6.
    PetModel* getByPosition(int position) const;
    int getTotalFightingPower() const;
    /// Replaces the lineup. The pets' own positions stay as they are.
    void lineUp(const PetsByPosition& pets);
    /// Rebuilds the lineup from the pets' own positions, which the caller has set. False for a pet of another bag.
    bool changePetPosition(const std::string& petId, int position);
    /// Empties the positions whose pet is not in the bag.
    void cleanLineUp();

private:
    void place(PetModel* pet, int position);
    void withdraw(const std::string& petId);

    RetainedMap<std::string, PetModel> pets_;
    std::array<Weak<PetModel>, kLineupSize> lineup_;
};

}  // namespace Quillmoor
