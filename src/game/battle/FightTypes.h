#pragma once

#include <vector>

#include "engine/base/Retained.h"

namespace Quillmoor {

class FightPetModel;
class FightRecordBase;

/// Pets that their sides keep alive.
using FightPets = std::vector<FightPetModel*>;
using FightRecords = Tavin::RetainedVector<FightRecordBase>;

/// The mode of a battle, which decides where its result is posted. Any other number posts nothing.
enum class FightType {
    None = 0,
    ScanGrab = 1,
    Nest = 3,
    ShopGrab = 4,
    Stage = 11,
    Ocean = 21,
    Mountains = 22,
    War = 23,
    Arena = 31,
    ArenaRevenge = 33,
    /// The player has three fixed trainer skills, and nothing is posted.
    Demonstration = 41,
    WorldBoss = 61,
    FriendBoss = 62,
    GuildBoss = 63,
    GuildMonster = 64,
    FriendContest = 71,
    Dojo = 81,
    /// The request is described by the configuration's `params`.
    Scripted = 100,
};

/// As the attacker sees it.
enum class FightResult { Lost = -1, Undecided = 0, Won = 1 };

enum class FightAttackEffect { Plain = 0, Dodged = 1, Critical = 2, Advantage = 3 };

enum class FightSkillType { None = 0, Pet = 1, Trainer = 2, Passive = 3 };

}  // namespace Quillmoor
