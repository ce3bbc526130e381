#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The folder of one `ResourceKind`.
class ResourceModel : public Record<ResourceModel> {
public:
    static std::string getModelCacheFileName() { return "resource"; }

    bool initWithJson(const Json::Value& value) override;

    /// Relative to a resource root.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Quillmoor
