/*
 * Measures rounds against a wall-clock deadline, while the base timer's ticks only prompt the
 * check. Each tick calls back first, then ends the round if the deadline has passed.
 */
#include "core/timers/CountDownTimer.h"

#include "engine/base/Clock.h"

namespace Quillmoor {

CountDownTimer* CountDownTimer::create(double interval, int period, int firstCount, bool loop, Callback callback) {
    return makeIf<CountDownTimer>(
        [&](CountDownTimer& timer) { return timer.init(interval, period, firstCount, loop, std::move(callback)); });
}

CountDownTimer* CountDownTimer::create(double interval, int firstCount, bool loop, Callback callback) {
    return create(interval, truncated(interval), firstCount, loop, std::move(callback));
}

bool CountDownTimer::init(double interval, int period, int firstCount, bool loop, Callback callback) {
    onTick_ = std::move(callback);
    period_ = period;
    loop_ = loop;
    // Needs `loop_` and `period_`, so both are set before.
    resetCountLeft(firstCount);
    return CycleTimer::init(interval, true, nullptr);
}

int CountDownTimer::getCountLeft() const {
    return saturated(deadline_ - Clock::now());
}

void CountDownTimer::resetCountLeft(int count) {
    if (count <= 0) count = loop_ ? period_ : 0;
    deadline_ = Clock::now() + count;
    round_ = 0;
}

void CountDownTimer::updateTimer(float /*elapsed*/) {
    // Read before the callback, so time spent there cannot end the round in this tick.
    const std::time_t now = Clock::now();
    const bool hasRunOut = deadline_ <= now;
    if (onTick_) onTick_(this);
    if (!hasRunOut) return;

    ++round_;
    if (loop_) {
        // Counts from now, so missed periods are skipped: with deadline 100, period 10 and now
        // 135, one round ends and the next deadline is 145.
        deadline_ = now + period_;
    } else {
        stop();
    }
}

}  // namespace Quillmoor
