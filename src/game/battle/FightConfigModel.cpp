/*
 * Holds the setters for retained objects here, where their full types are included; the header
 * only declares those classes.
 */
#include "game/battle/FightConfigModel.h"

#include "game/battle/FightPetRegiment.h"
#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

void FightConfigModel::set_attacker(FightPetRegiment* side) {
    attacker_ = side;
}

void FightConfigModel::set_defender(FightPetRegiment* side) {
    defender_ = side;
}

void FightConfigModel::set_energyCost(BasicCondition* cost) {
    energyCost_ = cost;
}

}  // namespace Quillmoor
