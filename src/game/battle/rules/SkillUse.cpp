/*
 * Turns a chosen skill into a battle record. For a pet, `getTarget` picks whom to aim at, and
 * `takeEffect` either makes a normal attack or deals the skill's effect and then offers its buffs.
 * A trainer's skill takes the shorter path, without a caster and with at most one buff. Both
 * return null when there is nothing to carry out.
 */
#include "game/battle/BuffModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/rules/Rolls.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/battle/tables/SkillTargetModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillModel.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

/// Each pet has a result afterwards, whether it got the buff or not.
void offerBuff(BuffModel& buff, const FightPetModel* caster, const FightPets& pets, FightSkillAttackRecord& record) {
    for (FightPetModel* pet : pets) {
        FightAttackResult& result = record.resultOf(pet->id());
        // The roll comes first, so a resistant pet uses up a draw as well.
        if (!rollsBelow(buff.probability()) || pet->isAgainstBuff(&buff)) continue;
        // Each pet gets a clone of its own.
        pet->addBuff(buff.clone(caster));
        result.addedBuffs.push_back(buff.mark());
    }
}

}  // namespace

FightPets SkillModel::getTarget(FightPetRegiment* ownSide, FightPetRegiment* enemySide, FightPetModel* actor) const {
    return base_ && base_->target() ? base_->target()->getTarget(ownSide, enemySide, actor) : FightPets{};
}

FightRecordBase* SkillModel::takeEffect(FightPetModel* actor, const FightPets& targets) const {
    // Only the first target is hit; an empty list is recorded as a dodge.
    if (isNormalAttack_) return SkillFightModel::normalAttack(actor, targets.empty() ? nullptr : targets.front());
    if (!fight_ || !actor) return nullptr;
    FightSkillAttackRecord* record = fight_->skillAttack(actor, targets);
    record->set_skill(id());
    // Buffs come after the damage, so they cannot alter the strike that brings them.
    checkBuff(actor, targets, record);
    actor->clearAngerOfSkill(id());
    return record;
}

void SkillModel::checkBuff(FightPetModel* actor, const FightPets& targets, FightSkillAttackRecord* record) const {
    for (BuffModel* buff : buffList()) {
        // The caster's own buffs are offered even when the skill has no targets.
        if (buff->targetType() == BuffTarget::Caster) {
            offerBuff(*buff, actor, {actor}, *record);
        } else if (buff->targetType() != BuffTarget::SkillTargets) {
            logLine("[Warning][SkillModel::checkBuff] Unhandled target type: %d", buff->targetType());
        } else if (targets.empty()) {
            logLine("[Error][SkillModel::checkBuff] Empty targets, skill id: %s", id());
        } else {
            offerBuff(*buff, actor, targets, *record);
        }
    }
}

FightSkillAttackRecord* UserSkillModel::takeEffect(const FightPets& targets) const {
    if (targets.empty() || !fight_) return nullptr;
    FightSkillAttackRecord* record = fight_->skillAttack(nullptr, targets);
    if (buff_) offerBuff(*buff_, nullptr, targets, *record);
    return record;
}

}  // namespace Quillmoor
