/*
 * Replaces the city fields of the stored physical or virtual position while holding the position
 * lock.
 */
#include "game/map/MapManager.h"

namespace Quillmoor {
namespace {

// Copies field by field because latitude and longitude must stay: a whole-struct assignment would
// also overwrite the coordinates.
void copyCity(MapManager::Location& into, const MapManager::Location& city) {
    into.address = city.address;
    into.cityName = city.cityName;
    into.provinceName = city.provinceName;
    into.directGovernedCity = city.directGovernedCity;
    into.secondaryFlag = city.secondaryFlag;
}

}  // namespace

void MapManager::updatePhysicalCity(const Location& city) {
    const std::scoped_lock lock{positionLock_};
    copyCity(physicalPos_, city);
}

void MapManager::updateVirtualCity(const Location& city) {
    const std::scoped_lock lock{positionLock_};
    copyCity(virtualPos_, city);
}

}  // namespace Quillmoor
