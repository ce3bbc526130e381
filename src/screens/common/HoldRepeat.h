#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Tavin {
class Widget;
}

namespace Quillmoor {

/// A button that acts when it is pressed and then, while the finger stays on it, again on a fixed schedule; lifting
/// or losing the finger ends the repeats. What a press or a repeat spends and what the release sends are the
/// owner's; this only keeps the time.
///
///     HoldRepeat::attach(slot, tabBar, {.press = ..., .repeat = ..., .release = ...}, {"Upgrade", 1.0, 0.25});
class HoldRepeat {
public:
    struct Schedule {
        /// The timer's key on the clock node.
        std::string key;
        /// From the press to the first repeat.
        double firstDelay = 1.0;
        double interval = 0.25;
    };
    struct Handlers {
        /// True starts the repeats.
        std::function<bool()> press;
        /// Each repeat; `stop` from here ends them.
        std::function<void()> repeat;
        /// After the release or a cancel, in every case, and when the button leaves the stage while it is held. The
        /// repeats have been stopped.
        std::function<void()> release;
    };

    /// How many items a repeat spends: the longer the hold, the more, a third of what it has spent so far, at least 1
    /// and at most 15, and never more than are owned.
    static int batchSize(int spentSoFar, int owned);

    /// The repeats are timers of `clock`, so they end with it. The button keeps the handlers, and its stage handler.
    static void attach(Widget* button, Node* clock, Handlers handlers, Schedule schedule);
    static void stop(Node* clock, const std::string& key);
};

}  // namespace Quillmoor
