/*
 * Decides whether a buff applies, works out its amount and carries it out. `attach` puts clones on
 * the pets it reaches; `takeEffect` later acts on one bearer, keeps the amount in `effect_` and
 * returns a record of it.
 */
#include "game/battle/BuffModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/rules/Rolls.h"

namespace Quillmoor {

bool BuffModel::checkHpCondition(const FightPetModel* pet) const {
    if (!pet || !fight_) return false;
    // Not divided: rounding would put a pet at full hp just above 100 percent.
    const double scaledHp = pet->bareHp() * 100;
    // Both limits are included: 50 of 100 hp meets a `maxHp()` of 50, since 5000 <= 5000.
    return scaledHp >= pet->originHp() * fight_->minHp() && scaledHp <= pet->originHp() * fight_->maxHp();
}

// `Property` gives a share of the original value plus a flat part. Otherwise each full `b()`
// percent of lost hp counts as one step: 130 of 200 hp is 35 percent lost, so with b 10, a 5 and
// an original value of 80 there are 3 steps and the change is 3 * 5 * 80 / 100 = 12. A `b()` of 0
// gives no steps.
int BuffModel::propertyChangeFor(const FightPetModel& pet) {
    const int origin = pet.getOriginPropertyOfField(field());
    if (type() == BuffType::Property) return effect_ = truncated(a() * origin + b());
    const double lostPercent = (pet.originHp() - pet.bareHp()) * 100 / pet.originHp();
    const int steps = b() != 0 ? truncated(lostPercent / b()) : 0;
    return effect_ = truncated(steps * a() * origin / 100);
}

FightBuffRecord* BuffModel::takeEffect(FightPetModel* pet) {
    if (!pet) return nullptr;
    auto* record = FightBuffRecord::createFor(pet->id());
    record->set_buffId(visualId());
    switch (type()) {
        case BuffType::Property:
        case BuffType::PropertyByLostHp: propertyChangeFor(*pet); break;
        case BuffType::HpEachRound:
            // A positive amount is damage, hence the minus; a negative one heals.
            effect_ = truncated(-amountFor(pet));
            pet->addHp(effect_);
            record->set_hp(effect_);
            break;
        case BuffType::AngerEachRound:
            effect_ = truncated(-b());
            pet->addAnger(effect_);
            record->set_anger(effect_);
            break;
        case BuffType::Sacrifice:
            effect_ = truncated(pet->transferHpToOtherProperty(this, b(), a(), field()));
            record->set_hp(effect_);
            break;
        case BuffType::DamageCut:
        case BuffType::Lifesteal: effect_ = truncated(b()); break;
        case BuffType::Rebirth: effect_ = rollsBelow(b()) ? truncated(a()) : 0; break;
        case BuffType::Shield: effect_ = truncated(amountFor(pet)); break;
        default: break;
    }
    return record;
}

double BuffModel::amountFor(const FightPetModel* pet) const {
    // A flat amount need name no field.
    return pet && a() != 0 ? a() * pet->getPropertyOfField(field()) + b() : b();
}

// Each pet rolls separately and gets its own clone, and the record is marked only for those that
// pass. A `Caster` buff without an actor goes to the targets instead.
void BuffModel::attach(FightPetModel* actor, const FightPets& targets, FightSkillAttackRecord* record) const {
    if (targetType_ != BuffTarget::SkillTargets && targetType_ != BuffTarget::Caster) return;
    for (FightPetModel* pet : targetType_ == BuffTarget::Caster && actor ? FightPets{actor} : targets) {
        if (!rollsBelow(probability_)) continue;
        pet->addBuff(clone(actor));
        if (record) record->resultOf(pet->id()).addedBuffs.push_back(mark());
    }
}

}  // namespace Quillmoor
