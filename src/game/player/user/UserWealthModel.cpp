/*
 * Keeps the player's resources as counts in an array indexed by resource id, so an id needs both a
 * ReputationModel row and a slot from 0 to 99. The table drives the reading: each row names the
 * JSON field that fills its slot, so the rows must be loaded before the user's data.
 */
#include "game/player/user/UserWealthModel.h"

#include <algorithm>

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/player/user/ReputationModel.h"

namespace Quillmoor {

namespace {

/// A time-limited activity may be counting the diamonds that are spent.
constexpr const char* kCountSpentDiamonds =
    "require('gui.ui.activeTimeLimit.ActiveTimeData'); "
    "if(qm.active.XiaoHaoZuanShi) then qm.active.XiaoHaoZuanShi(...) end";

const ReputationModel* findResourceRow(int id) {
    const auto* row = findRow<ReputationModel>(id);
    if (!row) logLine("Invalid reputation ID: %d", id);
    return row;
}

}  // namespace

bool UserWealthModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView user{value};
    for (const ReputationModel* row : DataManager::getInstance()->getAll<ReputationModel>()) {
        const int id = Utils::String::toInt(row->id());
        if (hasSlot(id)) amounts_[static_cast<std::size_t>(id)] = user[row->field()].integer();
    }
    return true;
}

int UserWealthModel::getReputation(int id) const {
    return findResourceRow(id) && hasSlot(id) ? amounts_[static_cast<std::size_t>(id)] : 0;
}

int UserWealthModel::addReputation(int id, int amount) {
    const ReputationModel* row = findResourceRow(id);
    if (!row || !hasSlot(id)) return 0;
    if (amount > 0) {
        logLine("声望 [%s] 增加 %d", row->name(), amount);
    } else {
        // Negated in 64 bits, because the lowest int has no positive counterpart in 32.
        const int spent = saturated(-std::int64_t{amount});
        logLine("声望 [%s] 减少 %d", row->name(), spent);
        // Runs before the count below changes, so a script that asks for the diamonds here still
        // sees the old number.
        if (id == Reputation::kDiamonds) LuaManager::getInstance()->engine()->run(kCountSpentDiamonds, {spent});
    }
    int& held = amounts_[static_cast<std::size_t>(id)];
    // With 30 held and an amount of -50 the sum is -20, which is stored as 0.
    held = std::max(0, saturated(std::int64_t{held} + amount));
    return held;
}

}  // namespace Quillmoor
