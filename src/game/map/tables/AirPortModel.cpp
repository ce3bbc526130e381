/*
 * Fills an airport from its table row, with latitude before longitude in the coordinate and the
 * display name taken from "airport".
 */
#include "game/map/tables/AirPortModel.h"

namespace Quillmoor {

bool AirPortModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    coordinate_ = {row["lat"].real(), row["lng"].real()};
    province_ = row["province"].text();
    city_ = row["city"].text();
    set_name(row["airport"].text());
    return true;
}

}  // namespace Quillmoor
