/*
 * Keeps a path, a system flag and a text from one row of the "font" table; `initWithJson` fills
 * them and the getters only read.
 */
#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// A named font.
class FontModel : public Record<FontModel> {
public:
    static std::string getModelCacheFileName() { return "font"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& fontPath() const { return fontPath_; }
    bool isSystemFont() const { return isSystemFont_; }
    const std::string& des() const { return des_; }

private:
    std::string fontPath_;
    bool isSystemFont_ = false;
    std::string des_;
};

}  // namespace Quillmoor
