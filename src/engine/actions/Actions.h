#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"

namespace Tavin {

class SpriteFrame;

/// Makes actions. Each lives until the end of the frame unless it is run, retained or put into another.
///
///     node->runAction(Actions::sequence({
///         Actions::eased(Actions::scaleTo(0.2, 1), Ease::BackOut),
///         isLast ? Actions::call(onDone) : nullptr,
///     }));
///
/// No result is null, and a null action counts as one that does nothing and takes no time. A negative time counts as 0.
namespace Actions {

// Combining

/// Time that one step leaves over goes to the next, so the instant steps after a `removeSelf` still run.
Action* sequence(const std::vector<Action*>& steps);
/// Runs the tracks side by side, for as long as the longest.
Action* spawn(const std::vector<Action*>& tracks);
/// Plays the action on `target`, and keeps that alive, whichever node runs the result. It is stopped and paused with
/// the node that runs it, not with the target. Without a target it does nothing.
Action* targeted(Node* target, Action* action);
Action* repeat(Action* action, int times);
/// An instant action is repeated once a frame.
Action* forever(Action* action);
/// A combined action cannot go back, so it waits where a single move, scale, turn or fade would swing back.
Action* eased(Action* action, Ease ease);
/// Sets the tag and answers the action.
Action* tagged(Action* action, int tag);

// Instant

/// An empty function is skipped.
Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* removeSelf();
Action* place(Vec2 position);

// Over time; "to" actions begin at what the node has when their turn comes

Action* delay(double seconds);
/// Moves add up: with each other, and with any position that is set on the way.
Action* moveBy(double seconds, Vec2 offset);
Action* moveTo(double seconds, Vec2 position);
Action* scaleTo(double seconds, float scale);
Action* scaleTo(double seconds, float x, float y);
Action* scaleBy(double seconds, float factor);
Action* scaleBy(double seconds, float x, float y);
/// Turns the shorter way round.
Action* rotateTo(double seconds, float degrees);
Action* rotateBy(double seconds, float degrees);
Action* fadeTo(double seconds, int opacity);
Action* fadeIn(double seconds);
Action* fadeOut(double seconds);
/// Shows each frame in turn on a `Sprite` and leaves the last one showing. On other nodes it only takes the time.
Action* animate(RetainedVector<SpriteFrame> frames, double secondsPerFrame);

}  // namespace Actions
}  // namespace Tavin
