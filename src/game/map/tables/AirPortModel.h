#pragma once

#include "core/records/BasicModel.h"
#include "engine/base/Geometry.h"

namespace Quillmoor {

/// A place that the player can fly to.
class AirPortModel : public Record<AirPortModel> {
public:
    static std::string getModelCacheFileName() { return "airport"; }

    bool initWithJson(const Json::Value& value) override;

    /// Latitude and longitude.
    Vec2 coordinate() const { return coordinate_; }
    const std::string& province() const { return province_; }
    const std::string& city() const { return city_; }

private:
    Vec2 coordinate_{0, 0};
    std::string province_;
    std::string city_;
};

}  // namespace Quillmoor
