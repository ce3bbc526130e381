/*
 * Holds the chance and damage arithmetic behind both kinds of attack. Callers ask `checkFierce`
 * for a critical bonus, feed it to `attackDamange`, and pass the same bonus to `effectOf` to
 * choose what is shown. Once cuts are applied, `cappedHit` limits the hit that `reboundOf` and
 * `lifestealOf` count. Hits are negative all the way through.
 */
#include "game/battle/rules/SkillFormular.h"

#include <cmath>

#include "game/battle/BuffModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/rules/Rolls.h"
#include "game/battle/tables/SkillFightModel.h"

namespace Quillmoor {
namespace {

constexpr double kDamageSpread = 0.05;
/// Hit and dodge are counted on top of this.
constexpr double kBaseAccuracy = 1000;
constexpr double kLowestHitRate = 0.3;
constexpr double kBaseCriticalChance = 10;
constexpr double kBaseCriticalBonus = 0.5;
/// The table's factors are single-precision, so 1 needs a margin.
constexpr double kAdvantageAbove = 1.001;

}  // namespace

SkillFormular::Damage SkillFormular::attackDamange(double power, double defence, double factionFactor,
                                                   double angerFactor, double bonus) {
    // Drawn before the early return, so each call takes one draw whatever the inputs.
    const double spread = 1 + Utils::Random::randomDouble(-kDamageSpread, kDamageSpread);
    if (power + defence <= 0) return {0, spread};
    // With a spread of 1, faction 1.5, anger 1 and bonus 0.5, the factor is 2. Power 300 against
    // defence 100 then gives -(90000 * 2 / 400) = -450.
    const double factor = spread + (factionFactor - 1) + (angerFactor - 1) + bonus;
    return {-(power * power * factor / (power + defence)), spread};
}

bool SkillFormular::checkEvasion(const FightPetModel* attacker, const FightPetModel* defender) {
    if (!attacker || !defender) return false;
    const double speed = attacker->getPropertyOfField(PropertyField::Speed);
    // An attacker without speed always misses, which also keeps the division below from a zero.
    if (speed == 0) return true;
    const double rate = (1 - std::sqrt(defender->getPropertyOfField(PropertyField::Speed) / speed) / 10) *
                        (attacker->getPropertyOfField(PropertyField::Hit) + kBaseAccuracy) /
                        (defender->getPropertyOfField(PropertyField::Dodge) + kBaseAccuracy);
    // Equal speeds with no hit or dodge give a rate of 0.9, so the draws 90 to 99 dodge. The floor
    // keeps 30 draws in 100 as hits.
    return Utils::Random::randomInt() >= std::max(rate, kLowestHitRate) * 100;
}

// Returns the bonus, or -1 for no critical, so callers test for more than 0. A critical damage of
// 50 gives 0.5 + 0.5 = 1. A null pet still draws, with the base values.
double SkillFightModel::checkFierce(const FightPetModel* pet) {
    const double chance = pet ? pet->getPropertyOfField(PropertyField::CriticalChance) : 0;
    const double damage = pet ? pet->getPropertyOfField(PropertyField::CriticalDamage) : 0;
    return rollsAtMost(chance + kBaseCriticalChance) ? damage / 100 + kBaseCriticalBonus : -1;
}

FightAttackEffect SkillFormular::effectOf(double criticalBonus, double factionFactor) {
    if (criticalBonus > 0) return FightAttackEffect::Critical;
    return factionFactor > kAdvantageAbove ? FightAttackEffect::Advantage : FightAttackEffect::Plain;
}

double SkillFormular::cappedHit(double hit, const FightPetModel& target) {
    // The extra point leaves a killed target at -1: with 30 hp, -50 becomes -31.
    return hit < 0 && -hit > target.hp() ? -target.hp() - 1 : hit;
}

int SkillFormular::reboundOf(double hit, const FightPetModel& target) {
    int sum = 0;
    for (const BuffModel* buff : target.getBuffs({BuffType::Rebound})) {
        // Keeps the hit's sign: -100 with an `a` of 0.2 throws back -20.
        if (rollsBelow(buff->b())) sum = truncated(sum + hit * buff->a());
    }
    return sum;
}

int SkillFormular::lifestealOf(double hit, const FightPetModel& attacker) {
    int sum = 0;
    // Needs no roll, and flips the sign so that damage heals.
    for (const BuffModel* buff : attacker.getBuffs({BuffType::Lifesteal})) sum = truncated(sum - hit * buff->a());
    return sum;
}

}  // namespace Quillmoor
