#pragma once

#include <string>
#include <vector>

#include "game/battle/FightTypes.h"

namespace Quillmoor {

enum class BuffType;

/// A buff as a record names it.
struct BuffMark {
    /// The id of its `BuffEffectModel`; empty when it has none.
    std::string visualId;
    BuffType type{};

    bool operator==(const BuffMark&) const = default;
};

/// A buff that a normal attack put on one of its two pets.
struct GivenBuff {
    std::string petId;
    BuffMark buff;
};

/// What a skill did to one pet.
struct FightAttackResult {
    std::string petId;
    FightAttackEffect effect = FightAttackEffect::Plain;
    /// The hit itself, even when the pet had less left.
    double hp = 0;
    /// Healing, damage by a share, rebound, lifesteal and recoil.
    double extraHp = 0;
    double anger = 0;
    bool stopSleep = false;
    /// The acting pet's own entry, which is no target.
    bool isCaster = false;
    std::vector<BuffMark> addedBuffs;
    std::vector<BuffMark> removedBuffs;

    double totalHp() const { return hp + extraHp; }
};

}  // namespace Quillmoor
