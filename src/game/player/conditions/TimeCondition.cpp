/*
 * Decides whether the present moment falls in configured opening times, and words those times for
 * the player. Clock texts become seconds of the day in a flat list, with starts at even places and
 * ends at odd ones; periods use the same layout with epoch seconds. The type read by initWithJson
 * fixes what the list holds, and the other methods choose how to read it by that type, so a new
 * type needs a look at each of them.
 */
#include "game/player/conditions/TimeCondition.h"

#include "core/services/TimeManager.h"
#include "core/utils/Text.h"
#include "engine/base/Clock.h"

namespace Quillmoor {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kSunday = 7;

std::vector<int> secondsOfDay(JsonView times) {
    std::vector<int> list;
    for (const std::string& text : times.texts()) {
        const std::size_t colon = text.find(':');
        // Relies on toInt stopping at the colon: "8:30" gives 8 hours and 30 minutes, stored as
        // 30600. A text without a colon is taken as full hours.
        const std::int64_t hours = Utils::String::toInt(text);
        const std::int64_t minutes = colon != std::string::npos ? Utils::String::toInt(text.substr(colon + 1)) : 0;
        const int seconds = saturated(hours * kSecondsPerHour + minutes * kSecondsPerMinute);
        // An odd size means the text being added closes a pair. Midnight as an end is then stored
        // as 86400, so "20:00" and "0:00" give 72000 and 86400 rather than a window running
        // backwards. As a start it stays 0.
        const bool endsPair = list.size() % 2 == 1;
        list.push_back(seconds == 0 && endsPair ? kSecondsPerDay : seconds);
    }
    return list;
}

// Both ends are inside. A last number without a partner is ignored, and an empty list never
// matches.
bool isInPeriod(const std::vector<int>& pairs, std::time_t time) {
    for (std::size_t end = 1; end < pairs.size(); end += 2) {
        if (pairs[end - 1] <= time && time <= pairs[end]) return true;
    }
    return false;
}

bool isInDailyWindow(const std::vector<int>& pairs, int time) {
    if (pairs.size() == 1) return time >= pairs[0];
    for (std::size_t end = 1; end < pairs.size(); end += 2) {
        // A window from 22:00 to 2:00 is stored as 79200 and 7200. It holds at 23:00 through the
        // first test and at 1:00 through the second; 2:00 itself is outside. Such a pair can't
        // match in isInPeriod, whose start must not exceed its end, so it needs this test.
        const bool passesMidnight = pairs[end] < pairs[end - 1];
        if (passesMidnight && (time >= pairs[end - 1] || time < pairs[end])) return true;
    }
    return isInPeriod(pairs, time);
}

std::string weekdayName(int day) {
    constexpr std::array kNames{"一", "二", "三", "四", "五", "六", "日"};
    return day >= 1 && day <= kSunday ? kNames[day - 1] : "";
}

std::string joined(const std::vector<int>& days, std::string (*nameOf)(int)) {
    std::string text;
    for (std::size_t index = 0; index < days.size(); ++index) text += (index > 0 ? "," : "") + nameOf(days[index]);
    return text;
}

std::string clockText(int seconds) {
    return formatText("%d:%d:00", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute);
}

std::string windowsText(const std::vector<int>& pairs) {
    std::string text = pairs.size() == 1 ? clockText(pairs[0]) : "";
    for (std::size_t end = 1; end < pairs.size(); end += 2)
        text += clockText(pairs[end - 1]) + "到" + clockText(pairs[end]);
    return text;
}

}  // namespace

bool TimeCondition::initWithJson(const Json::Value& value) {
    if (!BasicCondition::initWithJson(value) || JsonView{value}.size() <= 3)
        return refuse(value, "user condition format error. %s");
    const JsonView entry{value};
    // An unknown number is kept as it is; check then answers false and toString gives an empty
    // text.
    timeType_ = TimeType{entry[2].integer()};
    list_ = timeType_ == TimeType::TimesOfDay ? secondsOfDay(entry[3]) : entry[3].integers();
    weekdayWindows_ = secondsOfDay(entry[4]);
    return true;
}

bool TimeCondition::check() {
    const std::time_t now = TimeManager::getInstance()->now();
    const std::tm local = Clock::localTime(now);
    const int time = local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
    // The C library counts Sunday as 0, while the lists number it 7.
    const bool isListedWeekday = std::ranges::count(list_, local.tm_wday == 0 ? kSunday : local.tm_wday) > 0;
    switch (timeType_) {
        case TimeType::Weekdays: return isListedWeekday;
        case TimeType::DaysOfMonth: return std::ranges::count(list_, local.tm_mday) > 0;
        case TimeType::TimesOfDay: return isInDailyWindow(list_, time);
        case TimeType::Periods: return isInPeriod(list_, now);
        case TimeType::TimesOfWeekdays: return isListedWeekday && isInDailyWindow(weekdayWindows_, time);
        default: return false;
    }
}

std::vector<int> TimeCondition::getParams() const {
    // Depends on the numeric order of TimeType: the first four types have one list, and
    // TimesOfWeekdays, which needs two, gives an empty one.
    return timeType_ >= TimeType::Weekdays && timeType_ <= TimeType::Periods ? list_ : std::vector<int>{};
}

int TimeCondition::containsTime(int secondsOfDay) const {
    if (timeType_ != TimeType::TimesOfDay || list_.size() != 2) return -1;
    const int start = list_[0];
    const int end = list_[1];
    // A window through midnight holds as `check` reads it; a time outside it comes before the evening's start.
    if (end < start) return isInDailyWindow(list_, secondsOfDay) ? 0 : -1;
    if (secondsOfDay < start) return -1;
    return secondsOfDay <= end ? 0 : 1;
}

std::string TimeCondition::toString() const {
    switch (timeType_) {
        case TimeType::Weekdays: return "周" + joined(list_, weekdayName) + "开放";
        case TimeType::DaysOfMonth:
            return "每月" + joined(list_, [](int day) { return std::to_string(day); }) + "号开放";
        case TimeType::TimesOfDay: return "每天" + windowsText(list_) + "开放";
        default: return {};
    }
}

}  // namespace Quillmoor
