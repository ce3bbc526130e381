/*
 * Carries out one skill on a list of targets, for a pet or, without a caster, for a trainer.
 * `skillAttack` builds one `Cast`, which fixes power and bonus at the start, and calls `reach` for
 * each target in turn. Each call works out a main effect and a side effect, chosen by the hurt
 * type, and applies them to the target at once. What the caster gains or loses gathers in
 * `casterHp_` until `settleWithCaster` pays it out, so the targets' results come first and the
 * caster's last.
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

/// A skill of any other number only gives its buffs.
enum class HurtType {
    Damage = 1,
    Heal = 2,
    DamageAndCalm = 3,
    ShareOfMaximum = 4,
    Drain = 5,
    Recoil = 7,
    Desperate = 8,
    Calm = 9,
    Exhausting = 10,
    Dispel = 11,
};

/// How much the ordinary attack and defence count beside the special ones.
constexpr double kOrdinaryShare = 0.5;
constexpr double kHealingAttackShare = 0.3;
/// Of the caster's hp.
constexpr double kRecoilShare = 0.5;

/// One use of a skill. A trainer's has no caster.
class Cast {
public:
    Cast(const SkillFightModel& skill, FightPetModel* caster)
        : skill_(skill), type_(HurtType{skill.hurtType()}), caster_(caster) {
        // A trainer keeps power and bonus at 0.
        if (!caster_) return;
        // Worked out once, so hp that changes during the cast does not alter the power for later
        // targets. `type_` and `caster_` must be set by now, because `power` reads both.
        power_ = power();
        bonus_ = casters(PropertyField::SkillBonus) / 100 + casters(PropertyField::DamageBonus) / 100;
        if (type_ == HurtType::Exhausting) caster_->set_isSkipNextAttack(true);
    }

    FightAttackResult reach(FightPetModel& target) {
        FightAttackResult result;
        result.petId = target.id();
        applyMainEffect(target, result);
        // Must follow the main effect, because `Drain` reads the hp that the strike left in the
        // result.
        applySideEffect(target, result);
        target.addHp(result.totalHp());
        target.addAnger(result.anger);
        return result;
    }

    /// What came back to the caster reaches it only after the last target.
    FightAttackResult settleWithCaster() {
        // Needs a caster; `skillAttack` calls it only when there is one.
        FightAttackResult result;
        result.petId = caster_->id();
        result.isCaster = true;
        result.extraHp = casterHp_;
        caster_->addHp(casterHp_);
        // Strikes and healing read this anger for each target, so clearing it earlier would change
        // what later targets get.
        caster_->clearAngerOfSkill(skill_.id());
        return result;
    }

private:
    double casters(PropertyField field) const { return caster_->getPropertyOfField(field); }
    bool hasAngerRatio() const { return caster_ && skill_.angerFull() > 0; }
    // Ask `hasAngerRatio` first: it rules out a missing caster and a division by zero. In a
    // strike, a ratio of 0.5 takes 0.5 off the factor sum; in healing it halves the amount.
    double angerRatio() const { return caster_->getAngerOfSkill(skill_.id()) / skill_.angerFull(); }

    // With attack 100 and special attack 200 the base is 250, and an `a` of 1.2 scales it to 300.
    // `Damage` with a `b` of 50 makes 350. With a `b` of 1, `Recoil` makes 450, and `Desperate` at
    // 40 percent of hp lost makes 420. The types that do not strike get 0.
    double power() const {
        const double base = casters(PropertyField::Attack) * kOrdinaryShare + casters(PropertyField::SpecialAttack);
        const double scaled = base * skill_.a();
        switch (type_) {
            case HurtType::Damage:
            case HurtType::Exhausting: return scaled + skill_.b();
            case HurtType::DamageAndCalm:
            case HurtType::Drain: return scaled;
            case HurtType::Recoil: return scaled * (1 + skill_.b() * kRecoilShare);
            case HurtType::Desperate: return scaled * (1 + skill_.b() * lostHpShare());
            default: return 0;
        }
    }

    double lostHpShare() const {
        const double maximum = casters(PropertyField::Hp);
        // 0 at full hp and 0.75 with a quarter left; a maximum of 0 counts as nothing lost.
        return maximum > 0 ? 1 - caster_->bareHp() / maximum : 0;
    }

    void applyMainEffect(const FightPetModel& target, FightAttackResult& result) {
        switch (type_) {
            case HurtType::Damage:
            case HurtType::DamageAndCalm:
            case HurtType::Drain:
            case HurtType::Recoil:
            case HurtType::Desperate:
            case HurtType::Exhausting:
                // A trainer has no anger ratio and so never strikes, but the two cases below work
                // without a caster.
                if (hasAngerRatio()) strike(target, result);
                break;
            case HurtType::ShareOfMaximum: result.extraHp = -shareOfMaximum(target); break;
            case HurtType::Heal: result.extraHp = healing(); break;
            default: break;
        }
    }

    // Runs even when no strike took place, so a trainer's `DamageAndCalm` still lowers anger. `b`
    // changes its meaning by type: a fixed amount of anger for the calming ones, a percentage for
    // `Drain`.
    void applySideEffect(FightPetModel& target, FightAttackResult& result) {
        switch (type_) {
            case HurtType::DamageAndCalm: result.anger = -skill_.b(); break;
            // A target with 80 anger, an `a` of 0.5 and a `b` of 10 loses 40 + 10 = 50.
            case HurtType::Calm: result.anger = -(target.getAngerOfSkill(skill_.id()) * skill_.a() + skill_.b()); break;
            // Counts the hit after cuts but without the cap: -200 with a `b` of 30 gives the
            // caster 60.
            case HurtType::Drain: casterHp_ += -result.hp * skill_.b() / 100; break;
            case HurtType::Recoil:
                // The exchange makes the caster pay once per cast, at the first target, however
                // many follow. A caster with 400 hp pays 200.
                if (caster_ && !std::exchange(hasRecoiled_, true)) casterHp_ -= kRecoilShare * caster_->bareHp();
                break;
            case HurtType::Dispel: dispel(target, result); break;
            default: break;
        }
    }

    // Faction buffs scale the hit before the cuts take their share. The cap applies only to what
    // rebound and lifesteal count; the result keeps the whole hit. Rebound comes out negative and
    // lifesteal positive, so both are simply added.
    void strike(const FightPetModel& target, FightAttackResult& result) {
        rollDamage(target, result);
        applyFactionBuffs(result);
        if (result.hp < 0) applyDamageCuts(target, result);
        result.stopSleep = result.hp < 0 && target.hasBuff(BuffType::Sleep);
        const double capped = SkillFormular::cappedHit(result.hp, target);
        casterHp_ += SkillFormular::reboundOf(capped, target);
        casterHp_ += SkillFormular::lifestealOf(capped, *caster_);
    }

    void rollDamage(const FightPetModel& target, FightAttackResult& result) const {
        const double defence = target.getPropertyOfField(PropertyField::Defend) * kOrdinaryShare +
                               target.getPropertyOfField(PropertyField::SpecialDefend);
        // The skill's own faction counts, not the caster's.
        const double factionFactor = Faction::attackFactor(skill_.faction(), target.faction());
        // The critical draw comes before the spread draw inside `attackDamange`, as in a normal
        // attack.
        const double critical = SkillFightModel::checkFierce(caster_);
        const double bonus = critical > 0 ? bonus_ + critical : bonus_;
        result.effect = SkillFormular::effectOf(critical, factionFactor);
        result.hp = SkillFormular::attackDamange(power_, defence, factionFactor, angerRatio(), bonus).hp;
    }

    void applyFactionBuffs(FightAttackResult& result) const {
        for (const BuffModel* buff : caster_->getBuffs({BuffType::FactionDamage})) {
            // For this type `b` holds a faction number rather than a chance, so there is no roll.
            // Matching buffs multiply: two of 1.2 make 1.44.
            if (truncated(buff->b()) == skill_.faction()) result.hp *= buff->a();
        }
    }

    // Every cut takes its share of the same full hit, and the shares are added: -200 with cuts of
    // 0.5 and 0.2 spares -140 and leaves -60. Cuts that add up to more than the hit would turn it
    // into healing, so the result stops at 0. A cut meant only for normal attacks is passed over
    // without a draw.
    static void applyDamageCuts(const FightPetModel& target, FightAttackResult& result) {
        int spared = 0;
        for (const BuffModel* cut : target.getBuffs({BuffType::DamageCut, BuffType::Frozen})) {
            if (cut->cutsOnly(DamageSource::NormalAttack) || !rollsBelow(cut->b())) continue;
            spared = truncated(spared + result.hp * cut->a());
        }
        result.hp = std::min(result.hp - spared, 0.0);
    }

    // `b` is the ceiling: 0.1 of 5000 hp is 500, but a `b` of 300 allows only 300. The loss is
    // returned as a positive number, and the caller negates it.
    double shareOfMaximum(const FightPetModel& target) const {
        const double loss = skill_.a() * target.getOriginPropertyOfField(PropertyField::Hp);
        return loss > 0 ? std::min(loss, skill_.b()) : loss;
    }

    // A trainer heals exactly `b`. For a pet, `a` scales the special attack alone: attack 100,
    // special attack 200, `a` 0.5 and `b` 20 make 30 + 100 + 20 = 150, and an anger ratio of 0.5
    // leaves 75.
    double healing() const {
        if (!caster_) return skill_.b();
        if (!hasAngerRatio()) return 0;
        const double power = casters(PropertyField::Attack) * kHealingAttackShare +
                             casters(PropertyField::SpecialAttack) * skill_.a() + skill_.b();
        return power * angerRatio();
    }

    void dispel(FightPetModel& target, FightAttackResult& result) const {
        // Loops over its own list, because `removeBuff` changes the target's. `a` is a category
        // number here.
        const RetainedVector<BuffModel> held = target.buffs();
        for (BuffModel* buff : held) {
            if (!buff->isCategory(truncated(skill_.a()))) continue;
            result.removedBuffs.push_back(buff->mark());
            target.removeBuff(buff, true);
        }
    }

    const SkillFightModel& skill_;
    HurtType type_;
    FightPetModel* caster_;
    double power_ = 0;
    double bonus_ = 0;
    double casterHp_ = 0;
    bool hasRecoiled_ = false;
};

}  // namespace

FightSkillAttackRecord* SkillFightModel::skillAttack(FightPetModel* attacker, const FightPets& targets) const {
    auto* record = FightSkillAttackRecord::createFor(attacker ? attacker->id() : "");
    record->set_skillType(attacker ? FightSkillType::Pet : FightSkillType::Trainer);
    Cast cast{*this, attacker};
    for (FightPetModel* target : targets) record->addResult(cast.reach(*target));
    // Happens even with no targets, so the caster's anger is spent all the same.
    if (attacker) record->addResult(cast.settleWithCaster());
    return record;
}

}  // namespace Quillmoor
