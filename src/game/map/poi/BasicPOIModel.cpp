/*
 * Reads the fields shared by all places on the map. Subclasses call this first, then set their own
 * kind and read the rest.
 */
#include "game/map/poi/BasicPOIModel.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "game/map/tables/POIModel.h"

namespace Quillmoor {
namespace {

/// The type a place has when the server names none.
constexpr int kUnknownType = 99;

}  // namespace

bool BasicPOIModel::initWithJson(const Json::Value& value) {
    const JsonView place{value};
    if (!place.isObject()) return false;
    BasicModel::initWithJson(value);
    modelType_ = POIModelType::None;
    latitude_ = place["lat"].real();
    longitude_ = place["lng"].real();
    poiType_ = place["poi"].decimal(kUnknownType);
    poiName_ = place["poiname"].text();
    // Removes every single quote, so "Joe's" becomes "Joes".
    std::erase(poiName_, '\'');
    disappearTime_ = place["time"].real();
    const POITypeModel* type = findRow<POITypeModel>(poiType_);
    // A type without a row leaves the scene empty instead of failing the read.
    fightScene_ = type ? type->scene() : "";
    return true;
}

}  // namespace Quillmoor
