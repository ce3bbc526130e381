/*
 * Reads the table rows for deeds between friends and for bunches of flowers, keeping just the
 * first cost and the first reward of a bunch.
 */
#include "game/social/friends/FriendTables.h"

#include "core/tables/Resources.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool FriendEventModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    set_name(row["event"].text());
    limit_ = row["limit"].integer();
    icon_ = findResource(ResourceKind::OtherPicture, formatText("other/friends/event/icon/%s.png", row["icon"].text()));
    bubbleIcon_ = row["bubble"].text();
    pic_ = row["pic"].text();
    return true;
}

bool SendFlowerModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    flower_ = row["flowers"].integer();

    const ConditionList* costs = ConditionList::createWithJson(row["cost"]);
    // A missing list and an empty one both end in a null condition, for which `icon` makes no
    // node.
    costCondition_ = costs && !costs->conditions().empty() ? costs->conditions().front() : nullptr;
    cost_ = ConditionList::firstCount(costs);

    const auto& rewards = RewardList::createWithJson(row["reword"])->rewards();
    reward_ = rewards.empty() ? nullptr : rewards.front();
    // Energy is the count of the first reward, whatever its kind; a row without rewards gives 0.
    energy_ = reward_ ? reward_->count() : 0;
    return true;
}

Node* SendFlowerModel::icon() const {
    return costCondition_ ? costCondition_->getSmallIconNode() : nullptr;
}

}  // namespace Quillmoor
