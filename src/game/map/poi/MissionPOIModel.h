#pragma once

#include "game/map/poi/BasicPOIModel.h"

namespace Quillmoor {

/// A mission's place on the map: where a mission is done or, for a mission with a receiver, where it is delivered.
/// Its id is the mission's.
class MissionPOIModel : public Record<MissionPOIModel, BasicPOIModel> {
public:
    /// What the server's "type" makes of a place.
    enum class Kind { Delivery = 1, Mission = 2 };

    /// False for a "type" other than 1 and 2.
    bool initWithJson(const Json::Value& value) override;

    const std::string& missionId() const { return missionId_; }
    /// Without single quotes.
    const std::string& targetPoiName() const { return targetPoiName_; }
    const std::string& targetPoiId() const { return targetPoiId_; }
    // Degrees.
    double targetLongitude() const { return targetLongitude_; }
    double targetLatitude() const { return targetLatitude_; }

private:
    std::string missionId_;
    std::string targetPoiName_;
    std::string targetPoiId_;
    double targetLongitude_ = 0;
    double targetLatitude_ = 0;
};

}  // namespace Quillmoor
