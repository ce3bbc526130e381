#pragma once

#include <atomic>
#include <ctime>

#include "core/Engine.h"

namespace Quillmoor {

/// The game's clock, in seconds since the epoch. Replies set it on the main thread; any thread may read it.
class TimeManager : public Singleton<TimeManager> {
public:
    /// Notes how far the server's clock is from the device's.
    void sync(std::time_t serverSeconds);
    /// The server's time when the settings ask for it, and the device's otherwise.
    std::time_t now() const;

private:
    std::atomic<int> offset_ = 0;
    /// Setting "10119", as the main thread last read it.
    mutable std::atomic<bool> followsServer_ = false;
};

}  // namespace Quillmoor
