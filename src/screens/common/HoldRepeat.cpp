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
    return std::min(std::clamp(spentSoFar / kSpentPerExtraItem, 1, kMostItemsPerRepeat), owned);
}

void HoldRepeat::attach(Widget* button, Node* clock, Handlers handlers, Schedule schedule) {
    if (!button || !clock) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener([clock = Weak{clock}, handlers = std::move(handlers), schedule = std::move(schedule)](
                                      Widget*, TouchPhase phase) {
        switch (phase) {
            case TouchPhase::Began:
                if (handlers.press && handlers.press() && clock) {
                    Scheduler::getInstance()->every(clock.get(), schedule.key, schedule.interval, schedule.firstDelay,
                                                    [repeat = handlers.repeat](float) {
                                                        if (repeat) repeat();
                                                    });
                }
                break;
            case TouchPhase::Moved: break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (clock) stop(clock.get(), schedule.key);
                if (handlers.release) handlers.release();
                break;
        }
    });
}

void HoldRepeat::stop(Node* clock, const std::string& key) {
    if (clock) clock->unschedule(key);
}

}  // namespace Quillmoor
