#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The element of a pet or a skill.
class FactionModel : public Record<FactionModel> {
public:
    /// The id of the row that stands for every faction.
    static constexpr int kAny = 99;

    static std::string getModelCacheFileName() { return "faction"; }

    bool initWithJson(const Json::Value& value) override;

    std::string faction() const { return name(); }
    /// The path of the badge.
    const std::string& icon() const { return icon_; }

private:
    std::string icon_;
};

}  // namespace Quillmoor
