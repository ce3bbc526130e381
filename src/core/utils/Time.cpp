#include "core/utils/Time.h"

#include <array>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"

namespace Quillmoor::Utils::Time {
namespace {

constexpr std::time_t kMinute = 60;
constexpr std::time_t kHour = 3600;
constexpr std::time_t kDay = 86400;
// The last second that still reads in hours, and in days.
constexpr std::time_t kLastOfHours = kDay - 1;
constexpr std::time_t kLastOfDays = 5 * kDay - 1;

/// Month/day/year, two digits each.
std::string dateOf(std::time_t time) {
    const std::tm local = Tavin::Clock::localTime(time);
    std::array<char, 16> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%D", &local);
    return {text.data(), length};
}

}  // namespace

std::string getTimeInElapseStyle(std::time_t time) {
    if (time == 0) return {};
    const std::time_t elapsed = Tavin::Clock::now() - time;
    if (elapsed < kMinute) return Tavin::formatText("%ld秒前", static_cast<long>(elapsed));
    if (elapsed < kHour) return Tavin::formatText("%ld分钟前", static_cast<long>(elapsed / kMinute));
    if (elapsed <= kLastOfHours) return Tavin::formatText("%ld小时前", static_cast<long>(elapsed / kHour));
    if (elapsed <= kLastOfDays) return Tavin::formatText("%ld天前", static_cast<long>(elapsed / kDay));
    return dateOf(time);
}

}  // namespace Quillmoor::Utils::Time
