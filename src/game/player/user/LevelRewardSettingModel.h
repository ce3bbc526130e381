#pragma once

#include <array>

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// What one unit of a level-scaled reward is worth at a player level. The id is the level.
class LevelRewardSettingModel : public Record<LevelRewardSettingModel> {
public:
    static std::string getModelCacheFileName() { return "levelreward"; }

    bool initWithJson(const Json::Value& value) override;

    int level() const { return level_; }
    /// 0 for an id outside 1 to 49.
    int getLevelRewardByReputationId(int id) const;
    int getLevelRewardByReputationId(const std::string& id) const;

private:
    int level_ = 0;
    std::array<int, 50> amounts_{};
};

}  // namespace Quillmoor
