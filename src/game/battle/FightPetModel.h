#pragma once

#include <map>

#include "game/battle/BuffTypes.h"
#include "game/battle/FightTypes.h"
#include "game/pets/PetModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

class BuffEffectModel;
class BuffModel;
class FightPetRegiment;
class SkillFightModel;

/// One pet in one battle: a copy of its record, with its hp, its anger and its buffs.
class FightPetModel : public Record<FightPetModel, PetModel> {
public:
    static constexpr int kNoPosition = -1;

    /// Null for null, and for a pet that was never read.
    static FightPetModel* createWithPet(PetModel* pet);
    /// Has the server make one up; the callback gets null when it does not.
    static void createRandomPet(const std::string& raceId, std::function<void(FightPetModel*)> callback);

    bool initWithPet(PetModel* pet);
    /// A pet's record, whose "currentHp" is the hp that it starts with.
    bool initWithJson(const Json::Value& value) override;

    /// The battle slot, 0 to 2, or the place in which it waits. The lineup position stays with the record.
    int position() const override { return battlePosition_; }
    void set_position(int position) override { battlePosition_ = position; }
    FightPetRegiment* regiment() const { return regiment_; }
    void set_regiment(FightPetRegiment* side);
    void removeFromBattleList();

    // Hp

    /// Without shields.
    double bareHp() const { return bareHp_; }
    /// With shields.
    double hp() const { return bareHp_ + getBuffPropertyOfField(PropertyField::Hp); }
    /// The maximum.
    double originHp() const { return battleProperty_->hp(); }
    bool isDead() const { return bareHp_ <= 0; }
    /// The hp with which it starts, as for a boss that is already hurt.
    void setSelfHp(double hp);
    /// Damage wakes the pet and uses up its shields first.
    void addHp(double change);

    // Properties

    int getOriginPropertyOfField(PropertyField field) const { return truncated(battleProperty_->get(field)); }
    /// Of the hp, this is what the shields hold.
    int getBuffPropertyOfField(PropertyField field) const;
    int getPropertyOfField(PropertyField field) const;

    // Skills and their anger

    /// An id that names no active skill reads 0 and is not written.
    double getAngerOfSkill(const std::string& id) const;
    void setAngerOfSkill(const std::string& id, double anger);
    void clearAngerOfSkill(const std::string& id) { setAngerOfSkill(id, 0); }
    /// What every skill gains by one action.
    void addAnger();
    /// To every skill, which stops at 0.
    void addAnger(double change);
    /// In the order of their ids.
    RetainedVector<SkillModel> getReadySkills() const;
    /// The angriest of the ready skills, or else the normal attack.
    SkillModel* chooseAttackSkill();
    SkillModel* currentSkill() const { return currentSkill_; }

    // Rounds

    void initStatus();
    void startNewRound();
    void reset() { refreshFinalProperty(); }
    /// Computes the stats anew and drops the buffs and the gathered anger. Lost hp stays lost.
    void refreshFinalProperty();

    bool isSkipAttack() const { return isSkipAttack_; }
    bool isSkipNextAttack() const { return isSkipNextAttack_; }
    void set_isSkipNextAttack(bool skips) { isSkipNextAttack_ = skips; }
    /// It skips this round because of its own skill.
    bool isLocked() const { return isLocked_; }
    /// It can use no skill.
    bool isSilence() const { return isSilence_; }
    /// It can make no normal attack.
    bool isBound() const { return isBound_; }
    bool isFightBack() const { return isFightBack_; }
    double fightBackStrength() const { return fightBackStrength_; }
    bool isRebirth() const { return isRebirth_; }
    /// The visual of the buff that revived it.
    const std::string& rebirthBuffId() const { return rebirthBuffId_; }

    // Buffs (FightPetModelBuffs.cpp)

    /// In the order in which they came.
    const RetainedVector<BuffModel>& buffs() const { return buffs_; }
    /// Those of these types whose hp condition holds.
    RetainedVector<BuffModel> getBuffs(BuffTypes types) const;
    /// Whatever its hp condition.
    bool hasBuff(BuffType type) const;
    /// It replaces a buff of its family; only shields pile up.
    void addBuff(BuffModel* buff);
    void removeBuff(BuffModel* buff, bool keepEffect = false);
    /// Drops the shield buffs once they hold nothing.
    void removeSpentShields();
    /// Takes a round off each buff, and drops those that have none left.
    void countDownBuffs();
    /// Lets the buffs of these types act, and answers the records of those that act each round.
    FightRecords checkBuffOfTypes(BuffTypes types);
    /// Rolls the pet's resistances against the buff.
    bool isAgainstBuff(BuffModel* buff) const;
    /// Answers the change of hp.
    double transferHpToOtherProperty(BuffModel* buff, double percentOfHp, double percentOfProperty,
                                     PropertyField field);
    /// Rolls a dead pet's rebirth buffs; true when it lives again.
    bool checkRebirth();
    /// Applies the passive skills and the talents, and answers a record for each.
    FightRecords checkPassiveSkill();

    // The nodes that show the buffs, one for each visual. They leave the screen when the buffs end.

    void addBuffEffect(Node* node, BuffEffectModel* effect);
    void removeBuffEffect(BuffEffectModel* effect);
    void removeBuffEffectById(const std::string& id);
    void clearBuffEffect();

private:
    struct ActiveSkill {
        std::string id;
        Retained<SkillModel> skill;
        Retained<SkillFightModel> numbers;
        double anger = 0;

        bool isReady() const;
    };

    /// What a buff adds to a property.
    struct BuffProperty {
        Retained<BuffModel> buff;
        PropertyField field{};
        double value = 0;
    };

    void extractPassiveSkills();
    void extractBuffFromAttributes();
    /// Answers the change that gets through.
    double drainShields(double change);
    BuffProperty* propertyOf(const BuffModel* buff);
    void applyPropertyBuff(BuffModel& buff);
    void refreshPropertyBuff(BuffModel& buff);
    void removeBuffs(const RetainedVector<BuffModel>& buffs);
    RetainedVector<BuffModel> buffsOfType(BuffType type) const;
    /// A revived pet would otherwise gain its maximum hp a second time.
    bool ignores(const BuffModel& buff) const;
    void revive(const BuffModel& rebirth);
    FightRecordBase* applyPassiveSkill(const SkillModel& skill);
    /// Null when the pet does not get the buff.
    FightRecordBase* applyTalent(const std::string& buffId);
    FightRecordBase* letAct(BuffModel& buff);

    Weak<FightPetRegiment> regiment_;
    int battlePosition_ = kNoPosition;
    Retained<PropertyModel> battleProperty_ = PropertyModel::createEmpty();
    double bareHp_ = 0;
    bool isHpSet_ = false;

    /// In the order of their ids.
    std::vector<ActiveSkill> activeSkills_;
    RetainedVector<SkillModel> passiveSkills_;
    std::vector<std::string> passiveBuffIds_;
    Retained<SkillModel> currentSkill_;

    RetainedVector<BuffModel> buffs_;
    std::vector<BuffProperty> buffProperties_;
    std::map<std::string, Weak<Node>> buffEffects_;

    bool isSkipAttack_ = false;
    bool isSkipNextAttack_ = false;
    bool isLocked_ = false;
    bool isSilence_ = false;
    bool isBound_ = false;
    bool isFightBack_ = false;
    bool isRebirth_ = false;
    double fightBackStrength_ = 0;
    std::string rebirthBuffId_;
};

}  // namespace Quillmoor
