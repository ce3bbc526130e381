#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// Any other number does nothing in a battle.
enum class BuffType {
    None = 0,
    Property = 1,
    HpEachRound = 2,
    AngerEachRound = 3,
    FightBack = 4,
    Rebound = 5,
    Stun = 6,
    DamageCut = 7,
    Rebirth = 8,
    Lifesteal = 9,
    Shield = 10,
    Silence = 11,
    Sleep = 12,
    DyingCounter = 14,
    DoubleAttack = 15,
    /// A stun that also cuts damage.
    Frozen = 16,
    Bound = 17,
    Resistance = 20,
    BuffTargetOnHit = 21,
    BuffAttackerWhenHit = 22,
    Sacrifice = 24,
    Combo = 25,
    FactionDamage = 27,
    PropertyByLostHp = 28,
    BuffSelfWhenHit = 29,
};

/// The numbers of one kind of buff at one level.
class BuffFightModel : public Record<BuffFightModel> {
public:
    static std::string getModelCacheFileName() { return "buff"; }

    bool initWithJson(const Json::Value& value) override;

    /// The id of the family.
    const std::string& pid() const { return pid_; }
    int level() const { return level_; }
    BuffType type() const { return type_; }
    /// A property, a category or the id of a buff, by type.
    int propertyField() const { return propertyField_; }
    double a() const { return a_; }
    /// Mostly a chance in percent.
    double b() const { return b_; }
    /// The buff acts while its bearer's hp, in percent, lies in this window.
    int minHp() const { return minHp_; }
    int maxHp() const { return maxHp_; }

private:
    std::string pid_;
    int level_ = 0;
    BuffType type_{};
    int propertyField_ = 0;
    double a_ = 0;
    double b_ = 0;
    int minHp_ = 0;
    int maxHp_ = 0;
};

}  // namespace Quillmoor
