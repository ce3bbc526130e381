/*
 * Turns the touches of a button into one press, timed repeats and one release. attach puts the
 * handlers in a shared state that the touch listener and the stage handler both hold. A press that
 * returns true starts a timer on the clock node, and every way for the hold to finish leads to the
 * same end().
 */
#include "screens/common/HoldRepeat.h"

#include "engine/base/Scheduler.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace Quillmoor {
namespace {

constexpr int kSpentPerExtraItem = 3;
constexpr int kMostItemsPerRepeat = 15;

}  // namespace

int HoldRepeat::batchSize(int spentSoFar, int owned) {
    // 10 spent gives 3, and 60 gives 20, cut to 15. With 2 owned, either becomes 2; with none
    // owned the result is 0.
    return std::min(std::clamp(spentSoFar / kSpentPerExtraItem, 1, kMostItemsPerRepeat), owned);
}

void HoldRepeat::attach(Widget* button, Node* clock, Handlers handlers, Schedule schedule) {
    if (!button || !clock) return;
    button->setTouchEnabled(true);
    // Shared by the touches and the stage: a screen that closes under the finger sends no release, yet what the
    // repeats spent must still be reported.
    struct Hold {
        // Weak, because the button keeps this state and may outlive the clock.
        Weak<Node> clock;
        Handlers handlers;
        Schedule schedule;
        bool down = false;

        void end() {
            if (!down) return;
            // Cleared before the handlers run, so a release that takes the button off the stage
            // comes back here and does nothing. A normal release followed by leaving the stage is
            // likewise reported once.
            down = false;
            if (clock) HoldRepeat::stop(clock.get(), schedule.key);
            if (handlers.release) handlers.release();
        }
    };
    auto hold = std::make_shared<Hold>(Hold{Weak{clock}, std::move(handlers), std::move(schedule)});
    button->addTouchEventListener([hold](Widget*, TouchPhase phase) {
        switch (phase) {
            case TouchPhase::Began:
                hold->down = true;
                if (hold->handlers.press && hold->handlers.press() && hold->clock) {
                    Scheduler::getInstance()->every(hold->clock.get(), hold->schedule.key, hold->schedule.interval,
                                                    hold->schedule.firstDelay, [repeat = hold->handlers.repeat](float) {
                                                        if (repeat) repeat();
                                                    });
                }
                break;
            case TouchPhase::Moved: break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled: hold->end(); break;
        }
    });
    button->setStageHandler([hold](bool onStage) {
        if (!onStage) hold->end();
    });
}

void HoldRepeat::stop(Node* clock, const std::string& key) {
    if (clock) clock->unschedule(key);
}

}  // namespace Quillmoor
