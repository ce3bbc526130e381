#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Retained.h"
#include "engine/base/Singleton.h"

namespace Tavin {

/// Steps the actions of the nodes on stage, in the order in which they were run. Reached through `Node`.
/// It keeps a node alive while the node has an action that can still run.
class ActionRunner : public Singleton<ActionRunner> {
public:
    /// The first step comes with the next pass.
    void run(Action* action, Node* target);
    void stop(const Node* target, const Action* action);
    void stopAll(const Node* target);
    /// Affects the actions that the node has now.
    void setPaused(const Node* target, bool paused);

    Action* findByTag(const Node* target, int tag) const;
    int count(const Node* target) const;

    void advance(double seconds);

private:
    struct Run {
        Retained<Action> action;
        Node* target = nullptr;
        bool paused = false;
        bool ended = false;
    };

    struct Performer {
        Retained<Node> node;
        std::vector<Run*> runs;
    };

    void advance(Run& run, double seconds);
    void dropEnded();

    std::vector<std::unique_ptr<Run>> runs_;
    std::unordered_map<const Node*, Performer> performers_;
};

}  // namespace Tavin
