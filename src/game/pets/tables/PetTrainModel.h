#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class PropertyModel;

/// One level of stat training. Only scripts read it.
class PetTrainModel : public Record<PetTrainModel> {
public:
    static std::string getModelCacheFileName() { return "traininglevel"; }

    bool initWithJson(const Json::Value& value) override;

    int level() const { return level_; }
    PropertyModel* property() const { return property_; }
    int totalExp() const { return totalExp_; }

private:
    int level_ = 0;
    Retained<PropertyModel> property_;
    int totalExp_ = 0;
};

}  // namespace Quillmoor
