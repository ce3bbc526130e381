#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// A named colour.
class ColorModel : public Record<ColorModel> {
public:
    static std::string getModelCacheFileName() { return "color"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& hexValue() const { return hexValue_; }
    int r() const { return r_; }
    int g() const { return g_; }
    int b() const { return b_; }

private:
    std::string hexValue_;
    int r_ = 0;
    int g_ = 0;
    int b_ = 0;
};

}  // namespace Quillmoor
