/*
 * Plays the battle in stages, one for each call of step, and hands back the records of what
 * happened. A round goes through entrances, lasting buffs and trainer skills, then alternates turn
 * and aftermath until actingList_ is empty and the next round begins. next_ holds the stage to
 * come, and actor_ and hasActorSkipped_ carry the result of a turn into its aftermath. When a side
 * is lost or the round limit is reached, end sets the stage to Over, after which step yields no
 * more records.
 */
#include <algorithm>

#include "core/tables/SettingModel.h"
#include "game/battle/BuffModel.h"
#include "game/battle/Fight.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/rules/Rolls.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

using Kind = FightStep::Kind;

/// The number of the first round that is not fought.
constexpr SettingId kRoundLimit{10067};
constexpr int kUsualRoundLimit = 50;

void append(FightRecords& records, const FightRecords& more) {
    records.insert(records.end(), more.begin(), more.end());
}

FightRecordBase* entranceOf(const FightPetModel& pet, bool isFront) {
    auto* record = FightEnterRecord::createFor(pet.id());
    record->set_isFront(isFront);
    record->set_position(pet.position());
    return record;
}

FightRecordBase* skipOf(const FightPetModel& pet) {
    auto* record = FightSkipAttackRecord::createFor(pet.id());
    record->set_isLocked(pet.isLocked());
    return record;
}

FightRecordBase* rebirthOf(const FightPetModel& pet) {
    auto* record = FightRebirthRecord::createFor(pet.id());
    record->set_buffId(pet.rebirthBuffId());
    return record;
}

int speedOf(const FightPetModel* pet) {
    return pet->getPropertyOfField(PropertyField::Speed);
}

bool rollsCombo(const FightPetModel& pet) {
    return std::ranges::any_of(pet.getBuffs({BuffType::Combo}),
                               [](const BuffModel* combo) { return rollsAtMost(combo->b()); });
}

}  // namespace

FightStep Fight::step() {
    // This can replace the turn by entrances when nobody is left to act, so it must run before the
    // kind is read.
    if (next_ == Kind::Turn) prepareTurn();
    FightStep step;
    step.kind = next_;
    switch (step.kind) {
        case Kind::Entrances:
            // In these cases the next stage is set before the work, because the work may call end,
            // whose Over must stand.
            next_ = Kind::Buffs;
            startNewRound(step);
            break;
        case Kind::Buffs:
            next_ = Kind::TrainerSkills;
            resetBattlePet(step.records);
            break;
        case Kind::TrainerSkills:
            next_ = Kind::Turn;
            refreshUserSkills(step);
            break;
        case Kind::Turn:
            next_ = Kind::Aftermath;
            chooseUnbattledPet(step.records);
            break;
        case Kind::Aftermath:
            next_ = Kind::Turn;
            afterAttack(step.records);
            break;
        case Kind::RoundLimit:
        case Kind::Over: break;
    }
    keep(step.records);
    return step;
}

void Fight::startNewRound(FightStep& step) {
    ++round_;
    firedSkills_.clear();
    // With a limit of 50, the last round fought is 49; when round_ reaches 50, the attacker loses.
    if (round_ < SettingModel::paramsOf(kRoundLimit)[0].integer(kUsualRoundLimit)) return checkEmpty(step.records);
    step.kind = Kind::RoundLimit;
    end(FightResult::Lost, step.records);
}

void Fight::checkEmpty(FightRecords& records) {
    FightRecords passives;
    for (FightPetRegiment* side : {attacker(), defender()}) {
        side->checkEmpty();
        for (FightPetModel* pet : side->newPets()) {
            records.emplace_back(entranceOf(*pet, side == defender_));
            // The passives act at once, but their records wait until the entrances of both sides
            // are listed.
            append(passives, pet->checkPassiveSkill());
        }
    }
    append(records, passives);
}

void Fight::resetBattlePet(FightRecords& records) {
    const FightPets pets = battlePets();
    // The list must be filled before the buffs act, because bury takes the fallen out of it.
    actingList_.assign(pets.begin(), pets.end());
    for (FightPetModel* pet : pets) pet->startNewRound();
    checkBuff(records);
}

void Fight::checkBuff(FightRecords& records) {
    for (FightPetModel* pet : battlePets()) {
        append(records, pet->checkBuffOfTypes({BuffType::HpEachRound, BuffType::AngerEachRound, BuffType::Sacrifice}));
        if (pet->isDead()) {
            // The pet leaves its slot here, so checkDead no longer finds it and rolls no rebirth
            // for it.
            pet->removeFromBattleList();
            bury(pet, records);
        }
        if (endIfDecided(records)) return;
        // The count comes after the buffs have acted, so a buff in its last round still works.
        pet->countDownBuffs();
    }
}

void Fight::prepareTurn() {
    // Hp may have changed since the last turn and moved a pet into or out of a buff's hp window.
    // The refresh also brings the speeds up to date for the sorting that follows.
    for (FightPetModel* pet : battlePets()) pet->checkBuffOfTypes({BuffType::Property, BuffType::PropertyByLostHp});
    if (actingList_.empty()) next_ = Kind::Entrances;
}

void Fight::chooseUnbattledPet(FightRecords& records) {
    // The order is made anew for each turn because speeds change. Equal speeds keep their places,
    // so with 30, 50 and 50 the earlier of the two 50s acts first. The list has a pet in it, since
    // prepareTurn would otherwise have started a new round.
    std::ranges::stable_sort(actingList_, std::greater{}, speedOf);
    actor_ = actingList_.front();
    actingList_.erase(actingList_.begin());

    // This must come before the choice of the skill, which depends on silence. It also lets a stun
    // received earlier in the same round count.
    actor_->checkBuffOfTypes({BuffType::Stun, BuffType::Sleep, BuffType::Frozen, BuffType::Silence, BuffType::Bound});
    const SkillModel* skill = actor_->chooseAttackSkill();
    // Being bound stops the normal attack alone; a ready skill can still be used.
    hasActorSkipped_ = actor_->isSkipAttack() || (skill->isNormalAttack() && actor_->isBound());
    if (hasActorSkipped_) {
        records.emplace_back(skipOf(*actor_));
        return;
    }

    // The anger is read before the attack, so that a combo can cast again from the same value
    // whatever the first cast did to it.
    const double anger = actor_->getAngerOfSkill(skill->id());
    showAttack(records);
    if (!skill->isNormalAttack() && rollsCombo(*actor_)) {
        actor_->setAngerOfSkill(skill->id(), anger);
        showAttack(records);
    }
}

void Fight::showAttack(FightRecords& records) {
    FightPetRegiment* ownSide = actor_->regiment();
    const SkillModel* skill = actor_->currentSkill();
    const FightPets targets = skill->getTarget(ownSide, ownSide == attacker_ ? defender_ : attacker_, actor_);
    FightRecordBase* attack = targets.empty() ? nullptr : skill->takeEffect(actor_, targets);
    if (!attack) return;
    // A blow that uses up a shield exactly leaves it in the list with 0, so the pets that were hit
    // are looked at again.
    removeSpentShields(attack);
    records.emplace_back(attack);
}

void Fight::removeSpentShields(FightRecordBase* attack) const {
    const auto onHit = [this](const std::string& petId) {
        if (FightPetModel* pet = petById(petId)) pet->removeSpentShields();
    };
    if (const auto* blow = dynamic_cast<FightNormalAttackRecord*>(attack)) {
        if (blow->effect() != FightAttackEffect::Dodged) onHit(blow->targetId());
    } else if (const auto* cast = dynamic_cast<FightSkillAttackRecord*>(attack)) {
        for (const FightAttackResult& result : cast->results()) {
            if (result.totalHp() < 0) onHit(result.petId);
        }
    }
}

void Fight::afterAttack(FightRecords& records) {
    actor_->addAnger();
    // A pet that skipped has gained its anger too, but it struck no blow, so the search for the
    // dead is left out.
    if (hasActorSkipped_) return;
    for (FightPetRegiment* side : {attacker(), defender()}) {
        side->checkDead();
        for (FightPetModel* pet : side->deadPets()) {
            // A reborn pet keeps its place in actingList_ if its turn is still to come.
            if (pet->isRebirth()) {
                records.emplace_back(rebirthOf(*pet));
            } else {
                bury(pet, records);
            }
        }
    }
    endIfDecided(records);
}

FightPets Fight::battlePets() const {
    FightPets pets = attacker_->battlePets();
    std::ranges::copy(defender_->battlePets(), std::back_inserter(pets));
    return pets;
}

FightResult Fight::checkResult() const {
    // When both sides are lost at once, this order gives the attacker the win.
    if (defender_->isLost()) return FightResult::Won;
    return attacker_->isLost() ? FightResult::Lost : FightResult::Undecided;
}

bool Fight::endIfDecided(FightRecords& records) {
    if (const FightResult result = checkResult(); result != FightResult::Undecided) end(result, records);
    return isOver();
}

void Fight::end(FightResult result, FightRecords& records) {
    result_ = result;
    next_ = Kind::Over;
    auto* record = FightResultRecord::create();
    record->set_result(result);
    records.emplace_back(record);
}

void Fight::bury(FightPetModel* pet, FightRecords& records) {
    // A fallen pet must not get a turn later in the round. Its slot has already been freed by the
    // callers.
    std::erase(actingList_, pet);
    records.emplace_back(FightDeadRecord::createFor(pet->id()));
}

void Fight::keep(const FightRecords& records) {
    append(records_, records);
}

}  // namespace Quillmoor
