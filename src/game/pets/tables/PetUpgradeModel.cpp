/*
 * Reads the pet level table and answers how much experience a level takes.
 */
#include "game/pets/tables/PetUpgradeModel.h"

#include "core/tables/DataManager.h"

namespace Quillmoor {

int PetUpgradeModel::expOfLevel(int level, int fallback) {
    const PetUpgradeModel* row = findRow<PetUpgradeModel>(level);
    // A level past the table's end, for instance, yields the caller's fallback.
    return row ? row->exp() : fallback;
}

bool PetUpgradeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    level_ = row["level"].integer();
    exp_ = row["petexp"].integer();
    return true;
}

}  // namespace Quillmoor
