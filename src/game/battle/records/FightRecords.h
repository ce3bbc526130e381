#pragma once

#include "core/records/BasicModel.h"
#include "game/battle/FightTypes.h"
#include "game/battle/records/FightAttackResult.h"
#include "game/battle/records/FightRecordVisitor.h"

namespace Quillmoor {

enum class FightRecordType {
    Delay = 1,
    Enter = 2,
    Dead = 3,
    NormalAttack = 4,
    SkillAttack = 5,
    Buff = 6,
    Result = 7,
    Rebirth = 8,
    SkipAttack = 9,
    SkillPrepare = 10,
};

/// One thing that happened in a battle. Its JSON is an array that begins with its type and its pet's id.
/// Every hp in a record is a change: damage is negative.
class FightRecordBase : public BasicModel {
public:
    /// Null for the types from `Rebirth` on, which are never read back.
    static FightRecordBase* createWithJson(const Json::Value& value);

    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    virtual FightRecordType type() const = 0;
    /// What the visitor shows for this record; may be null.
    virtual Action* accept(FightRecordVisitor* visitor) = 0;

    /// The pet that acts or is affected; empty when there is none.
    const std::string& petId() const { return petId_; }
    void set_petId(std::string id) { petId_ = std::move(id); }

private:
    std::string petId_;
};

/// Ties a record class to its type and to its overload of the visitor.
template <class Self, FightRecordType kType>
class FightRecord : public Record<Self, FightRecordBase> {
public:
    static Self* createFor(std::string petId) {
        Self* record = Self::create();
        record->set_petId(std::move(petId));
        return record;
    }

    FightRecordType type() const override { return kType; }
    Action* accept(FightRecordVisitor* visitor) override { return visitor->actionOfRecord(static_cast<Self*>(this)); }
};

/// A pause.
class FightDelayRecord : public FightRecord<FightDelayRecord, FightRecordType::Delay> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    /// Seconds at speed 1.
    double duration() const { return duration_; }
    void set_duration(double seconds) { duration_ = seconds; }

private:
    double duration_ = 0;
};

/// A pet takes a battle slot.
class FightEnterRecord : public FightRecord<FightEnterRecord, FightRecordType::Enter> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    /// The defender's pets face the viewer.
    bool isFront() const { return isFront_; }
    void set_isFront(bool isFront) { isFront_ = isFront; }
    int position() const { return position_; }
    void set_position(int slot) { position_ = slot; }

private:
    bool isFront_ = false;
    int position_ = 0;
};

/// A pet dies for good.
class FightDeadRecord : public FightRecord<FightDeadRecord, FightRecordType::Dead> {};

/// A normal attack with all that it set off. Its JSON leaves out the deaths, the dying blow and the buffs.
class FightNormalAttackRecord : public FightRecord<FightNormalAttackRecord, FightRecordType::NormalAttack> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    const std::string& targetId() const { return targetId_; }
    void set_targetId(std::string id) { targetId_ = std::move(id); }
    /// The whole hit, even when the target had less left.
    int hp() const { return hp_; }
    void set_hp(int hp) { hp_ = hp; }
    FightAttackEffect effect() const { return effect_; }
    void set_effect(FightAttackEffect effect) { effect_ = effect; }
    bool stopSleep() const { return stopSleep_; }
    void set_stopSleep(bool wakes) { stopSleep_ = wakes; }
    const std::vector<GivenBuff>& buffs() const { return buffs_; }
    void set_buffs(std::vector<GivenBuff> buffs) { buffs_ = std::move(buffs); }
    void addBuff(GivenBuff buff) { buffs_.push_back(std::move(buff)); }

    // What came back to the attacker

    bool isFightBack() const { return isFightBack_; }
    void set_isFightBack(bool isFightBack) { isFightBack_ = isFightBack; }
    FightAttackEffect fightBackEffect() const { return fightBackEffect_; }
    void set_fightBackEffect(FightAttackEffect effect) { fightBackEffect_ = effect; }
    int fightBackHp() const { return fightBackHp_; }
    void set_fightBackHp(int hp) { fightBackHp_ = hp; }
    int reboundHp() const { return reboundHp_; }
    void set_reboundHp(int hp) { reboundHp_ = hp; }
    int suckHp() const { return suckHp_; }
    void set_suckHp(int hp) { suckHp_ = hp; }
    /// The target struck back as it died.
    bool isDeadAttack() const { return isDeadAttack_; }
    void set_isDeadAttack(bool isDeadAttack) { isDeadAttack_ = isDeadAttack; }
    FightAttackEffect deadAttackEffect() const { return deadAttackEffect_; }
    void set_deadAttackEffect(FightAttackEffect effect) { deadAttackEffect_ = effect; }
    int deadAttackHp() const { return deadAttackHp_; }
    void set_deadAttackHp(int hp) { deadAttackHp_ = hp; }
    bool isAttackerDead() const { return isAttackerDead_; }
    void set_isAttackerDead(bool isDead) { isAttackerDead_ = isDead; }

    // The second hit

    bool isDoubleAttack() const { return isDoubleAttack_; }
    void set_isDoubleAttack(bool isDoubleAttack) { isDoubleAttack_ = isDoubleAttack; }
    FightAttackEffect doubleAttackEffect() const { return doubleAttackEffect_; }
    void set_doubleAttackEffect(FightAttackEffect effect) { doubleAttackEffect_ = effect; }
    int doubleAttackHp() const { return doubleAttackHp_; }
    void set_doubleAttackHp(int hp) { doubleAttackHp_ = hp; }
    bool isDefenderDead() const { return isDefenderDead_; }
    void set_isDefenderDead(bool isDead) { isDefenderDead_ = isDead; }

private:
    std::string targetId_;
    int hp_ = 0;
    FightAttackEffect effect_{};
    bool stopSleep_ = false;
    std::vector<GivenBuff> buffs_;
    bool isFightBack_ = false;
    FightAttackEffect fightBackEffect_{};
    int fightBackHp_ = 0;
    int reboundHp_ = 0;
    int suckHp_ = 0;
    bool isDeadAttack_ = false;
    FightAttackEffect deadAttackEffect_{};
    int deadAttackHp_ = 0;
    bool isAttackerDead_ = false;
    bool isDoubleAttack_ = false;
    FightAttackEffect doubleAttackEffect_{};
    int doubleAttackHp_ = 0;
    bool isDefenderDead_ = false;
};

/// A pet's skill, a trainer's skill, or a passive skill or talent of a pet that enters.
class FightSkillAttackRecord : public FightRecord<FightSkillAttackRecord, FightRecordType::SkillAttack> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    /// The skill's id; empty for a talent.
    const std::string& skill() const { return skill_; }
    void set_skill(std::string id) { skill_ = std::move(id); }
    FightSkillType skillType() const { return skillType_; }
    void set_skillType(FightSkillType type) { skillType_ = type; }
    bool isDefenderUserSkill() const { return isDefenderUserSkill_; }
    void set_isDefenderUserSkill(bool isDefenders) { isDefenderUserSkill_ = isDefenders; }
    const std::vector<FightAttackResult>& results() const { return results_; }
    void set_results(std::vector<FightAttackResult> results) { results_ = std::move(results); }
    void addResult(FightAttackResult result) { results_.push_back(std::move(result)); }
    /// The first result of that pet; an empty one is added when it has none.
    FightAttackResult& resultOf(const std::string& petId);

private:
    std::string skill_;
    FightSkillType skillType_{};
    bool isDefenderUserSkill_ = false;
    std::vector<FightAttackResult> results_;
};

/// A buff acts on its bearer at the start of a round. Its JSON has the hp alone.
class FightBuffRecord : public FightRecord<FightBuffRecord, FightRecordType::Buff> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    int hp() const { return hp_; }
    void set_hp(int hp) { hp_ = hp; }
    int anger() const { return anger_; }
    void set_anger(int anger) { anger_ = anger; }
    /// The id of the `BuffEffectModel`.
    const std::string& buffId() const { return buffId_; }
    void set_buffId(std::string id) { buffId_ = std::move(id); }

private:
    int hp_ = 0;
    int anger_ = 0;
    std::string buffId_;
};

/// The end of the battle.
class FightResultRecord : public FightRecord<FightResultRecord, FightRecordType::Result> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    FightResult result() const { return result_; }
    void set_result(FightResult result) { result_ = result; }

private:
    FightResult result_ = FightResult::Lost;
};

/// A dead pet comes back to life.
class FightRebirthRecord : public FightRecord<FightRebirthRecord, FightRecordType::Rebirth> {
public:
    /// The id of the `BuffEffectModel`.
    const std::string& buffId() const { return buffId_; }
    void set_buffId(std::string id) { buffId_ = std::move(id); }

private:
    std::string buffId_;
};

/// A pet loses its turn.
class FightSkipAttackRecord : public FightRecord<FightSkipAttackRecord, FightRecordType::SkipAttack> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    /// It is recovering from its own skill.
    bool isLocked() const { return isLocked_; }
    void set_isLocked(bool isLocked) { isLocked_ = isLocked; }

private:
    bool isLocked_ = false;
};

/// A pet winds up a skill. No rule makes one.
class FightSkillPrepareRecord : public FightRecord<FightSkillPrepareRecord, FightRecordType::SkillPrepare> {
public:
    bool initWithJson(const Json::Value& value) override;
    void toJson(Json::Value& value) const override;

    const std::string& skill() const { return skill_; }
    void set_skill(std::string id) { skill_ = std::move(id); }

private:
    std::string skill_;
};

}  // namespace Quillmoor
