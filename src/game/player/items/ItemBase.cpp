/*
 * Fills the fields that item templates share from a table row, after BasicModel has read its own
 * part.
 */
#include "game/player/items/ItemBase.h"

namespace Quillmoor {

bool ItemBase::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    chineseName_ = row["chinesename"].text();
    quality_ = row["quality"].integer();
    icon_ = row["icon"].text();
    description_ = row["des"].text();
    return true;
}

}  // namespace Quillmoor
