#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

// Both read the table of place types, and each keeps its own copy of it.

/// How often a type of place turns up, for the scripts that weigh it.
class POIModel : public Record<POIModel> {
public:
    static std::string getModelCacheFileName() { return "poi"; }

    bool initWithJson(const Json::Value& value) override;

    int ratio() const { return ratio_; }

private:
    int ratio_ = 0;
};

/// A type of place: its battle scene and how far a scan for it reaches.
class POITypeModel : public Record<POITypeModel> {
public:
    static std::string getModelCacheFileName() { return "poi"; }

    bool initWithJson(const Json::Value& value) override;

    /// The battle scene of the places of this type.
    const std::string& scene() const { return scene_; }
    int searchdistance() const { return searchdistance_; }

private:
    std::string scene_;
    int searchdistance_ = 0;
};

}  // namespace Quillmoor
