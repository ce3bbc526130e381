#include "engine/base/Scheduler.h"

#include <algorithm>
#include <utility>

namespace Tavin {
namespace {

// Frame times are floats: without some slack, six frames of 1/60 s could fall just short of 0.1 s.
constexpr double kSlack = 1e-5;

}  // namespace

void Scheduler::everyFrame(Target target, std::string key, Callback callback) {
    every(target, std::move(key), 0, std::move(callback));
}

void Scheduler::every(Target target, std::string key, double interval, Callback callback) {
    every(target, std::move(key), interval, interval, std::move(callback));
}

void Scheduler::every(Target target, std::string key, double interval, double firstDelay, Callback callback) {
    add({target, std::move(key), std::move(callback), interval, firstDelay});
}

void Scheduler::once(Target target, std::string key, double delay, std::function<void()> callback) {
    if (!callback) return;
    add({.target = target,
         .key = std::move(key),
         .callback = [callback = std::move(callback)](float) { callback(); },
         .remaining = delay,
         .repeats = false});
}

void Scheduler::add(Timer timer) {
    if (!timer.callback) return;
    cancel(timer.target, timer.key);
    Timer* added = timers_.emplace_back(std::make_unique<Timer>(std::move(timer))).get();
    activeByTarget_[added->target].push_back(added);
}

Scheduler::Timer* Scheduler::find(Target target, std::string_view key) const {
    const auto active = activeByTarget_.find(target);
    if (active == activeByTarget_.end()) return nullptr;
    const auto timer = std::ranges::find(active->second, key, &Timer::key);
    return timer == active->second.end() ? nullptr : *timer;
}

void Scheduler::cancel(Target target, std::string_view key) {
    Timer* timer = find(target, key);
    if (!timer) return;
    timer->cancelled = true;
    auto& active = activeByTarget_[target];
    std::erase(active, timer);
    if (active.empty()) activeByTarget_.erase(target);
}

void Scheduler::cancelAll(Target target) {
    const auto active = activeByTarget_.extract(target);
    if (!active) return;
    for (Timer* timer : active.mapped()) timer->cancelled = true;
}

bool Scheduler::isScheduled(Target target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::pause(Target target) {
    setPaused(target, true);
}

void Scheduler::resume(Target target) {
    setPaused(target, false);
}

void Scheduler::setPaused(Target target, bool paused) {
    const auto active = activeByTarget_.find(target);
    if (active == activeByTarget_.end()) return;
    for (Timer* timer : active->second) timer->paused = paused;
}

void Scheduler::advance(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may schedule others, which grows the list.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) advance(*timers_[i], seconds);
    dropCancelled();
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (timer.cancelled || timer.paused) return;
    timer.elapsed += seconds;
    timer.remaining -= seconds;
    if (timer.remaining > kSlack) return;

    // Keep the beat across ordinary frames, but do not catch up on the beats that a long frame missed.
    timer.remaining += timer.interval;
    if (timer.remaining <= 0) timer.remaining = timer.interval;
    if (!timer.repeats) cancel(timer.target, timer.key);
    timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
}

void Scheduler::dropCancelled() {
    // The callbacks die last, with the list in order again: what they hold may use the scheduler as it goes.
    std::vector<std::unique_ptr<Timer>> dropped;
    for (auto& timer : timers_) {
        if (timer->cancelled) dropped.push_back(std::move(timer));
    }
    if (!dropped.empty()) std::erase(timers_, nullptr);
}

}  // namespace Tavin
