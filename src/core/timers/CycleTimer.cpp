/*
 * Runs a scheduled tick that goes through the virtual `updateTimer`, so a subclass can replace
 * what a tick does. The timer may own itself through `self_`, and `stop` ends both the schedule
 * and that ownership.
 */
#include "core/timers/CycleTimer.h"

#include "engine/base/Scheduler.h"

namespace Quillmoor {

CycleTimer* CycleTimer::create(double interval, bool retainSelf, Callback callback) {
    return makeIf<CycleTimer>([&](CycleTimer& timer) { return timer.init(interval, retainSelf, std::move(callback)); });
}

CycleTimer::~CycleTimer() {
    valid_ = false;
    // The scheduled function holds a bare `this`, so it must not outlive the timer.
    Scheduler::getInstance()->cancelAll(this);
}

bool CycleTimer::init(double interval, bool retainSelf, Callback callback) {
    callback_ = std::move(callback);
    valid_ = true;
    if (retainSelf) self_ = this;
    Scheduler::getInstance()->every(this, "updateTimer", interval, [this](float elapsed) {
        const Retained<CycleTimer> held{this};
        updateTimer(elapsed);
    });
    return true;
}

void CycleTimer::stop() {
    Scheduler::getInstance()->cancelAll(this);
    // Last, because dropping this reference may destroy the timer.
    self_.reset();
}

void CycleTimer::pause() {
    Scheduler::getInstance()->pause(this);
}

void CycleTimer::start() {
    Scheduler::getInstance()->resume(this);
}

void CycleTimer::updateTimer(float /*elapsed*/) {
    if (callback_ && valid_) callback_(this);
}

}  // namespace Quillmoor
