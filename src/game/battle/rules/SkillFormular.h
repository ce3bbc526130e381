#pragma once

#include "game/battle/FightTypes.h"

/// The arithmetic that normal attacks and skills share.
namespace Quillmoor::SkillFormular {

struct Damage {
    /// Negative, unless the factors add up to less than nothing.
    double hp = 0;
    /// The spread that was drawn, from 0.95 to 1.05.
    double random = 1;
};

/// The two factors and the bonus are added, not multiplied. Power and defence that add up to nothing do no damage.
Damage attackDamange(double power, double defence, double factionFactor, double angerFactor, double bonus);

/// True when the attack is dodged.
bool checkEvasion(const FightPetModel* attacker, const FightPetModel* defender);

/// A critical hit is shown rather than an advantage.
FightAttackEffect effectOf(double criticalBonus, double factionFactor);
/// What rebound and lifesteal count of a hit: at most one more than the target has left.
double cappedHit(double hit, const FightPetModel& target);
/// What the target's rebound buffs throw back, after a roll for each.
int reboundOf(double hit, const FightPetModel& target);
/// What the attacker's lifesteal buffs heal.
int lifestealOf(double hit, const FightPetModel& attacker);

}  // namespace Quillmoor::SkillFormular
