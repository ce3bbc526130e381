#pragma once

#include <array>
#include <map>
#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

class Fight;
class FightPetHeadSprite;
class FightPetRegiment;

/// The heads of both lineups: the player's in the lower left corner, the opponent's in the upper right.
class FightHeads : public Creatable<FightHeads, Node> {
public:
    /// Replaces all by the pets that are waiting to enter.
    void showSides(const Fight& fight);
    /// Null when the pet has none.
    FightPetHeadSprite* headOf(const std::string& petId, bool isFront) const;

private:
    void addSide(const FightPetRegiment& side, bool isFront);

    std::array<std::map<std::string, FightPetHeadSprite*>, 2> heads_;
};

}  // namespace Quillmoor
