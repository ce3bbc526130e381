/*
 * Reads a random event in two separate shapes: one keeps the text and the resolved path of its
 * picture, the other the text with the place type, rate and rewards. Both take the text from
 * "des".
 */
#include "game/map/tables/EventDataModel.h"

#include "core/tables/Resources.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool EventDataModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    description_ = row["des"].text();
    petHeadImage_ = findResource(ResourceKind::EventPicture, row["pic"].text());
    return true;
}

bool RandomEventModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    poi_ = row["poi"].integer();
    description_ = row["des"].text();
    rate_ = row["rate"].integer();
    rewardList_ = RewardList::createWithJson(row["reward"]);
    return true;
}

}  // namespace Quillmoor
