#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace Tavin {

void ActionRunner::run(Action* action, Node* target) {
    FramePool::keep(action);
    stop(target, action);
    Performer& performer = performers_[target];
    performer.node = target;
    performer.runs.push_back(runs_.emplace_back(std::make_unique<Run>(Run{action, target})).get());
    action->start(target);
}

void ActionRunner::stop(const Node* target, const Action* action) {
    const auto performer = performers_.find(target);
    if (performer == performers_.end()) return;
    std::erase_if(performer->second.runs, [action](Run* run) { return run->ended = run->action == action; });
    if (performer->second.runs.empty()) stopAll(target);
}

void ActionRunner::stopAll(const Node* target) {
    const auto performer = performers_.extract(target);
    if (!performer) return;
    // The action that is being stepped may be the one that stops, and still needs its target.
    FramePool::keep(performer.mapped().node.get());
    for (Run* run : performer.mapped().runs) run->ended = true;
}

void ActionRunner::setPaused(const Node* target, bool paused) {
    const auto performer = performers_.find(target);
    if (performer == performers_.end()) return;
    for (Run* run : performer->second.runs) run->paused = paused;
}

Action* ActionRunner::findByTag(const Node* target, int tag) const {
    const auto performer = performers_.find(target);
    if (performer == performers_.end()) return nullptr;
    for (const Run* run : performer->second.runs) {
        if (run->action->tag() == tag) return run->action;
    }
    return nullptr;
}

int ActionRunner::count(const Node* target) const {
    const auto performer = performers_.find(target);
    return performer == performers_.end() ? 0 : static_cast<int>(performer->second.runs.size());
}

void ActionRunner::advance(double seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): an action may start others, which grows the list.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) advance(*runs_[i], seconds);
    dropEnded();
}

void ActionRunner::advance(Run& run, double seconds) {
    if (run.ended) return;
    if (!run.target->isOnStage()) {
        // With no other holder, nobody can bring the node on stage any more.
        if (run.target->referenceCount() == 1) stopAll(run.target);
        return;
    }
    if (run.paused) return;
    const bool hasEnded = run.action->step(seconds).has_value();
    if (hasEnded && !run.ended) stop(run.target, run.action);
}

void ActionRunner::dropEnded() {
    // The actions die with the frame, when the list is in order again: what they hold may run others as it goes.
    std::erase_if(runs_, [](const auto& run) { return run->ended && FramePool::keep(run->action.get()); });
}

}  // namespace Tavin
