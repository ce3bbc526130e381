/*
 * Reads star-up steps and finds the one a pet takes next from its stars and quality.
 */
#include "game/pets/tables/PetAdvanceModel.h"

#include "core/tables/DataManager.h"
#include "game/player/conditions/ConditionList.h"

namespace Quillmoor {

PetAdvanceModel* PetAdvanceModel::findStepFrom(int stair, int quality) {
    // Six ids per star count: stair 2 with quality 3 gives row 15.
    constexpr std::int64_t kQualities = 6;
    return findRow<PetAdvanceModel>(stair * kQualities + quality);
}

bool PetAdvanceModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    // Kept whole because clone() builds its copy from it.
    row_ = value;
    const JsonView row{value};
    star_ = row["star"].integer();
    quality_ = row["quality"].integer();
    growthFactor_ = row["addgrow"].real(1);
    conditionCost_ = ConditionList::createWithJson(row["cost"]);
    conditionPetCost_ = ConditionList::createWithJson(row["costpet"]);
    return true;
}

}  // namespace Quillmoor
