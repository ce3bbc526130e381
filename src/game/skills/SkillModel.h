#pragma once

#include "core/records/BasicModel.h"
#include "game/battle/FightTypes.h"

namespace Quillmoor {

class BuffModel;
class FactionModel;
class FightPetRegiment;
class FightSkillAttackRecord;
class ObjectVector;
class PetModel;
class SkillBaseModel;
class SkillFightModel;

/// A pet skill at one level: a row of the table, or a pet's own copy of one.
class SkillModel : public Record<SkillModel> {
public:
    static std::string getModelCacheFileName() { return "skill"; }
    /// The row of that id, from the table of the active or of the passive skills.
    static SkillModel* find(const std::string& id);
    /// What a pet does when no skill is ready.
    static SkillModel* getNormalAttackSkill();

    bool initWithJson(const Json::Value& value) override;

    /// The id of the definition.
    const std::string& pid() const { return pid_; }
    int level() const { return level_; }
    /// Gathered within the level.
    int exp() const { return exp_; }
    void set_exp(int exp) { exp_ = exp; }
    int levelUpExp() const { return levelUpExp_; }
    bool isNormalAttack() const { return isNormalAttack_; }
    bool isPassiveSkill() const { return isPassiveSkill_; }
    /// Kept for scripts.
    int passiveBuff() const { return passiveBuff_; }
    void set_passiveBuff(int passiveBuff) { passiveBuff_ = passiveBuff; }
    /// The definition. A row without one is refused.
    SkillBaseModel* base() const { return base_; }
    void set_base(SkillBaseModel* base);
    /// Null for a passive skill.
    SkillFightModel* fight() const { return fight_; }
    void set_fight(SkillFightModel* fight);
    ObjectVector* buffs() const { return buffs_; }
    /// The same, typed and as a copy.
    RetainedVector<BuffModel> buffList() const;

    /// The pet's slot, 1 to 4.
    int index() const { return index_; }
    void set_index(int index) { index_ = index; }
    /// Null for a row of the table, and once the pet is gone.
    PetModel* owner() const { return owner_; }
    void set_owner(PetModel* owner);

    /// Of the same class.
    SkillModel* clone() const;

    // From the definition.
    std::string description() const;
    FactionModel* factionModel() const;
    int initialAnger() const;
    int accumAnger() const;
    int releaseAnger() const;

    /// Null at the last level.
    SkillModel* getNextLevel() const;
    /// No tool can raise it further, whatever its owner's level.
    bool isAtLastLevel() const;
    /// Answers the skill that the owner then has in this slot, which never rises above the owner's level nor passes
    /// the top of the last level.
    SkillModel* addExp(int amount);
    /// Whether the player's experience items would fill the level.
    bool canUpgrade() const;
    int calcFightingPower() const;
    /// The description and the effect's, filled with what the skill does in that pet's hands.
    std::vector<std::string> powerDescription(PetModel* pet) const;

    // In a battle (battle/rules/SkillUse.cpp)

    FightPets getTarget(FightPetRegiment* ownSide, FightPetRegiment* enemySide, FightPetModel* actor) const;
    /// Uses the skill and spends its anger. Null for a passive skill.
    FightRecordBase* takeEffect(FightPetModel* actor, const FightPets& targets) const;
    /// Rolls the skill's buffs and notes them in the record. Neither pointer may be null.
    void checkBuff(FightPetModel* actor, const FightPets& targets, FightSkillAttackRecord* record) const;

protected:
    virtual SkillModel* createBlank() const { return create(); }

private:
    const SkillFightModel* definedFight() const;

    /// Weak, since the pet owns its skills.
    Weak<PetModel> owner_;

    std::string pid_;
    int level_ = 0;
    int exp_ = 0;
    int levelUpExp_ = 0;
    bool isNormalAttack_ = false;
    bool isPassiveSkill_ = false;
    int passiveBuff_ = 0;
    Retained<SkillBaseModel> base_;
    Retained<SkillFightModel> fight_;
    Retained<ObjectVector> buffs_;
    int index_ = 0;
};

}  // namespace Quillmoor
