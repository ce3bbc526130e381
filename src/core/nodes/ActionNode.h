#pragma once

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// Gives the node that it is mixed into one-call ways to run timed actions and callbacks. Null actions are skipped.
class ActionNode {
public:
    using Callback = std::function<void()>;

    virtual ~ActionNode() = default;

    Node* castToNode() { return dynamic_cast<Node*>(this); }

    /// At the next action step.
    void callFunction(Callback function) { runActionOnComplete(nullptr, std::move(function)); }
    void callFunctionAfterDelay(Callback function, double seconds);
    /// One after the other.
    void runActions(const std::vector<Action*>& actions);
    void runActionOnComplete(Action* action, Callback function);
    void runActionAfterDelay(Action* action, double seconds);
    void runActionOnCompleteAfterDelay(Action* action, Callback function, double seconds);
};

}  // namespace Quillmoor
