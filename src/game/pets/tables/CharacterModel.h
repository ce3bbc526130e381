#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class PropertyModel;

/// A pet's nature, which scales each of its stats.
class CharacterModel : public Record<CharacterModel> {
public:
    static std::string getModelCacheFileName() { return "character"; }

    bool initWithJson(const Json::Value& value) override;

    /// The path of a picture of the name.
    const std::string& nameIcon() const { return nameIcon_; }
    /// A percentage for each stat.
    PropertyModel* property() const { return property_; }
    /// How many stats it raises.
    int quality() const { return quality_; }

private:
    std::string nameIcon_;
    Retained<PropertyModel> property_;
    int quality_ = 0;
};

}  // namespace Quillmoor
