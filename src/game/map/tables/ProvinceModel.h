#pragma once

#include "core/containers/ObjectVector.h"
#include "game/map/tables/CityModel.h"

namespace Quillmoor {

class RaceModel;

/// A province of the campaign, and how it is drawn.
class ProvinceModel : public Record<ProvinceModel> {
public:
    static std::string getModelCacheFileName() { return "provinces"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& largeImage() const { return largeImage_; }
    const std::string& highlightImage() const { return highlightImage_; }
    Vec2 highlightImageOffset() const { return highlightImageOffset_; }
    Vec2 capitalPosition() const { return capitalPosition_; }
    const std::string& cloudImage() const { return cloudImage_; }
    Vec2 cloudImageOffset() const { return cloudImageOffset_; }
    int angle() const { return angle_; }
    const std::string& description() const { return description_; }
    /// The species that lives only here; may be null.
    RaceModel* uniquePet() const { return uniquePet_; }
    ObjectVector* evolutionPets() const { return evolutionPets_; }
    Vec2 boxPosition() const { return boxPosition_; }
    /// May be null.
    CityModel* capital() const { return capital_; }
    const std::string& capitalName() const { return capitalName_; }
    /// As the map service spells it.
    const std::string& amapName() const { return amapName_; }

    ObjectVector* cities();
    CityModel* firstCity() { return cities()->at<CityModel>(firstCityId_); }
    /// Not kept: neighbours that held each other would outlive their table.
    ObjectVector* neighbours() const;

private:
    Retained<ObjectVector> cities_;
    std::string firstCityId_;
    std::vector<std::string> neighbourIds_;

    std::string largeImage_;
    std::string highlightImage_;
    Vec2 highlightImageOffset_{0, 0};
    Vec2 capitalPosition_{0, 0};
    std::string cloudImage_;
    Vec2 cloudImageOffset_{0, 0};
    int angle_ = 0;
    std::string description_;
    Retained<RaceModel> uniquePet_;
    Retained<ObjectVector> evolutionPets_;
    Vec2 boxPosition_{0, 0};
    Retained<CityModel> capital_;
    std::string capitalName_;
    std::string amapName_;
};

}  // namespace Quillmoor
