/*
 * Reads a place type in two separate shapes, one with its ratio, the other with its battle scene
 * and search distance.
 */
#include "game/map/tables/POIModel.h"

namespace Quillmoor {

bool POIModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    ratio_ = JsonView{value}["ratio"].integer();
    return true;
}

bool POITypeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    scene_ = row["scene"].text();
    // A row without a distance gets 30.
    searchdistance_ = row["searchdistance"].integer(30);
    return true;
}

}  // namespace Quillmoor
