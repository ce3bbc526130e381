/*
 * Runs the life of a pet's buffs, from their arrival to their end. addBuff puts a buff into buffs_
 * and applies what works at once; checkBuffOfTypes later lets the held ones act, by raising flags,
 * refreshing numbers or producing records. What a buff adds to a property stands in
 * buffProperties_, and removeBuff clears both lists together so that no bonus outlives its buff.
 * On death, checkRebirth may wipe everything and apply the passive skills and talents afresh. The
 * nodes in buffEffects_ are kept per visual, apart from the buffs.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "game/battle/BuffModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/rules/Rolls.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

/// Longer than any battle.
constexpr int kTalentRounds = 100;

template <class Test>
RetainedVector<BuffModel> select(const RetainedVector<BuffModel>& buffs, Test matches) {
    // The result holds its buffs itself, so a caller can remove them from buffs_ while walking it.
    RetainedVector<BuffModel> selected;
    std::ranges::copy_if(buffs, std::back_inserter(selected), matches);
    return selected;
}

FightSkillAttackRecord* passiveRecordOf(const FightPetModel& pet) {
    auto* record = FightSkillAttackRecord::createFor(pet.id());
    record->set_skillType(FightSkillType::Passive);
    return record;
}

}  // namespace

RetainedVector<BuffModel> FightPetModel::getBuffs(BuffTypes types) const {
    return select(buffs_,
                  [&](const BuffModel* buff) { return types.contains(buff->type()) && buff->checkHpCondition(this); });
}

RetainedVector<BuffModel> FightPetModel::buffsOfType(BuffType type) const {
    return select(buffs_, [type](const BuffModel* buff) { return buff->type() == type; });
}

bool FightPetModel::hasBuff(BuffType type) const {
    return std::ranges::any_of(buffs_, [type](const BuffModel* buff) { return buff->type() == type; });
}

FightPetModel::BuffProperty* FightPetModel::propertyOf(const BuffModel* buff) {
    // The match is by identity, and the pointer is good until buffProperties_ changes.
    const auto entry = std::ranges::find_if(buffProperties_, [buff](const auto& each) { return each.buff == buff; });
    return entry != buffProperties_.end() ? &*entry : nullptr;
}

bool FightPetModel::ignores(const BuffModel& buff) const {
    // A property buff on hp raises the maximum for good, and revive keeps that maximum. With a
    // maximum of 100, a() of 0.1 and b() of 0, the buff gives 110; taken again after a rebirth, it
    // would give 121.
    return isRebirth_ && buff.type() == BuffType::Property && buff.field() == PropertyField::Hp;
}

void FightPetModel::addBuff(BuffModel* buff) {
    if (!buff || !buff->fight() || ignores(*buff)) return;
    // This holds the newcomer while its relative is removed, which matters when both are the same
    // buff.
    Retained added{buff};
    const auto relative = std::ranges::find_if(buffs_, [buff](const BuffModel* held) {
        return held->type() != BuffType::Shield && held->fight()->pid() == buff->fight()->pid();
    });
    if (relative != buffs_.end()) removeBuff(*relative, true);
    buffs_.push_back(std::move(added));

    switch (buff->type()) {
        case BuffType::Property: applyPropertyBuff(*buff); break;
        case BuffType::Shield: buffProperties_.push_back({buff, PropertyField::Hp, 1.0 * buff->effect()}); break;
        case BuffType::Silence: isSilence_ = true; break;
        case BuffType::Sleep: isSkipAttack_ = true; break;
        default: break;
    }
}

void FightPetModel::applyPropertyBuff(BuffModel& buff) {
    if (buff.field() == PropertyField::InitialAnger) {
        addAnger(buff.b());
    } else if (buff.field() == PropertyField::Hp) {
        // For good: the end of the buff does not take it back.
        const double gain = originHp() * buff.a() + buff.b();
        // With a maximum of 200, a() of 0.1 and b() of 5, the gain is 25, so 150 of 200 becomes
        // 175 of 225.
        bareHp_ = std::max(0.0, bareHp_ + gain);
        battleProperty_->set(originHp() + gain, PropertyField::Hp);
    } else {
        buffProperties_.push_back({&buff, buff.field(), 1.0 * buff.propertyChangeFor(*this)});
    }
}

void FightPetModel::refreshPropertyBuff(BuffModel& buff) {
    if (buff.field() == PropertyField::Hp) return;
    // The buff's own `effect` is brought up to date outside its hp window too.
    const int change = buff.propertyChangeFor(*this);
    const double value = buff.checkHpCondition(this) ? change : 0;
    // Outside the hp window an entry stays with 0, and a later refresh inside the window fills it
    // again. A PropertyByLostHp buff gets its first entry here, since addBuff makes none for it.
    if (BuffProperty* entry = propertyOf(&buff)) {
        entry->value = value;
    } else if (value != 0) {
        buffProperties_.push_back({&buff, buff.field(), value});
    }
}

void FightPetModel::removeBuff(BuffModel* buff, bool keepEffect) {
    if (!buff) return;
    // The lists may be the last to hold the buff, and it is still read below.
    const Retained removed{buff};
    std::erase(buffs_, removed);
    std::erase_if(buffProperties_, [buff](const BuffProperty& entry) { return entry.buff == buff; });
    const auto looksTheSame = [buff](const BuffModel* other) { return other->visualId() == buff->visualId(); };
    // Buffs with the same visual share one node, which goes with the last of them.
    if (!keepEffect && std::ranges::none_of(buffs_, looksTheSame)) removeBuffEffect(buff->uiEffect());
}

void FightPetModel::removeBuffs(const RetainedVector<BuffModel>& buffs) {
    for (BuffModel* buff : buffs) removeBuff(buff);
}

void FightPetModel::removeSpentShields() {
    // Shields go together once their sum is used up, so an empty one can stay while another still
    // holds something. A rest of 0.4 counts as 0 because the sum is truncated.
    if (getBuffPropertyOfField(PropertyField::Hp) <= 0) removeBuffs(buffsOfType(BuffType::Shield));
}

void FightPetModel::countDownBuffs() {
    for (BuffModel* buff : buffs_) buff->decreaseDuration();
    removeBuffs(select(buffs_, [](const BuffModel* buff) { return buff->duration() < 1; }));
}

FightRecords FightPetModel::checkBuffOfTypes(BuffTypes types) {
    FightRecords records;
    for (const auto& buff : select(buffs_, [types](const BuffModel* each) { return types.contains(each->type()); })) {
        // The damage of one buff can end a later one.
        if (std::ranges::count(buffs_, buff) == 0) continue;
        if (FightRecordBase* record = letAct(*buff)) records.emplace_back(record);
    }
    return records;
}

FightRecordBase* FightPetModel::letAct(BuffModel& buff) {
    switch (buff.type()) {
        case BuffType::HpEachRound:
        case BuffType::AngerEachRound:
        case BuffType::Sacrifice: return buff.checkHpCondition(this) ? buff.takeEffect(this) : nullptr;
        case BuffType::Property:
        case BuffType::PropertyByLostHp: refreshPropertyBuff(buff); break;
        case BuffType::FightBack:
            isFightBack_ = rollsBelow(buff.b());
            fightBackStrength_ = buff.a();
            break;
        case BuffType::Stun:
        case BuffType::Sleep:
        case BuffType::Frozen: isSkipAttack_ = true; break;
        case BuffType::Silence: isSilence_ = true; break;
        case BuffType::Bound: isBound_ = true; break;
        default: break;
    }
    return nullptr;
}

bool FightPetModel::isAgainstBuff(BuffModel* buff) const {
    return buff && std::ranges::any_of(getBuffs({BuffType::Resistance}), [buff](const BuffModel* resistance) {
               // A roll is made just for resistances of the buff's category, and the first success
               // ends the search.
               return buff->isCategory(resistance->fight()->propertyField()) && rollsAtMost(resistance->b());
           });
}

double FightPetModel::transferHpToOtherProperty(BuffModel* buff, double percentOfHp, double percentOfProperty,
                                                PropertyField field) {
    const double loss = bareHp_ * percentOfHp / 100;
    const double gain = getOriginPropertyOfField(field) * percentOfProperty / 100;
    // Repeated calls add up. Without shields, 200 hp at 10 percent and a property of 50 at 20
    // percent cost 20 hp and give 10; the next call costs 18 hp and brings the entry to 20.
    if (BuffProperty* entry = propertyOf(buff)) {
        entry->value += gain;
    } else {
        buffProperties_.push_back({buff, field, gain});
    }
    // The entry is written before this, because addHp can erase from buffProperties_ and spoil the
    // pointer.
    addHp(-loss);
    return -loss;
}

bool FightPetModel::checkRebirth() {
    if (!isDead()) return false;
    // The mark of an earlier rebirth must go first, because Fight::afterAttack reads it to tell a
    // reborn pet from one that stays dead.
    isRebirth_ = false;
    for (const BuffModel* rebirth : buffsOfType(BuffType::Rebirth)) {
        if (!rollsAtMost(rebirth->b())) continue;
        revive(*rebirth);
        return true;
    }
    return false;
}

void FightPetModel::revive(const BuffModel& rebirth) {
    rebirthBuffId_ = rebirth.visualId();
    bareHp_ = std::max(0.0, originHp() * rebirth.a());
    buffs_.clear();
    buffProperties_.clear();
    clearBuffEffect();
    // This must be set before the passives come back, since ignores depends on it.
    isRebirth_ = true;
    checkPassiveSkill();
    // The passives may have brought shields and rebirths back. Those whose hp condition holds are
    // taken away again, so the pet does not start its new life with them.
    removeBuffs(getBuffs({BuffType::Shield, BuffType::Rebirth}));
}

FightRecords FightPetModel::checkPassiveSkill() {
    FightRecords records;
    for (const SkillModel* skill : passiveSkills_) records.emplace_back(applyPassiveSkill(*skill));
    for (const std::string& buffId : passiveBuffIds_) {
        if (FightRecordBase* record = applyTalent(buffId)) records.emplace_back(record);
    }
    return records;
}

FightRecordBase* FightPetModel::applyPassiveSkill(const SkillModel& skill) {
    FightSkillAttackRecord* record = passiveRecordOf(*this);
    record->set_skill(skill.id());
    skill.checkBuff(this, {}, record);
    return record;
}

FightRecordBase* FightPetModel::applyTalent(const std::string& buffId) {
    BuffModel* buff = BuffModel::createWithParams(buffId, kTalentRounds);
    // addBuff makes the same check, but by then takeEffect would have acted and the record would
    // name a buff that the pet does not hold.
    if (!buff || ignores(*buff)) return nullptr;
    buff->takeEffect(this);
    addBuff(buff);
    FightSkillAttackRecord* record = passiveRecordOf(*this);
    record->resultOf(id()).addedBuffs.push_back(buff->mark());
    return record;
}

void FightPetModel::addBuffEffect(Node* node, BuffEffectModel* effect) {
    if (!node || !effect) return;
    // A new visual starts with a null entry here. A node that is registered again under its own id
    // must stay on the screen.
    Node* earlier = std::exchange(buffEffects_[effect->id()], node);
    if (earlier && earlier != node) earlier->removeFromParent();
}

void FightPetModel::removeBuffEffect(BuffEffectModel* effect) {
    if (effect) removeBuffEffectById(effect->id());
}

void FightPetModel::removeBuffEffectById(const std::string& id) {
    const auto shown = buffEffects_.extract(id);
    if (shown && shown.mapped()) shown.mapped()->removeFromParent();
}

void FightPetModel::clearBuffEffect() {
    // The map is emptied before the first node leaves, so a removal that calls back into it cannot
    // disturb the loop.
    for (const auto& [id, node] : std::exchange(buffEffects_, {})) {
        if (node) node->removeFromParent();
    }
}

}  // namespace Quillmoor
