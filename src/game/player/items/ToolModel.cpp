/*
 * Reads a tool's table row on top of the shared item fields, including the rewards for using it.
 * The experience figure is derived once from those rewards while loading, so later reads need no
 * search.
 */
#include "game/player/items/ToolModel.h"

#include "core/tables/Resources.h"
#include "game/Tiles.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/ResourceRewards.h"
#include "game/player/rewards/RewardList.h"
#include "game/player/user/Reputation.h"

namespace Quillmoor {
namespace {

// Only the first reward counts: pet or skill experience gives its amount, while an empty list or
// another kind gives 0.
int experienceOf(const RewardList& list) {
    if (list.rewards().empty()) return 0;
    const BaseReward& first = *list.rewards().front();
    const int detail = first.detailRewardType();
    const bool isExperience = detail == detailTypeOfResource(Reputation::kPetExperience) ||
                              detail == detailTypeOfResource(Reputation::kSkillExperience);
    return isExperience ? first.count() : 0;
}

}  // namespace

bool ToolModel::initWithJson(const Json::Value& value) {
    ItemBase::initWithJson(value);
    // Must follow the base call, which stores the table's raw icon name; this replaces it with the
    // found resource.
    setIcon(findResource(ResourceKind::ToolIcon, icon()));
    const JsonView row{value};
    money_ = row["money"].integer();
    useAtOnce_ = row["useatones"].integer();
    isMissionItem_ = row["mission"].integer() == 1;
    rewardList_ = RewardList::createWithJson(row["reward"]);
    jumpFunction_ = ConditionList::createWithJson(row["function"]);
    exp_ = experienceOf(*rewardList_);
    return true;
}

Node* ToolModel::getIconNode(int type) {
    return Tiles::get().item(WuPinTuBiaoType{type}, this, std::nullopt);
}

}  // namespace Quillmoor
