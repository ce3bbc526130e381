#pragma once

#include "core/records/BasicModel.h"
#include "engine/base/Geometry.h"

namespace Quillmoor {

class RewardList;

/// A city of the campaign.
class CityModel : public Record<CityModel> {
public:
    static std::string getModelCacheFileName() { return "city"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& provinceId() const { return provinceId_; }
    /// Empty for the last.
    const std::string& nextCityId() const { return nextCityId_; }
    const std::string& icon() const { return icon_; }
    const std::string& description() const { return description_; }
    /// On the province's picture.
    Vec2 position() const { return position_; }
    /// Latitude and longitude.
    Vec2 coordinate() const { return coordinate_; }
    RewardList* rewards() const { return rewards_; }
    const std::string& fightScene() const { return fightScene_; }
    /// The stories around its battle; each may be empty.
    const std::string& preStory() const { return preStory_; }
    const std::string& postStory() const { return postStory_; }

private:
    std::string provinceId_;
    std::string nextCityId_;
    std::string icon_;
    std::string description_;
    Vec2 position_{0, 0};
    Vec2 coordinate_{0, 0};
    Retained<RewardList> rewards_;
    std::string fightScene_;
    std::string preStory_;
    std::string postStory_;
};

}  // namespace Quillmoor
