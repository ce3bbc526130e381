/*
 * Reads a role of a work place and presents its reward. One reward at most is kept from the row,
 * and the name, number and icon are all drawn from it, each with a neutral answer when there is
 * none.
 */
#include "game/map/places/WorkRoleModel.h"

#include "engine/scene/Node.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

constexpr float kRewardScale = 0.6F;

}  // namespace

bool WorkRoleModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    set_name(row["nameposition"].text());
    maxNumber_ = row["numposition"].integer();
    minLevel_ = row["level"][0].integer(1);
    maxLevel_ = row["level"][1].integer(1);
    platformImage_ = row["platform"].text("1.png");
    const RewardList* rewards = RewardList::createWithJson(row["rewardposition"]);
    // Takes the first reward and ignores later ones; no list and an empty list both end as null.
    reward_ = rewards && !rewards->rewards().empty() ? rewards->rewards().front().get() : nullptr;
    return true;
}

std::string WorkRoleModel::rewardName() const {
    return reward_ ? reward_->chineseName() : std::string{};
}

int WorkRoleModel::rewardNumber() const {
    return reward_ ? reward_->count() : 0;
}

Node* WorkRoleModel::rewardNode() const {
    // An empty node spares callers a null check.
    if (!reward_) return Node::create();
    Node* icon = reward_->getIconNode(RewardIconType::Bare);
    icon->setScale(kRewardScale);
    return icon;
}

}  // namespace Quillmoor
