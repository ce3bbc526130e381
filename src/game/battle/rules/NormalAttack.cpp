/*
 * Plays out one normal attack and writes each step into a record. `normalAttack` settles the
 * dodge, then drives one `Hit` through damage, on-hit buffs, cuts and landing. A defender left
 * without hp may only counter; one still standing leads to fight-back, rebound, lifesteal and a
 * double attack. Damage is a negative number throughout, so it is applied with `addHp`. The steps
 * share `hp_`, which shrinks as they go, and `rolledHp_`, which stays as first rolled.
 */
#include "game/battle/BuffModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/rules/Faction.h"
#include "game/battle/rules/Rolls.h"
#include "game/battle/rules/SkillFormular.h"
#include "game/battle/tables/SkillFightModel.h"

namespace Quillmoor {
namespace {

struct Blow {
    double hp = 0;
    FightAttackEffect effect{};
};

double factionFactorOf(const FightPetModel& from, const FightPetModel& to) {
    return Faction::attackFactor(from.faction(), to.faction());
}

/// Draws for the critical hit, then for the spread.
Blow rollBlow(const FightPetModel& from, const FightPetModel& to, double factionFactor) {
    // The properties are percentages: 20 and 10 give a bonus of 0.3, and a critical worth 0.5
    // raises it to 0.8.
    double bonus = from.getPropertyOfField(PropertyField::NormalAttackBonus) / 100.0 +
                   from.getPropertyOfField(PropertyField::DamageBonus) / 100.0;
    const double critical = SkillFightModel::checkFierce(&from);
    // `checkFierce` answers -1 for no critical, which must not be added to the bonus.
    if (critical > 0) bonus += critical;
    const auto damage =
        SkillFormular::attackDamange(from.getPropertyOfField(PropertyField::Attack),
                                     to.getPropertyOfField(PropertyField::Defend), factionFactor, 1, bonus);
    return {damage.hp, SkillFormular::effectOf(critical, factionFactor)};
}

/// A normal attack that was not dodged. Its steps draw, so their order is part of the rules.
class Hit {
public:
    Hit(FightPetModel& attacker, FightPetModel& defender, FightNormalAttackRecord& record)
        : attacker_(attacker), defender_(defender), record_(record) {}

    void rollDamage() {
        const Blow blow = rollBlow(attacker_, defender_, factionFactorOf(attacker_, defender_));
        record_.set_effect(blow.effect);
        // The assignment passes through the int `rolledHp_`, so `hp_` starts as a whole number
        // too.
        hp_ = rolledHp_ = truncated(blow.hp);
    }

    // Comes after the damage roll, so a property buff given here cannot change this hit's damage,
    // and before the cuts, which ask for the defender's buffs afresh.
    void applyOnHitBuffs() {
        for (const BuffModel* trigger : attacker_.getBuffs({BuffType::BuffTargetOnHit})) {
            giveUnlessResisted(rollBuffOf(*trigger), defender_);
        }
        for (const BuffModel* trigger :
             defender_.getBuffs({BuffType::BuffSelfWhenHit, BuffType::BuffAttackerWhenHit})) {
            BuffModel* buff = rollBuffOf(*trigger);
            trigger->type() == BuffType::BuffSelfWhenHit ? give(buff, defender_) : giveUnlessResisted(buff, attacker_);
        }
    }

    // Cuts multiply one after another: -200 with cuts of 0.5 and 0.2 becomes -100, then -80. A cut
    // meant only for skills takes no draw, nor does one met once no damage is left. Skills add
    // their cuts up instead.
    void applyDamageCuts() {
        for (const BuffModel* cut : defender_.getBuffs({BuffType::DamageCut, BuffType::Frozen})) {
            if (hp_ < 0 && !cut->cutsOnly(DamageSource::Skill) && rollsBelow(cut->b())) hp_ *= 1 - cut->a();
        }
    }

    // The record shows the whole hit, while the defender loses the capped one: with 30 hp left, a
    // hit of -50 is recorded as -50 and applied as -31. The capped value stays in `hp_` for
    // rebound and lifesteal.
    void land() {
        record_.set_hp(truncated(hp_));
        hp_ = SkillFormular::cappedHit(hp_, defender_);
        record_.set_stopSleep(hp_ < 0 && defender_.hasBuff(BuffType::Sleep));
        defender_.addHp(hp_);
    }

    void tryDyingCounter() {
        const BuffModel* counter = rollFirst(defender_, BuffType::DyingCounter);
        if (!counter) return;
        // Factions do not count here: the fixed factor 1 means that the counter is shown as
        // critical or plain.
        const Blow blow = rollBlow(defender_, attacker_, 1);
        const double hp = blow.hp * counter->a();
        record_.set_isDeadAttack(true);
        record_.set_deadAttackEffect(blow.effect);
        record_.set_deadAttackHp(truncated(hp));
        hurtAttacker(hp);
    }

    // Each step draws or changes hp, so the order matters. Rebound and lifesteal work from the
    // capped hit; the double attack goes back to the rolled one.
    void applyAftermath() {
        tryFightBack();
        applyRebound();
        applyLifesteal();
        tryDoubleAttack();
    }

private:
    /// The buff that a trigger hands out, when its roll succeeds.
    static BuffModel* rollBuffOf(const BuffModel& trigger) {
        // With a `b` of 30, the draws 0 to 30 succeed, which is 31 in 100.
        if (!rollsAtMost(trigger.b())) return nullptr;
        return BuffModel::createWithParams(std::to_string(trigger.fight()->propertyField()), truncated(trigger.a()));
    }

    /// The pet's first buff of the type, when its roll succeeds.
    static const BuffModel* rollFirst(const FightPetModel& pet, BuffType type) {
        const RetainedVector<BuffModel> buffs = pet.getBuffs({type});
        return !buffs.empty() && rollsBelow(buffs.front()->b()) ? buffs.front().get() : nullptr;
    }

    void give(BuffModel* buff, FightPetModel& pet) {
        // Null stands for a trigger whose roll failed.
        if (!buff) return;
        pet.addBuff(buff);
        record_.addBuff({pet.id(), buff->mark()});
    }

    void giveUnlessResisted(BuffModel* buff, FightPetModel& pet) {
        if (!pet.isAgainstBuff(buff)) give(buff, pet);
    }

    // Takes negative hp for damage. The flag is only ever raised here, so a later step cannot take
    // back a recorded death.
    void hurtAttacker(double hp) {
        attacker_.addHp(hp);
        if (attacker_.hp() <= 0) record_.set_isAttackerDead(true);
    }

    void tryFightBack() {
        defender_.checkBuffOfTypes({BuffType::FightBack});
        if (!defender_.isFightBack()) return;
        const Blow blow = rollBlow(defender_, attacker_, factionFactorOf(defender_, attacker_));
        const double hp = blow.hp * defender_.fightBackStrength();
        record_.set_isFightBack(true);
        // An advantage is left out of the record; only a critical fight-back is marked.
        if (blow.effect == FightAttackEffect::Critical) record_.set_fightBackEffect(blow.effect);
        record_.set_fightBackHp(truncated(hp));
        hurtAttacker(hp);
    }

    void applyRebound() {
        // Without damage or a rebound buff, no draw is taken and the record's field is left alone.
        if (hp_ >= 0 || defender_.getBuffs({BuffType::Rebound}).empty()) return;
        record_.set_reboundHp(SkillFormular::reboundOf(hp_, defender_));
        hurtAttacker(record_.reboundHp());
    }

    void applyLifesteal() {
        if (attacker_.getBuffs({BuffType::Lifesteal}).empty()) return;
        record_.set_suckHp(SkillFormular::lifestealOf(hp_, attacker_));
        attacker_.addHp(record_.suckHp());
    }

    void tryDoubleAttack() {
        const BuffModel* again = rollFirst(attacker_, BuffType::DoubleAttack);
        if (!again) return;
        // Starts from the hit before cuts. If that hit was not critical but this roll is, the
        // bonus is multiplied in: -100 with 0.5 becomes -150, and an `a` of 0.6 makes it -90. A
        // first hit that was critical already holds its bonus, so it is not raised again.
        int base = rolledHp_;
        if (const double critical = SkillFightModel::checkFierce(&attacker_); critical > 0) {
            record_.set_doubleAttackEffect(FightAttackEffect::Critical);
            if (record_.effect() != FightAttackEffect::Critical) base = truncated(rolledHp_ * (critical + 1));
        }
        record_.set_isDoubleAttack(true);
        record_.set_doubleAttackHp(truncated(base * again->a()));
        defender_.addHp(record_.doubleAttackHp());
        record_.set_isDefenderDead(defender_.hp() <= 0);
    }

    FightPetModel& attacker_;
    FightPetModel& defender_;
    FightNormalAttackRecord& record_;
    /// Before cuts and the cap, which a double attack is spared.
    int rolledHp_ = 0;
    double hp_ = 0;
};

}  // namespace

FightNormalAttackRecord* SkillFightModel::normalAttack(FightPetModel* attacker, FightPetModel* defender) {
    auto* record = FightNormalAttackRecord::createFor(attacker ? attacker->id() : "");
    if (defender) record->set_targetId(defender->id());
    // A missing pet is recorded as a dodge, and the test stops before `checkEvasion` takes a draw.
    if (!attacker || !defender || SkillFormular::checkEvasion(attacker, defender)) {
        record->set_effect(FightAttackEffect::Dodged);
        return record;
    }

    Hit hit{*attacker, *defender, *record};
    hit.rollDamage();
    hit.applyOnHitBuffs();
    hit.applyDamageCuts();
    hit.land();
    // Reads the defender's hp after `land`, so a killing blow brings no lifesteal, rebound or
    // double attack.
    defender->hp() <= 0 ? hit.tryDyingCounter() : hit.applyAftermath();
    return record;
}

}  // namespace Quillmoor
