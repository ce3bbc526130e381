/*
 * Reads one buff's numbers from a JSON row, and splits its id into family and level.
 */
#include "game/battle/tables/BuffFightModel.h"

#include "game/LevelledId.h"

namespace Quillmoor {

bool BuffFightModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    pid_ = baseIdOf(id());
    level_ = levelOf(id());
    type_ = BuffType{row["type"].integer()};
    propertyField_ = row["xpro"].integer();
    a_ = row["apro"].real();
    b_ = row["bpro"].real();
    minHp_ = row["cpro"][0].integer();
    // Without `cpro` the window is 0 to 100, so hp sets no limit.
    maxHp_ = row["cpro"][1].integer(row.has("cpro") ? 0 : 100);
    return true;
}

}  // namespace Quillmoor
