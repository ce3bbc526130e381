/*
 * Tells whether a coffee break can be taken now, by testing each time window of one settings row
 * against the hour of the last break and against its own check.
 */
#include "game/player/UserModel.h"

#include "core/tables/SettingModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/TimeCondition.h"

namespace Quillmoor {

namespace {

constexpr SettingId kCoffeeBreaks{10041};
constexpr std::int64_t kSecondsPerHour = 3600;

}  // namespace

bool UserModel::canDrinkCoffee() const {
    const SettingModel* setting = SettingModel::find(kCoffeeBreaks);
    const ConditionList* breaks = setting ? setting->getConditionList() : nullptr;
    if (!breaks) return false;
    // Hour 12 becomes second 43200. The constant is 64 bits wide, so the product cannot overflow
    // before it is narrowed.
    const int lastBreak = saturated(coffeeTime_ * kSecondsPerHour);
    for (BasicCondition* condition : breaks->conditions()) {
        auto* window = dynamic_cast<TimeCondition*>(condition);
        // Conditions of other kinds are skipped. A result of -1 means that the last break was
        // outside this window.
        if (window && window->containsTime(lastBreak) == -1 && window->check()) return true;
    }
    return false;
}

}  // namespace Quillmoor
