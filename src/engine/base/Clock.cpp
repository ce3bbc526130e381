/*
 * Answers every question about time through one replaceable source, and falls back to the system's
 * clocks when none is set. The pointer to it is atomic, since any thread may ask.
 */
#include "engine/base/Clock.h"

#include <thread>

#include "engine/base/Singleton.h"

namespace Tavin::Clock {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;

class SystemTime : public TimeSource, public Singleton<SystemTime> {
public:
    microseconds wallTime() const override {
        return duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
    }
    microseconds processorTime() const override {
        return duration_cast<microseconds>(
            std::chrono::duration<std::clock_t, std::ratio<1, CLOCKS_PER_SEC>>{std::clock()});
    }
    void sleep(microseconds duration) override { std::this_thread::sleep_for(duration); }
};

std::atomic<TimeSource*> handedIn{nullptr};

TimeSource& source() {
    // Read once, so a change from another thread cannot fall between the check and the use. A
    // source must outlive the calls still running on it.
    TimeSource* source = handedIn;
    return source ? *source : *SystemTime::getInstance();
}

}  // namespace

void setSource(TimeSource* source) {
    handedIn = source;
}

std::time_t now() {
    // Drops the fraction: 1,999,999 microseconds are 1 second.
    return duration_cast<std::chrono::seconds>(wallTime()).count();
}

microseconds wallTime() {
    return source().wallTime();
}

microseconds processorTime() {
    return source().processorTime();
}

void sleep(microseconds duration) {
    source().sleep(duration);
}

std::tm localTime(std::time_t time) {
    std::tm fields{};
    // Fills the caller's own fields, where `localtime` would share one buffer between threads.
    localtime_r(&time, &fields);
    return fields;
}

}  // namespace Tavin::Clock
