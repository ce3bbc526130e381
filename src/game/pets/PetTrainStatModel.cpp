/*
 * Fills a training record from a JSON array by position and always reports success.
 */
#include "game/pets/PetTrainStatModel.h"

namespace Quillmoor {

bool PetTrainStatModel::initWithJson(const Json::Value& value) {
    const JsonView numbers{value};
    level_ = numbers[0].integer();
    exp_ = numbers[1].integer();
    value_ = numbers[2].integer();
    return true;
}

}  // namespace Quillmoor
