/*
 * Reads one level row. The id is set from the level column after the base class has read the row,
 * so the column's value stands.
 */
#include "game/player/user/UserUpgradeModel.h"

#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool UserUpgradeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    set_id(row["level"].decimal());
    exp_ = row["roleup"].integer();
    rewards_ = RewardList::createWithJson(row["reward"]);
    returnHome_ = row["backhome"].integer();
    return true;
}

}  // namespace Quillmoor
