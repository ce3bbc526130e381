#pragma once

#include "core/Engine.h"
#include "game/battle/FightTypes.h"

namespace Tavin {
class Action;
}

namespace Quillmoor {

class FightBuffRecord;
class FightDeadRecord;
class FightDelayRecord;
class FightEnterRecord;
class FightNormalAttackRecord;
class FightRebirthRecord;
class FightResultRecord;
class FightSkillAttackRecord;
class FightSkillPrepareRecord;
class FightSkipAttackRecord;

/// Turns records into the actions that show them. Null stands for nothing to show.
class FightRecordVisitor {
public:
    virtual ~FightRecordVisitor() = default;

    /// Picks the overload of the record's class. A subclass names it with `using`.
    Action* actionOfRecord(FightRecordBase* record);
    /// One after the other; null when none has an action.
    Action* actionOfRecordList(const FightRecords& records);

    virtual Action* actionOfRecord(FightEnterRecord* record) = 0;
    virtual Action* actionOfRecord(FightDeadRecord* record) = 0;
    virtual Action* actionOfRecord(FightBuffRecord* record) = 0;
    virtual Action* actionOfRecord(FightResultRecord* record) = 0;
    virtual Action* actionOfRecord(FightNormalAttackRecord* record) = 0;
    virtual Action* actionOfRecord(FightSkillAttackRecord* record) = 0;
    virtual Action* actionOfRecord(FightDelayRecord* record) = 0;
    virtual Action* actionOfRecord(FightRebirthRecord* record) = 0;
    virtual Action* actionOfRecord(FightSkipAttackRecord* record) = 0;
    virtual Action* actionOfRecord(FightSkillPrepareRecord* record) = 0;
};

}  // namespace Quillmoor
