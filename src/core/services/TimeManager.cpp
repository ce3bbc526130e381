#include "core/services/TimeManager.h"

#include "core/tables/SettingModel.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"

namespace Quillmoor {
namespace {

constexpr SettingId kFollowServerClock{10119};

}  // namespace

void TimeManager::sync(std::time_t serverSeconds) {
    offset_ = truncated(std::difftime(serverSeconds, Clock::now()));
}

std::time_t TimeManager::now() const {
    // The tables belong to the main thread: another thread follows the setting as the main thread last read it.
    if (MainThread::isCurrent()) followsServer_ = SettingModel::paramsOf(kFollowServerClock)[0].integer() != 0;
    return Clock::now() + (followsServer_ ? offset_.load() : 0);
}

}  // namespace Quillmoor
