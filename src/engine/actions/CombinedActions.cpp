/*
 * Builds actions out of other actions by passing on `start` and `step` and by handling the seconds
 * that a finished child leaves over. An empty result from `step` means that the action still runs;
 * a number means that it has ended with that much time unused. The containers retain their
 * children, so the raw pointers to a current child stay valid. The factory functions at the end
 * replace null or pointless input with an action that takes no time, so the classes never meet a
 * null child.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace Tavin::Actions {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// `std::identity` hands each pointer to the copy as its own condition, so a null one counts as
// false and is left out.
RetainedVector<Action> withoutNulls(const std::vector<Action*>& actions) {
    RetainedVector<Action> present;
    present.reserve(actions.size());
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(present), std::identity{});
    return present;
}

Action* nothing() {
    return delay(0);
}

// Starts each step only when its turn comes, so a step sees the node as the earlier ones left it.
class Sequence : public Action {
public:
    explicit Sequence(RetainedVector<Action> steps) : steps_(std::move(steps)) {}

    double duration() const override {
        double total = 0;
        for (const Action* step : steps_) total += step->duration();
        return total;
    }

    // Clearing `current_` also tells a `step` that is still under way that the sequence was begun
    // afresh from inside it.
    void start(Node* target) override {
        target_ = target;
        next_ = 0;
        current_ = nullptr;
    }

    std::optional<double> step(double seconds) override {
        while (current_ || startNext()) {
            const auto leftOver = current_->step(seconds);
            // No current step: it has just run this very sequence again.
            if (!leftOver || !current_) return std::nullopt;
            // With steps of 0.2 and 0.3 seconds, a first call with 0.25 ends the first and gives
            // the second the remaining 0.05.
            seconds = *leftOver;
            current_ = nullptr;
        }
        // Reached when no step is left; an empty sequence thus ends at once and returns all of its
        // time.
        return seconds;
    }

private:
    bool startNext() {
        if (next_ == steps_.size()) return false;
        current_ = steps_[next_++];
        current_->start(target_);
        return true;
    }

    RetainedVector<Action> steps_;
    Node* target_ = nullptr;
    Action* current_ = nullptr;
    std::size_t next_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(RetainedVector<Action> tracks) : tracks_(std::move(tracks)), hasEnded_(tracks_.size()) {}

    double duration() const override {
        double longest = 0;
        for (const Action* track : tracks_) longest = std::max(longest, track->duration());
        return longest;
    }

    void start(Node* target) override {
        std::fill(hasEnded_.begin(), hasEnded_.end(), false);
        for (Action* track : tracks_) track->start(target);
    }

    std::optional<double> step(double seconds) override {
        // Only tracks that end during this call can lower the result: if two end with 0.04 and
        // 0.07 left, the spawn leaves 0.04. Without tracks the whole time is left over.
        double leastLeftOver = seconds;
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            if (hasEnded_[i]) continue;
            const auto leftOver = tracks_[i]->step(seconds);
            hasEnded_[i] = leftOver.has_value();
            leastLeftOver = std::min(leastLeftOver, leftOver.value_or(0));
        }
        if (std::find(hasEnded_.begin(), hasEnded_.end(), false) != hasEnded_.end()) return std::nullopt;
        return leastLeftOver;
    }

private:
    // Must be declared before `hasEnded_`, whose initializer asks it for its size.
    RetainedVector<Action> tracks_;
    std::vector<bool> hasEnded_;
};

class Targeted : public Action {
public:
    Targeted(Node* target, Action* action) : target_(target), action_(action) {}

    double duration() const override { return action_->duration(); }
    // The inner action learns its own target here and the runner is ignored, so `step` can pass
    // straight through.
    void start(Node* /*runner*/) override { action_->start(target_); }
    std::optional<double> step(double seconds) override { return action_->step(seconds); }

private:
    Retained<Node> target_;
    Retained<Action> action_;
};

// Counts passes in a double, so that a finite and an endless repetition share one comparison.
class Repeat : public Action {
public:
    Repeat(Action* action, double times)
        : action_(action),
          times_(times),
          passesPerFrame_(times == kEndless && action->duration() == 0 ? 1 : kMostPassesPerFrame) {}

    // Infinity times a duration of 0 would be NaN, hence the separate case for an endless run.
    double duration() const override { return times_ == kEndless ? kEndless : times_ * action_->duration(); }

    void start(Node* target) override {
        target_ = target;
        passes_ = 0;
        action_->start(target);
    }

    // Several passes can fit into one call: with passes of 0.1 seconds, 0.25 finishes two and
    // takes the third half way. Time still left when the limit of passes is reached is dropped.
    std::optional<double> step(double seconds) override {
        for (int pass = 0; pass < passesPerFrame_; ++pass) {
            const auto leftOver = action_->step(seconds);
            if (!leftOver || ++passes_ >= times_) return leftOver;
            seconds = *leftOver;
            action_->start(target_);
            // The next pass begins with the next frame, so that the end of this one is seen.
            if (seconds == 0 && action_->duration() > 0) break;
        }
        return std::nullopt;
    }

private:
    /// Keeps a huge count of very short passes from stalling a frame.
    static constexpr int kMostPassesPerFrame = 1000;

    Retained<Action> action_;
    double times_;
    int passesPerFrame_;
    double passes_ = 0;
    Node* target_ = nullptr;
};

// A tween is set directly to the eased progress, which may run backwards or overshoot. Any other
// action can only be stepped forwards, so it gets the seconds between the progress already played
// and the new one.
class Eased : public Tween {
public:
    Eased(Action* action, Ease ease)
        : Tween(action->duration()), action_(action), tween_(dynamic_cast<Tween*>(action)), ease_(ease) {}

    void apply(double time) override {
        const double progress = progressAt(ease_, time);
        // The cap keeps an overshooting curve from playing the action beyond its own length.
        tween_ ? tween_->apply(progress) : playUpTo(std::min(progress, 1.0));
    }

private:
    void begin() override {
        played_ = 0;
        hasEnded_ = false;
        action_->start(target());
    }

    void playUpTo(double progress) {
        // A curve that falls back below `played_` makes the action wait until the curve has passed
        // that point again.
        if (hasEnded_ || progress < played_) return;
        // For an action of 2 seconds, going from 0.25 to 0.5 steps it by 0.5 seconds.
        hasEnded_ = action_->step((progress - played_) * duration()).has_value();
        played_ = progress;
    }

    Retained<Action> action_;
    Tween* tween_;
    Ease ease_;
    double played_ = 0;
    bool hasEnded_ = false;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(withoutNulls(steps));
}

Action* spawn(const std::vector<Action*>& tracks) {
    return make<Spawn>(withoutNulls(tracks));
}

Action* targeted(Node* target, Action* action) {
    return target && action ? make<Targeted>(target, action) : nothing();
}

Action* repeat(Action* action, int times) {
    return action && times > 0 ? make<Repeat>(action, times) : nothing();
}

Action* forever(Action* action) {
    return action ? make<Repeat>(action, kEndless) : nothing();
}

Action* eased(Action* action, Ease ease) {
    if (!action) return nothing();
    // An endless action has no length to take a fraction of, so it is returned as it is.
    return action->duration() == kEndless ? action : make<Eased>(action, ease);
}

Action* tagged(Action* action, int tag) {
    if (!action) action = nothing();
    action->setTag(tag);
    return action;
}

}  // namespace Tavin::Actions
