#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The kinds of place that the server puts on the map. There is no 5.
enum class POIModelType {
    None = 0,
    Pet = 1,
    Event = 2,
    Nest = 3,
    /// The travelling merchant.
    Mall = 4,
    Market = 6,
    Mission = 7,
    MissionDelivery = 8,
    PetTrain = 9,
    WorkPlace = 10,
    BossSoul = 11,
    /// A guild's treasure.
    Treasure = 12,
};

/// A place of interest from a scan reply: where it is, its type and name, and when it leaves the map.
/// Each kind of place is a subclass that reads the fields its panel needs; this alone is a place of no kind.
class BasicPOIModel : public Record<BasicPOIModel> {
public:
    /// False for anything but an object.
    bool initWithJson(const Json::Value& value) override;

    POIModelType modelType() const { return modelType_; }
    void set_modelType(POIModelType type) { modelType_ = type; }
    // Degrees. The map moves places that would overlap.
    double longitude() const { return longitude_; }
    void set_longitude(double longitude) { longitude_ = longitude; }
    double latitude() const { return latitude_; }
    void set_latitude(double latitude) { latitude_ = latitude; }
    /// The id of the place's `POITypeModel`.
    const std::string& poiType() const { return poiType_; }
    const std::string& poiName() const { return poiName_; }
    /// Server time, in seconds.
    double disappearTime() const { return disappearTime_; }
    /// The battle scene of the place's type; empty when the type has no row.
    const std::string& fightScene() const { return fightScene_; }

private:
    POIModelType modelType_ = POIModelType::None;
    double longitude_ = 0;
    double latitude_ = 0;
    std::string poiType_;
    std::string poiName_;
    double disappearTime_ = 0;
    std::string fightScene_;
};

}  // namespace Quillmoor
