/*
 * Reads an element's name, which the table keeps under "department", and resolves its badge name
 * to a resource path.
 */
#include "game/pets/tables/FactionModel.h"

#include "core/tables/Resources.h"

namespace Quillmoor {

bool FactionModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    set_name(row["department"].text());
    icon_ = findResource(ResourceKind::FactionIcon, row["icon"].text());
    return true;
}

}  // namespace Quillmoor
