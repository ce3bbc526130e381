#pragma once

#include <array>
#include <map>

#include "core/Engine.h"
#include "game/battle/FightTypes.h"

namespace Quillmoor {

class EmbattleModel;
class ObjectMap;
class ObjectVector;
class UserSkillModel;

/// One side of a battle. The pets on positions 0 to 2 take the three battle slots, and those on 3 to 5 wait behind
/// them. Later positions never enter.
class FightPetRegiment : public Object {
public:
    using PetMap = std::map<std::string, Retained<FightPetModel>>;

    static constexpr int kBattleSlots = 3;
    static constexpr int kLineupSize = 6;

    /// From `FightPetModel`s, which keep their positions.
    static FightPetRegiment* createWithPets(ObjectVector* pets);
    /// From `PetModel`s under their positions, 0 to 5.
    static FightPetRegiment* createWithPetMap(ObjectMap* pets);
    /// From a lineup, with copies of its trainer skills. Null for no lineup.
    static FightPetRegiment* createWithEmbattleInfo(const EmbattleModel* lineup);
    /// From an array of pet records, each on the position of its index.
    static FightPetRegiment* createWithJson(const Json::Value& pets);
    /// A text that is not JSON gives a side without pets.
    static FightPetRegiment* createWithString(const std::string& text);

    bool initWithPets(ObjectVector* pets);
    bool initWithPetMap(ObjectMap* pets);
    bool initWithJson(const Json::Value& pets);
    bool initWithString(const std::string& text);

    /// Every pet, by id.
    const PetMap& petMap() const { return petMap_; }
    /// In the order of their slots.
    FightPets battlePets() const;
    /// In the order of their positions.
    const FightPets& waitingPets() const { return waitingPets_; }
    /// Those that the last `reset` or `checkDead` found dead, even if they were reborn.
    const FightPets& deadPets() const { return deadPets_; }
    /// Those that entered in the last `checkEmpty`.
    const FightPets& newPets() const { return newPets_; }
    /// The side's own copies of its `UserSkillModel`s.
    ObjectVector* userSkills() const { return userSkills_; }

    /// Answers the table's row, or null when there is none.
    UserSkillModel* addUserSkill(const std::string& skillId);
    bool isLost() const;

    /// Every living pet goes back to waiting.
    void reset();
    /// Fills the empty slots.
    void checkEmpty();
    /// Rolls the rebirth of the dead, and frees the slots of those that stay dead.
    void checkDead();
    void vacate(int slot);

private:
    RetainedVector<FightPetModel> allPets_;
    PetMap petMap_;
    std::array<FightPetModel*, kBattleSlots> slots_{};
    FightPets waitingPets_;
    FightPets deadPets_;
    FightPets newPets_;
    Retained<ObjectVector> userSkills_;
};

}  // namespace Quillmoor
