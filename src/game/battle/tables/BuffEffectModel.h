#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// How a family of buffs looks, and which categories it belongs to.
class BuffEffectModel : public Record<BuffEffectModel> {
public:
    static std::string getModelCacheFileName() { return "buffbase"; }

    bool initWithJson(const Json::Value& value) override;

    /// Shown when the buff is added; the "action" ones when it acts.
    const std::string& addEffect() const { return addEffect_; }
    const std::string& actionEffect() const { return actionEffect_; }
    const std::string& addImage() const { return addImage_; }
    const std::string& actionImage() const { return actionImage_; }
    const std::vector<int>& categories() const { return categories_; }

private:
    std::string addEffect_;
    std::string actionEffect_;
    std::string addImage_;
    std::string actionImage_;
    std::vector<int> categories_;
};

}  // namespace Quillmoor
