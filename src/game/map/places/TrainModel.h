#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// A training place: which attribute it trains, and the types of place where it may stand.
class TrainModel : public Record<TrainModel> {
public:
    static std::string getModelCacheFileName() { return "training"; }

    bool initWithJson(const Json::Value& value) override;

    int attributes() const { return attributes_; }
    /// Ids of place types.
    std::vector<int> pois() const { return pois_; }
    const std::string& trainingtype() const { return trainingtype_; }
    /// Four lines of description.
    std::vector<std::string> depicts() const { return depicts_; }

private:
    int attributes_ = 0;
    std::vector<int> pois_;
    std::string trainingtype_;
    std::vector<std::string> depicts_;
};

}  // namespace Quillmoor
