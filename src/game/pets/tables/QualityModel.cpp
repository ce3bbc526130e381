/*
 * Reads one quality's typical stats; two sets share the row and are told apart by the key suffixes
 * "1" and "grow".
 */
#include "game/pets/tables/QualityModel.h"

#include "game/pets/PropertyModel.h"

namespace Quillmoor {

bool QualityModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    quality_ = row["quality"].integer();
    evolution_ = row["evolution"].integer();
    growth_ = row["growth"].integer();
    baseLevelProperty_ = PropertyModel::createWithKeySuffix(row, "1");
    growProperty_ = PropertyModel::createWithKeySuffix(row, "grow");
    return true;
}

}  // namespace Quillmoor
