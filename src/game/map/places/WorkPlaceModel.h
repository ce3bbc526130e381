#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// A work place on the map, whose roles pets may hold for a reward.
class WorkPlaceModel : public Record<WorkPlaceModel> {
public:
    static std::string getModelCacheFileName() { return "workbase"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& pid() const { return pid_; }
    const std::string& description() const { return description_; }
    const std::string& leaderName() const { return leaderName_; }
    // Paths; a row without a picture gets the common one.
    const std::string& iconImage() const { return iconImage_; }
    const std::string& bgImage() const { return bgImage_; }
    const std::string& mapIconImage() const { return mapIconImage_; }
    int star() const { return star_; }
    /// Never below 1.
    int maxExp() const { return maxExp_; }

private:
    std::string pid_;
    std::string description_;
    std::string leaderName_;
    std::string iconImage_;
    std::string bgImage_;
    std::string mapIconImage_;
    int star_ = 0;
    int maxExp_ = 0;
};

}  // namespace Quillmoor
