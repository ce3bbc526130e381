#pragma once

#include "game/battle/records/FightAttackResult.h"
#include "game/battle/tables/BuffFightModel.h"

namespace Quillmoor {

class BuffEffectModel;
class FightBuffRecord;
class FightSkillAttackRecord;
class PetModel;
enum class PropertyField : int;

enum class BuffTarget { SkillTargets = 1, Caster = 2 };

enum class DamageSource { NormalAttack = 1, Skill = 2 };

/// One buff: [probability, target type, the id of its row, rounds].
class BuffModel : public Record<BuffModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    BuffFightModel* fight() const { return fight_; }
    /// In percent.
    int probability() const { return probability_; }
    BuffTarget targetType() const { return targetType_; }
    /// The rounds that are left.
    int duration() const { return duration_; }
    /// Its present value, which depends on its type.
    int effect() const { return effect_; }
    /// May be null.
    BuffEffectModel* uiEffect() const { return uiEffect_; }

    // From its rows.
    BuffType type() const { return fight_ ? fight_->type() : BuffType::None; }
    PropertyField field() const { return PropertyField{fight_ ? fight_->propertyField() : 0}; }
    double a() const { return fight_ ? fight_->a() : 0; }
    double b() const { return fight_ ? fight_->b() : 0; }
    /// Empty when it has no visual.
    std::string visualId() const;
    BuffMark mark() const { return {visualId(), type()}; }
    /// Of a damage cut: whether it is no help against the other source.
    bool cutsOnly(DamageSource source) const { return fight_ && DamageSource{fight_->propertyField()} == source; }

    /// One that the caster is sure to get. Null when the id has no row.
    static BuffModel* createWithParams(const std::string& id, int duration);
    bool initWithParams(const std::string& id, int duration);

    /// A copy for one bearer. A shield takes its strength from the caster.
    BuffModel* clone(const FightPetModel* caster = nullptr) const;

    void decreaseDuration() { duration_ = saturated(duration_ - 1LL); }
    bool isCategory(int category) const;
    /// Outside a battle: raises the pet's own property for good. Only a property buff does anything.
    void takeEffectForPet(PetModel* pet);

    // In a battle (rules/BuffActions.cpp)

    /// Whether the bearer's hp lies in the buff's window.
    bool checkHpCondition(const FightPetModel* pet) const;
    /// Computes `effect`, and applies it when the buff is one that acts each round.
    FightBuffRecord* takeEffect(FightPetModel* pet);
    /// Of a buff that changes a property: computes `effect` and answers it.
    int propertyChangeFor(const FightPetModel& pet);
    /// Rolls a copy for each pet that it aims at, with no resistance. Without an actor it aims at the targets.
    /// The record may be null.
    void attach(FightPetModel* actor, const FightPets& targets, FightSkillAttackRecord* record) const;

private:
    /// A share of the pet's property and a flat part; without a pet, the flat part alone.
    double amountFor(const FightPetModel* pet) const;

    Retained<BuffFightModel> fight_;
    int probability_ = 0;
    BuffTarget targetType_{};
    int duration_ = 0;
    int effect_ = 0;
    Retained<BuffEffectModel> uiEffect_;
};

}  // namespace Quillmoor
