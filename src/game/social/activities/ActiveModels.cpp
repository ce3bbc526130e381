/*
 * Reads the rows for daily activities, point gifts and events of limited time. An activity works
 * out its own points from the times it was done, while a gift asks ActiveManager for the player's
 * total, so its answer changes without the gift being touched.
 */
#include "game/social/activities/ActiveModels.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ToolModel.h"
#include "game/player/rewards/ItemReward.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/activities/ActiveManager.h"

namespace Quillmoor {
namespace {

constexpr int kGoesToMap = 1;

// Looks at the first reward alone. Null when there is none, when it is not an item, or when the
// tool table lacks its id.
ToolModel* toolOf(const RewardList* rewards) {
    if (rewards->rewards().empty()) return nullptr;
    const auto* item = dynamic_cast<const ItemReward*>(rewards->rewards().front().get());
    return item ? findRow<ToolModel>(item->itemId()) : nullptr;
}

}  // namespace

bool ActiveModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    maxNumber_ = row["number"].integer();
    baseActivePoint_ = row["activepoint"].integer();
    openLevel_ = row["openlevel"].integer();
    jumpFunction_ = ConditionList::createWithJson(row["function"]);
    isJumpToMap_ = row["gotomap"].integer() == kGoesToMap;
    return true;
}

void ActiveModel::setFinishedNumber(int times) {
    finishedNumber_ = times;
    // Times beyond the maximum earn nothing. With a maximum of 5 and 10 points each, 3 times give
    // 30 and 7 times give 50. The product is made in 64 bits so that it cannot overflow.
    currentActivePoint_ = saturated(std::int64_t{std::min(times, maxNumber_)} * baseActivePoint_);
    // Set here and not taken back by a lower figure; a fresh row starts the next day.
    if (times >= maxNumber_) isFinished_ = true;
}

bool ActiveGiftModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    activePointNeed_ = row["activescore"].integer();
    rewardList_ = RewardList::createWithJson(row["reward"]);
    // Needs the reward list from the line above.
    tool_ = toolOf(rewardList_);
    return true;
}

bool ActiveGiftModel::canRecieve() const {
    // Exactly the needed points are enough: a gift for 60 opens at 60, until it is marked as
    // received.
    return ActiveManager::getInstance()->activePoint() >= activePointNeed_ && !recieved_;
}

bool ActiveTimeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    activeName_ = row["use"].text();
    bannerpic_ = row["bannerpic"].text();
    sort_ = row["sort"].integer();
    inform_ = row["inform"].text();
    activeTimeStr_ = row["activetime"].text();
    time_ = ConditionList::createWithJson(row["time"]);
    showTime_ = ConditionList::createWithJson(row["showtime"]);
    return true;
}

}  // namespace Quillmoor
