/*
 * Reads one level's reward values into an array indexed by resource id and answers lookups by that
 * id. The column for each resource is named by its row in the reputation table, so that table must
 * be available when a row is read.
 */
#include "game/player/user/LevelRewardSettingModel.h"

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/player/user/ReputationModel.h"

namespace Quillmoor {

bool LevelRewardSettingModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // Makes the level the key, so that a lookup by the player's level finds this row.
    set_id(row["level"].id());
    level_ = row["level"].integer();
    // Slot 0 is no resource and stays 0; an id without a reputation row gets 0 as well.
    for (std::size_t id = 1; id < amounts_.size(); ++id) {
        const auto* resource = findRow<ReputationModel>(id);
        amounts_[id] = resource ? row[resource->field()].integer() : 0;
    }
    return true;
}

int LevelRewardSettingModel::getLevelRewardByReputationId(int id) const {
    return id >= 1 && id < std::ssize(amounts_) ? amounts_[static_cast<std::size_t>(id)] : 0;
}

int LevelRewardSettingModel::getLevelRewardByReputationId(const std::string& id) const {
    return getLevelRewardByReputationId(Utils::String::toInt(id));
}

}  // namespace Quillmoor
