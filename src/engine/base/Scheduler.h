#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"

namespace Tavin {

/// Calls functions as frame time passes, in the order in which they were scheduled.
///
/// A timer is named by a target, which is only an identity, and a key; scheduling a name again replaces its timer.
/// A timer fires at most once a frame, and never in the scheduler pass that made it. A callback may cancel any
/// timer or destroy its target. Nodes cancel their own timers when they are removed; other targets do it themselves.
class Scheduler : public Singleton<Scheduler> {
public:
    using Target = const void*;
    /// Takes the seconds since it last ran.
    using Callback = std::function<void(float elapsed)>;

    void everyFrame(Target target, std::string key, Callback callback);
    void every(Target target, std::string key, double interval, Callback callback);
    void every(Target target, std::string key, double interval, double firstDelay, Callback callback);
    void once(Target target, std::string key, double delay, std::function<void()> callback);

    void cancel(Target target, std::string_view key);
    void cancelAll(Target target);
    bool isScheduled(Target target, std::string_view key) const;

    /// Freezes the timers that the target has now; one scheduled later runs.
    void pause(Target target);
    void resume(Target target);

    void advance(float seconds);

private:
    struct Timer {
        Target target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0;
        double remaining = 0;
        bool repeats = true;
        double elapsed = 0;
        bool paused = false;
        bool cancelled = false;
    };

    void add(Timer timer);
    Timer* find(Target target, std::string_view key) const;
    void setPaused(Target target, bool paused);
    void advance(Timer& timer, float seconds);
    void dropCancelled();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<Target, std::vector<Timer*>> activeByTarget_;
};

}  // namespace Tavin
