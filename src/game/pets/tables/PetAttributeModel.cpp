/*
 * Reads a talent with its buffs and three unlock stages.
 */
#include "game/pets/tables/PetAttributeModel.h"

#include "core/tables/DataManager.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/player/conditions/ConditionList.h"

namespace Quillmoor {

bool PetAttributeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    petId_ = row["petid"].decimal();
    icon_ = row["icon"].text();
    des_ = row["des"].text();
    quality_ = row["quality"].integer();
    buffs_ = findRows<BuffFightModel>(row["buff"].integers());
    for (std::size_t index = 0; index < stages_.size(); ++index) {
        // Keys count from 1, so index 0 reads "lock1" and "way1".
        const std::string number = std::to_string(index + 1);
        // Assigning a whole Stage also puts isUnlocked back to false, so reading the row again
        // drops marked progress.
        stages_[index] = {ConditionList::createWithJson(row["lock" + number]), row["way" + number].text()};
    }
    return true;
}

}  // namespace Quillmoor
