#pragma once

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

class PetModel;

/// The small head of a pet in a corner of the battle.
class FightPetHeadSprite : public Creatable<FightPetHeadSprite, Node> {
public:
    using Node::init;
    /// Null makes an empty place.
    bool init(PetModel* pet);

    Action* showBattle();
    Action* showDead();
    /// Turns it grey.
    void setDead();

private:
    /// The background, the icon and the frame; none for an empty place.
    std::vector<std::string> pictures_;
};

}  // namespace Quillmoor
