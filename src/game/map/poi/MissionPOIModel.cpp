/*
 * Reads a mission's place, choosing between doing and delivering by the server's "type", then
 * takes the target from the reply.
 */
#include "game/map/poi/MissionPOIModel.h"

#include <algorithm>

#include "game/map/missions/LBSMissionManager.h"

namespace Quillmoor {

bool MissionPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    const JsonView place{value};
    MissionTarget target;
    switch (Kind{place["type"].integer()}) {
        case Kind::Delivery:
            set_modelType(POIModelType::MissionDelivery);
            // Sets a fallback name from the player's own mission. It has to precede the read of
            // "taskpoi", which replaces it when the reply brings a name.
            if (const LBSMissionModel* mission = LBSMissionManager::getInstance()->getMission(id()))
                target.placeName = mission->targetPoiName();
            break;
        case Kind::Mission: set_modelType(POIModelType::Mission); break;
        // Reached after the base fields are filled, so a false result leaves the object partly
        // read.
        default: return false;
    }
    missionId_ = id();
    target.read(place["taskpoi"]);
    targetPoiId_ = target.placeId;
    targetPoiName_ = target.placeName;
    // As from every place name, single quotes are dropped.
    std::erase(targetPoiName_, '\'');
    targetLongitude_ = target.longitude;
    targetLatitude_ = target.latitude;
    return true;
}

}  // namespace Quillmoor
