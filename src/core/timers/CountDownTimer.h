#pragma once

#include <ctime>

#include "core/timers/CycleTimer.h"

namespace Quillmoor {

/// Counts rounds of whole seconds on the wall clock, so that time in the background counts too.
///
/// It calls back on every tick, before it ends a round that has run out; at most one round ends in a tick.
/// It keeps itself alive: until its one round ends or, when it loops, until it is stopped.
class CountDownTimer : public CycleTimer {
public:
    using Callback = std::function<void(CountDownTimer* timer)>;

    /// Ticks every `interval`. The first round lasts `firstCount` seconds and each later one `period`.
    static CountDownTimer* create(double interval, int period, int firstCount, bool loop, Callback callback);
    /// The period is the interval's whole seconds.
    static CountDownTimer* create(double interval, int firstCount, bool loop, Callback callback);

    bool init(double interval, int period, int firstCount, bool loop, Callback callback);

    /// Seconds; 0 or less once the round has run out.
    int getCountLeft() const;
    /// Begins again at round 0. A count of 0 or less means the period when looping, and 0 otherwise.
    void resetCountLeft(int count);
    /// How many rounds have ended.
    int round() const { return round_; }

protected:
    void updateTimer(float elapsed) override;

private:
    Callback onTick_;
    int period_ = 0;
    bool loop_ = false;
    std::time_t deadline_ = 0;
    int round_ = 0;
};

}  // namespace Quillmoor
