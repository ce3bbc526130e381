#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// A kind of nest: how it looks on the map and the faction of its pets. Its name is its description.
class NestPOIDataModel : public Record<NestPOIDataModel> {
public:
    static std::string getModelCacheFileName() { return "nest"; }

    bool initWithJson(const Json::Value& value) override;

    /// As the table writes it; the pictures take it as 1 to 6.
    int quality() const { return quality_; }
    // Paths.
    const std::string& mapIcon() const { return mapIcon_; }
    const std::string& itemIcon() const { return itemIcon_; }
    const std::string& qualityIcon() const { return qualityIcon_; }
    int faction() const { return faction_; }

private:
    int quality_ = 0;
    std::string mapIcon_;
    std::string itemIcon_;
    std::string qualityIcon_;
    int faction_ = 0;
};

/// The items that one floor of a kind of nest shows as its reward.
class NestRewardModel : public Record<NestRewardModel> {
public:
    static std::string getModelCacheFileName() { return "nestreward"; }

    bool initWithJson(const Json::Value& value) override;

    /// The floor.
    int level() const { return level_; }
    /// The id of the `NestPOIDataModel`.
    const std::string& nestId() const { return nestId_; }
    /// Item ids.
    std::vector<std::string> items() const { return items_; }

private:
    int level_ = 0;
    std::string nestId_;
    std::vector<std::string> items_;
};

}  // namespace Quillmoor
