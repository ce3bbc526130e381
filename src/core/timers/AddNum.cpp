/*
 * Rolls a label's number digit by digit, one step a frame. `openNumChange` starts a frame timer,
 * `turnWheels` advances the digits until they match the destination, and `finish` reports the stop
 * and removes the node.
 */
#include "core/timers/AddNum.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"

namespace Quillmoor {
namespace {

constexpr int kLargestNumber = 99999;
constexpr const char* kRollTimer = "roll";

bool fitsWheels(int value) {
    return value >= 0 && value <= kLargestNumber;
}

}  // namespace

void AddNum::openNumChange(int from, int to, TextWidget* label, std::string& state, bool pop) {
    label_ = label;
    state_ = &state;
    shown_ = from;
    destination_ = to;
    if (from == to || !fitsWheels(from) || !fitsWheels(to)) {
        show(to);
        finish();
        return;
    }

    state = kRunning;
    Scheduler::getInstance()->everyFrame(this, kRollTimer, [this](float) { turnWheels(); });
    if (pop && label) label->runAction(Actions::sequence({Actions::scaleTo(0.2, 1.2F), Actions::scaleTo(0.07, 1)}));
}

void AddNum::turnWheels() {
    if (shown_ == destination_) {
        finish();
        return;
    }

    // Digits are read from `shown_` while the sum builds up in `next`, so no wheel carries into
    // another. From 95 to 12 the label shows 6, 17, 18, 19, 10, 11, 12.
    int next = shown_;
    for (int weight = 1; weight <= kLargestNumber; weight *= 10) {
        const int digit = shown_ / weight % 10;
        if (digit != destination_ / weight % 10) next += digit == 9 ? -9 * weight : weight;
    }
    show(next);
}

void AddNum::show(int value) {
    shown_ = value;
    if (label_) label_->setText(std::to_string(value));
}

// Removal comes last, because it may destroy this node.
void AddNum::finish() {
    *state_ = kStop;
    unschedule(kRollTimer);
    removeFromParent();
}

}  // namespace Quillmoor
