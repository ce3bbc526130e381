#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// One level of a pet; the row's id is the level.
class PetUpgradeModel : public Record<PetUpgradeModel> {
public:
    static std::string getModelCacheFileName() { return "petlevelup"; }

    /// The experience that fills the level, or the fallback when the table lacks it.
    static int expOfLevel(int level, int fallback);

    bool initWithJson(const Json::Value& value) override;

    int level() const { return level_; }
    int exp() const { return exp_; }

private:
    int level_ = 0;
    int exp_ = 0;
};

}  // namespace Quillmoor
