/*
 * Builds short action sequences and runs them on the node that this object is mixed into, which
 * castToNode() finds by a dynamic cast. A callback goes last in its sequence, so it runs only
 * after the delay and the action are over.
 */
#include "core/nodes/ActionNode.h"

#include "engine/actions/Actions.h"

namespace Quillmoor {

void ActionNode::callFunctionAfterDelay(Callback function, double seconds) {
    runActionOnCompleteAfterDelay(nullptr, std::move(function), seconds);
}

void ActionNode::runActions(const std::vector<Action*>& actions) {
    castToNode()->runAction(Actions::sequence(actions));
}

void ActionNode::runActionOnComplete(Action* action, Callback function) {
    runActions({action, Actions::call(std::move(function))});
}

void ActionNode::runActionAfterDelay(Action* action, double seconds) {
    castToNode()->runAction(seconds > 0 ? Actions::sequence({Actions::delay(seconds), action}) : action);
}

void ActionNode::runActionOnCompleteAfterDelay(Action* action, Callback function, double seconds) {
    // With 0 seconds and a null action, the callback is all that is left of the sequence.
    runActions({seconds > 0 ? Actions::delay(seconds) : nullptr, action, Actions::call(std::move(function))});
}

}  // namespace Quillmoor
