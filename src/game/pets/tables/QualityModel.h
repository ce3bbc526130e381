#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class PropertyModel;

/// The typical stats of one quality. Only scripts read it, from the text of its table.
class QualityModel : public Record<QualityModel> {
public:
    static std::string getModelCacheFileName() { return "quality"; }

    bool initWithJson(const Json::Value& value) override;

    int quality() const { return quality_; }
    int evolution() const { return evolution_; }
    int growth() const { return growth_; }
    PropertyModel* baseLevelProperty() const { return baseLevelProperty_; }
    PropertyModel* growProperty() const { return growProperty_; }

private:
    int quality_ = 0;
    int evolution_ = 0;
    int growth_ = 0;
    Retained<PropertyModel> baseLevelProperty_;
    Retained<PropertyModel> growProperty_;
};

}  // namespace Quillmoor
