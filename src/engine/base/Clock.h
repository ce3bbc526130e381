#pragma once

#include <atomic>
#include <chrono>
#include <ctime>

namespace Tavin {

/// Where the time comes from. Any thread may ask.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Since the epoch.
    virtual std::chrono::microseconds wallTime() const = 0;
    /// Processor time that the process has used.
    virtual std::chrono::microseconds processorTime() const = 0;
    virtual void sleep(std::chrono::microseconds duration) = 0;
};

/// Time that passes only when it is told to, on both clocks alike. Sleeping moves it and returns at once.
class SteppedTime : public TimeSource {
public:
    explicit SteppedTime(std::chrono::microseconds wallTime) : start_(wallTime.count()) {}

    void advance(std::chrono::microseconds duration) { elapsed_ += duration.count(); }
    /// Sets the wall clock alone.
    void setWallTime(std::chrono::microseconds time) { start_ = time.count() - elapsed_; }

    std::chrono::microseconds wallTime() const override { return std::chrono::microseconds{start_ + elapsed_}; }
    std::chrono::microseconds processorTime() const override { return std::chrono::microseconds{elapsed_}; }
    void sleep(std::chrono::microseconds duration) override { advance(duration); }

private:
    std::atomic<std::chrono::microseconds::rep> start_;
    // No process has used no time, and callers take 0 for "never".
    std::atomic<std::chrono::microseconds::rep> elapsed_{1};
};

/// The only way to the time: the system's unless the host hands in another source.
namespace Clock {

/// The source is not owned; null goes back to the system's.
void setSource(TimeSource* source);

/// Whole seconds since the epoch.
std::time_t now();
std::chrono::microseconds wallTime();
std::chrono::microseconds processorTime();
void sleep(std::chrono::microseconds duration);

/// The calendar fields of a time in the device's time zone.
std::tm localTime(std::time_t time);

}  // namespace Clock

}  // namespace Tavin
