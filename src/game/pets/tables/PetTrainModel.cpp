/*
 * Reads one stat training level: its number, its total experience and the stats held in the same
 * row.
 */
#include "game/pets/tables/PetTrainModel.h"

#include "game/pets/PropertyModel.h"

namespace Quillmoor {

bool PetTrainModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    level_ = row["level"].integer();
    property_ = PropertyModel::createWithJson(value);
    totalExp_ = row["totalexp"].integer();
    return true;
}

}  // namespace Quillmoor
