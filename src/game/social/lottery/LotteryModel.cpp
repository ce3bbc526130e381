/*
 * Reads the kinds of draw from their table and lays the player's counters over the cached rows.
 * The rows are shared state: `readDrawState` writes into them, and `canFree` judges by what was
 * written last. Until a next free time is set it is 0, and the kind does not count as free.
 */
#include "game/social/lottery/LotteryModel.h"

#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemModel.h"

namespace Quillmoor {
namespace {

/// One item each; an id that makes no item is left out.
ObjectVector* featuredItems(JsonView ids) {
    ObjectVector* items = ObjectVector::create();
    for (const JsonView id : ids) {
        if (ItemModel* item = ItemModel::createWithParams(id.decimal(), 1)) items->push(item);
    }
    return items;
}

}  // namespace

bool DrawKind::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    cost_ = ConditionList::createWithJson(row["cost"]);
    opentimes_ = row["opentimes"].integer();
    interval_ = row["interval"].integer();
    return true;
}

bool LotteryModel::initWithJson(const Json::Value& value) {
    DrawKind::initWithJson(value);
    const JsonView row{value};
    pid_ = row["pid"].integer();
    freetimes_ = row["freetimes"].integer();
    const bool featured = pid_ == kFeaturedFamily;
    // Other families get empty lists rather than null ones.
    dailyHots_ = featured ? featuredItems(row["dailyhot"]) : ObjectVector::create();
    weeklyHots_ = featured ? featuredItems(row["weeklyhot"]) : ObjectVector::create();
    return true;
}

void LotteryModel::readDrawState(JsonView data) {
    // A kind that the reply leaves out would otherwise keep its old count.
    for (LotteryModel* kind : DataManager::getInstance()->getAll<LotteryModel>()) kind->set_todayNum(0);
    for (const auto& [id, count] : data["login"]["draw"].members()) {
        if (LotteryModel* kind = findRow<LotteryModel>(id)) kind->set_todayNum(count.integer());
    }
    // These counters are not reset first: a kind absent here keeps its earlier values.
    for (const auto& [id, state] : data["draw"].members()) {
        LotteryModel* kind = findRow<LotteryModel>(id);
        if (!kind) continue;
        kind->set_nextFreeTime(state["cd"].integer());
        kind->set_totalNum(state["totalNum"].integer());
        kind->set_danChouNum(state["num"].integer());
        kind->set_isFirst(state["first"].integer());
    }
}

bool LotteryModel::canFree() const {
    // With 2 free draws a day, the daily family passes at 1 draw today and fails at 2; other
    // families ignore the count. An `opentimes` of 0 passes like a single draw.
    return opentimes() <= 1 && nextFreeTime() > 0 && (pid_ != kDailyFreeFamily || todayNum_ < freetimes_);
}

}  // namespace Quillmoor
