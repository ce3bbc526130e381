/*
 * Turns records into actions by double dispatch: accept calls back the overload for the record's
 * own class, and a list becomes one sequence.
 */
#include "game/battle/records/FightRecordVisitor.h"

#include "engine/actions/Actions.h"
#include "game/battle/records/FightRecords.h"

namespace Quillmoor {

Action* FightRecordVisitor::actionOfRecord(FightRecordBase* record) {
    return record ? record->accept(this) : nullptr;
}

Action* FightRecordVisitor::actionOfRecordList(const FightRecords& records) {
    std::vector<Action*> actions;
    for (FightRecordBase* record : records) {
        if (Action* action = actionOfRecord(record)) actions.push_back(action);
    }
    // Records without an action were skipped above, so the list can be empty even when there were
    // records.
    return actions.empty() ? nullptr : Actions::sequence(actions);
}

}  // namespace Quillmoor
