/*
 * Supplies the words for a stamp from the place types' table and the map's current location. The
 * fallback for a place type covers only a missing row, the one for a province an empty name.
 */
#include "game/map/tables/Speciality.h"

#include "core/tables/DataManager.h"
#include "game/map/MapManager.h"
#include "game/map/tables/POIModel.h"

namespace Quillmoor {

std::string SpecialityNames::placeType(const std::string& poiTypeId) {
    const POITypeModel* type = findRow<POITypeModel>(poiTypeId);
    return type ? type->name() : "POI";
}

std::string SpecialityNames::province() {
    std::string name = MapManager::getInstance()->location().provinceName;
    return name.empty() ? "本地" : name;
}

}  // namespace Quillmoor
