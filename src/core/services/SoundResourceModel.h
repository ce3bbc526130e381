#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// A piece of music or a sound effect. Its name is the name of its file.
class SoundResourceModel : public Record<SoundResourceModel> {
public:
    static std::string getModelCacheFileName() { return "sound"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& des() const { return des_; }
    const std::string& path() const { return path_; }

private:
    std::string des_;
    std::string path_;
};

}  // namespace Quillmoor
