#pragma once

#include "core/Engine.h"

namespace Tavin {
class Action;
}  // namespace Tavin

namespace Quillmoor {

class Battlefield;
class FightBuffRecord;
class FightEnterRecord;
class FightNormalAttackRecord;
class FightPetModel;
class FightPetSprite;
class FightRebirthRecord;
class FightSkillAttackRecord;
class FightSkipAttackRecord;

/// How each kind of record looks. The battle waits for the action that is answered, which is null when there is nothing
/// to show; what lasts longer than that is started at once, on the side.
namespace Playback {

/// What heals a pet glows so.
inline constexpr const char* kHealingGlow = "buff_huixue";

Action* entrance(Battlefield& field, FightPetModel& pet, const FightEnterRecord& record);
Action* death(Battlefield& field, FightPetSprite& pet);
Action* buffTick(Battlefield& field, const FightBuffRecord& record);
Action* rebirth(Battlefield& field, const FightRebirthRecord& record);
Action* lostTurn(Battlefield& field, const FightSkipAttackRecord& record);
Action* normalAttack(Battlefield& field, const FightNormalAttackRecord& record);
Action* skill(Battlefield& field, const FightSkillAttackRecord& record);

}  // namespace Playback

}  // namespace Quillmoor
