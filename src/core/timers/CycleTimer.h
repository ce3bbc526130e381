#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// Calls a function at a fixed interval of frame time, until it is stopped or dies.
class CycleTimer : public Object {
public:
    using Callback = std::function<void(CycleTimer* timer)>;

    /// With `retainSelf` the timer lives without an owner until it is stopped.
    static CycleTimer* create(double interval, bool retainSelf, Callback callback);
    static CycleTimer* create(double interval, Callback callback) {
        return create(interval, true, std::move(callback));
    }

    ~CycleTimer() override;

    bool init(double interval, bool retainSelf, Callback callback);
    bool isValid() const { return valid_; }

    /// For good. The callback may call it.
    void stop();
    void pause();
    /// Goes on from where `pause` left the interval.
    void start();

protected:
    /// One tick, through which the timer is kept alive.
    virtual void updateTimer(float elapsed);

private:
    Callback callback_;
    Retained<CycleTimer> self_;
    bool valid_ = false;
};

}  // namespace Quillmoor
