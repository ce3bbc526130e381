#include "core/services/TimeManager.h"

#include "core/tables/SettingModel.h"
#include "engine/base/Clock.h"

namespace Quillmoor {
namespace {

constexpr SettingId kFollowServerClock{10119};

}  // namespace

void TimeManager::sync(std::time_t serverSeconds) {
    offset_ = truncated(std::difftime(serverSeconds, Clock::now()));
}

std::time_t TimeManager::now() const {
    const bool followsServer = SettingModel::paramsOf(kFollowServerClock)[0].integer() != 0;
    return Clock::now() + (followsServer ? offset_.load() : 0);
}

}  // namespace Quillmoor
