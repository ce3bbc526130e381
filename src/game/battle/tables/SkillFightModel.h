#pragma once

#include "core/records/BasicModel.h"
#include "game/battle/FightTypes.h"

namespace Quillmoor {

class FightNormalAttackRecord;
class FightSkillAttackRecord;

/// The numbers with which a skill, of a pet or of the trainer, enters a battle.
class SkillFightModel : public Record<SkillFightModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    int faction() const { return faction_; }
    /// The anger at the start, what each action adds, and what makes the skill ready.
    int angerOrigin() const { return angerOrigin_; }
    int angerIncrease() const { return angerIncrease_; }
    int angerFull() const { return angerFull_; }
    int hurtType() const { return hurtType_; }
    /// Two coefficients, whose meaning depends on the hurt type.
    double a() const { return a_; }
    void set_a(double a) { a_ = a; }
    double b() const { return b_; }
    void set_b(double b) { b_ = b; }
    int breakTime() const { return breakTime_; }

    SkillFightModel* clone() const;

    // In a battle (rules/)

    /// Rolls for a critical hit and answers its bonus, or -1. The pet may be null.
    static double checkFierce(const FightPetModel* pet);
    /// Counts as dodged when a pet is missing.
    static FightNormalAttackRecord* normalAttack(FightPetModel* attacker, FightPetModel* defender);
    /// Without the skill's buffs. A trainer's skill has no attacker.
    FightSkillAttackRecord* skillAttack(FightPetModel* attacker, const FightPets& targets) const;

private:
    int faction_ = 0;
    int angerOrigin_ = 0;
    int angerIncrease_ = 0;
    int angerFull_ = 0;
    int hurtType_ = 0;
    double a_ = 0;
    double b_ = 0;
    int breakTime_ = 0;
};

}  // namespace Quillmoor
