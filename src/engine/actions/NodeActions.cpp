/*
 * Provides the actions that change a node directly, nearly all of them as tweens built from small
 * lambdas. A lambda either acts on the node at once or computes the end value from the value at
 * the start. `begin` records that starting value, and each `apply` then computes the property
 * afresh from it, so errors do not add up from step to step. Position is treated differently from
 * the other properties, because movements from several sources have to combine.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Node.h"

namespace Tavin::Actions {
namespace {

constexpr int kOpaque = 255;
constexpr float kFullTurn = 360;

// With a length of 0, the first step applies the effect and leaves all of its time over. Starting
// the action does not yet run the effect.
template <class Effect>
class Instant : public Tween {
public:
    explicit Instant(Effect effect) : Tween(0), effect_(std::move(effect)) {}

    void apply(double /*progress*/) override { effect_(*target()); }

private:
    Effect effect_;
};

class Delay : public Tween {
public:
    using Tween::Tween;

    void apply(double /*progress*/) override {}
};

struct Scale {
    static Vec2 of(const Node& node) { return {node.scaleX(), node.scaleY()}; }
    static void set(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }
};

struct Rotation {
    static float of(const Node& node) { return node.rotation(); }
    static void set(Node& node, float degrees) { node.setRotation(degrees); }
};

struct Opacity {
    static float of(const Node& node) { return static_cast<float>(node.opacity()); }
    // Blending is done in float, and the value becomes whole only on its way into the node.
    static void set(Node& node, float opacity) { node.setOpacity(truncated(opacity)); }
};

/// Exact at the end, which `from + (to - from)` is not.
template <class Value>
Value between(Value from, Value to, double progress) {
    return progress == 1 ? to : from + (to - from) * static_cast<float>(progress);
}

/// Takes a property from its value at the start to the one that `Goal` makes of that.
template <class Property, class Goal>
class Change : public Tween {
public:
    Change(double seconds, Goal goal) : Tween(seconds), goal_(goal) {}

    // Overwrites whatever else has set the property since the last step, unlike `Move`. The goal
    // is computed again each time from the unchanged `from_`.
    void apply(double progress) override { Property::set(*target(), between(from_, goal_(from_), progress)); }

private:
    void begin() override { from_ = Property::of(*target()); }

    Goal goal_;
    // Takes the type that the property reads as: `Vec2` for scale, float for rotation and opacity.
    decltype(Property::of(std::declval<Node>())) from_{};
};

/// Shifts its whole path by whatever else has moved the node since its last step.
template <class Goal>
class Move : public Tween {
public:
    Move(double seconds, Goal goal) : Tween(seconds), goal_(goal) {}

    void apply(double progress) override {
        // Say a move by 10 from 0 has reached 5 and something else shifts the node to 8. The drift
        // of 3 makes the path run from 3 to 13, so progress 0.6 puts the node at 9. A `moveTo`
        // shifts its end in the same way, and so finishes off its given position by the drift.
        const Vec2 drift = target()->position() - last_;
        from_ += drift;
        to_ += drift;
        last_ = between(from_, to_, progress);
        target()->setPosition(last_);
    }

private:
    void begin() override {
        // `last_` must equal the real position at the start, or the first step would take the
        // difference for drift.
        last_ = from_ = target()->position();
        to_ = goal_(from_);
    }

    Goal goal_;
    Vec2 from_{0, 0};
    Vec2 to_{0, 0};
    Vec2 last_{0, 0};
};

// Deduces the lambda's type, which cannot be written out as a template argument.
template <class Effect>
Action* instant(Effect effect) {
    return make<Instant<Effect>>(std::move(effect));
}

template <class Property, class Goal>
Action* change(double seconds, Goal goal) {
    return make<Change<Property, Goal>>(seconds, goal);
}

template <class Goal>
Action* travel(double seconds, Goal goal) {
    return make<Move<Goal>>(seconds, goal);
}

}  // namespace

// The test for an empty function is made when the action runs, so an empty one still takes its
// place as an instant step.
Action* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action* place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action* delay(double seconds) {
    return make<Delay>(seconds);
}

Action* moveBy(double seconds, Vec2 offset) {
    return travel(seconds, [offset](Vec2 from) { return from + offset; });
}

Action* moveTo(double seconds, Vec2 position) {
    return travel(seconds, [position](Vec2) { return position; });
}

Action* scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(double seconds, float x, float y) {
    return change<Scale>(seconds, [x, y](Vec2) { return Vec2{x, y}; });
}

Action* scaleBy(double seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(double seconds, float x, float y) {
    return change<Scale>(seconds, [x, y](Vec2 from) { return from * Vec2{x, y}; });
}

Action* rotateTo(double seconds, float degrees) {
    // `std::remainder` gives a turn between -180 and 180. From 350 to 10 the difference of -340
    // becomes 20, so the node ends at 370, which looks the same as 10.
    return change<Rotation>(seconds,
                            [degrees](float from) { return from + std::remainder(degrees - from, kFullTurn); });
}

Action* rotateBy(double seconds, float degrees) {
    return change<Rotation>(seconds, [degrees](float from) { return from + degrees; });
}

Action* fadeTo(double seconds, int opacity) {
    return change<Opacity>(seconds, [opacity](float) { return static_cast<float>(opacity); });
}

// Begins at the opacity that the node has by then; it does not make the node transparent first.
Action* fadeIn(double seconds) {
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

}  // namespace Tavin::Actions
