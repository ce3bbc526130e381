/*
 * Writes battle records as JSON arrays and reads them back. An array starts with the type number
 * and the pet's id, which FightRecordBase handles, and the subclasses put their own values from
 * index 2 on. To read a record of unknown class, FightRecordBase::createWithJson looks at the type
 * number and passes the whole array to the matching class. Values are known only by their place,
 * so a toJson and its initWithJson have to change together.
 */
#include "game/battle/records/FightRecords.h"

#include <algorithm>

#include "game/battle/records/JsonArrays.h"

namespace Quillmoor {
namespace {

// A critical hit of 120 with 30 extra on pet p, with no buffs, becomes [p, 2, 120, 30, 0, false,
// false, []]. removedBuffs is not written, so it is empty in a result that was read back.
Json::Value written(const FightAttackResult& result) {
    Json::Value buffs{Json::arrayValue};
    for (const BuffMark& buff : result.addedBuffs) buffs.append(arrayOf(buff.visualId, buff.type));
    return arrayOf(result.petId, result.effect, result.hp, result.extraHp, result.anger, result.stopSleep,
                   result.isCaster, std::move(buffs));
}

FightAttackResult readResult(JsonView entry) {
    FightAttackResult result;
    result.petId = entry[0].text();
    result.effect = FightAttackEffect{entry[1].integer()};
    result.hp = entry[2].integer();
    result.extraHp = entry[3].integer();
    result.anger = entry[4].integer();
    result.stopSleep = entry[5].boolean();
    result.isCaster = entry[6].boolean();
    // Each buff is a pair: the visual id, then the number of its type.
    for (const JsonView buff : entry[7]) result.addedBuffs.push_back({buff[0].text(), BuffType{buff[1].integer()}});
    return result;
}

}  // namespace

FightRecordBase* FightRecordBase::createWithJson(const Json::Value& value) {
    switch (FightRecordType{JsonView{value}[0].integer()}) {
        case FightRecordType::Delay: return FightDelayRecord::createWithJson(value);
        case FightRecordType::Enter: return FightEnterRecord::createWithJson(value);
        case FightRecordType::Dead: return FightDeadRecord::createWithJson(value);
        case FightRecordType::NormalAttack: return FightNormalAttackRecord::createWithJson(value);
        case FightRecordType::SkillAttack: return FightSkillAttackRecord::createWithJson(value);
        case FightRecordType::Buff: return FightBuffRecord::createWithJson(value);
        case FightRecordType::Result: return FightResultRecord::createWithJson(value);
        // Any other type number gives null, so a caller has to check the result before using it.
        default: return nullptr;
    }
}

bool FightRecordBase::initWithJson(const Json::Value& value) {
    const JsonView record{value};
    petId_ = record[1].text();
    // A type number of 0 makes the reading fail, and the subclasses pass this result on.
    return record[0].integer() != 0;
}

void FightRecordBase::toJson(Json::Value& value) const {
    // Replaces the whole value, so a subclass has to call this before it extends the array; the
    // other way round its own values would be lost.
    value = arrayOf(type(), petId_);
}

bool FightDelayRecord::initWithJson(const Json::Value& value) {
    duration_ = JsonView{value}[2].real();
    return FightRecordBase::initWithJson(value);
}

void FightDelayRecord::toJson(Json::Value& value) const {
    FightRecordBase::toJson(value);
    extend(value, duration_);
}

bool FightEnterRecord::initWithJson(const Json::Value& value) {
    const JsonView record{value};
    isFront_ = record[2].boolean();
    position_ = record[3].integer();
    return FightRecordBase::initWithJson(value);
}

void FightEnterRecord::toJson(Json::Value& value) const {
    FightRecordBase::toJson(value);
    extend(value, isFront_, position_);
}

bool FightNormalAttackRecord::initWithJson(const Json::Value& value) {
    const JsonView record{value};
    const JsonView hit = record[2];
    targetId_ = hit[0].text();
    hp_ = hit[1].integer();
    effect_ = FightAttackEffect{hit[2].integer()};

    const JsonView fightBack = record[3];
    // Being an array is what marks a fight back, so one that did 0 damage still counts.
    isFightBack_ = fightBack.isArray();
    fightBackHp_ = fightBack[0].integer();
    fightBackEffect_ = FightAttackEffect{fightBack[1].integer()};

    reboundHp_ = record[4].integer();
    suckHp_ = record[5].integer();
    stopSleep_ = record[6].boolean();

    const JsonView secondHit = record[7];
    isDoubleAttack_ = secondHit.isArray();
    doubleAttackHp_ = secondHit[0].integer();
    doubleAttackEffect_ = FightAttackEffect{secondHit[1].integer()};
    return FightRecordBase::initWithJson(value);
}

void FightNormalAttackRecord::toJson(Json::Value& value) const {
    FightRecordBase::toJson(value);
    // Without a fight back a null fills index 3, so that the rebound stays at index 4 and the
    // values after it keep their places too.
    extend(value, arrayOf(targetId_, hp_, effect_),
           isFightBack_ ? arrayOf(fightBackHp_, fightBackEffect_) : Json::Value{}, reboundHp_, suckHp_, stopSleep_);
    // The second hit comes last and can be left out without moving anything: the array then ends
    // at index 6, and reading finds no array at index 7.
    if (isDoubleAttack_) extend(value, arrayOf(doubleAttackHp_, doubleAttackEffect_));
}

bool FightSkillAttackRecord::initWithJson(const Json::Value& value) {
    const JsonView record{value};
    skill_ = record[2].text();
    skillType_ = FightSkillType{record[3].integer()};
    // Reading into a record that already has results replaces them instead of adding to them.
    results_.clear();
    for (const JsonView entry : record[4]) results_.push_back(readResult(entry));
    isDefenderUserSkill_ = record[5].boolean();
    return FightRecordBase::initWithJson(value);
}

void FightSkillAttackRecord::toJson(Json::Value& value) const {
    Json::Value results{Json::arrayValue};
    for (const FightAttackResult& result : results_) results.append(written(result));
    FightRecordBase::toJson(value);
    extend(value, skill_, skillType_, std::move(results), isDefenderUserSkill_);
}

// Finds the pet's entry or adds one, so that everything a skill does to a pet gathers in a single
// result. Use the reference before asking for another pet, since adding an entry may move the
// others.
FightAttackResult& FightSkillAttackRecord::resultOf(const std::string& petId) {
    const auto found = std::ranges::find(results_, petId, &FightAttackResult::petId);
    if (found != results_.end()) return *found;
    results_.emplace_back().petId = petId;
    return results_.back();
}

bool FightBuffRecord::initWithJson(const Json::Value& value) {
    const JsonView hp = JsonView{value}[2];
    hp_ = hp.integer();
    // The value itself is required here: an hp of 0 is accepted, a missing one fails. The base
    // goes first, so the pet's id is set in both cases.
    return FightRecordBase::initWithJson(value) && hp.exists();
}

void FightBuffRecord::toJson(Json::Value& value) const {
    FightRecordBase::toJson(value);
    extend(value, hp_);
}

bool FightResultRecord::initWithJson(const Json::Value& value) {
    // The fallback matters when the result is missing: it reads as Lost, while a fallback of 0
    // would read as Undecided.
    result_ = FightResult{JsonView{value}[2].integer(static_cast<int>(FightResult::Lost))};
    return FightRecordBase::initWithJson(value);
}

void FightResultRecord::toJson(Json::Value& value) const {
    FightRecordBase::toJson(value);
    extend(value, result_);
}

bool FightSkipAttackRecord::initWithJson(const Json::Value& value) {
    isLocked_ = JsonView{value}[2].boolean();
    return FightRecordBase::initWithJson(value);
}

void FightSkipAttackRecord::toJson(Json::Value& value) const {
    FightRecordBase::toJson(value);
    extend(value, isLocked_);
}

bool FightSkillPrepareRecord::initWithJson(const Json::Value& value) {
    // The skill's id has the same place, index 2, as in FightSkillAttackRecord.
    skill_ = JsonView{value}[2].text();
    return FightRecordBase::initWithJson(value);
}

void FightSkillPrepareRecord::toJson(Json::Value& value) const {
    FightRecordBase::toJson(value);
    extend(value, skill_);
}

}  // namespace Quillmoor
