#pragma once

#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

enum class TimeType {
    /// Monday is 1.
    Weekdays = 1,
    DaysOfMonth = 2,
    /// Pairs of "hours:minutes"; a single one lasts until midnight.
    TimesOfDay = 3,
    /// Pairs of seconds since the epoch.
    Periods = 4,
    TimesOfWeekdays = 5,
};

/// Opening times, by the server's clock in the device's time zone.
class TimeCondition : public Record<TimeCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    TimeType timeType() const { return timeType_; }

    bool check() override;

    /// The days or seconds of a type that has one list.
    std::vector<int> getParams() const;
    /// Of a single daily window: 0 inside it and 1 after it. Otherwise -1.
    int containsTime(int secondsOfDay) const;
    int maxVal() const { return 0; }
    /// As the player reads it.
    std::string toString() const;

private:
    TimeType timeType_{};
    /// Days or seconds, by the type.
    std::vector<int> list_;
    /// The second list of `TimesOfWeekdays`.
    std::vector<int> weekdayWindows_;
};

}  // namespace Quillmoor
