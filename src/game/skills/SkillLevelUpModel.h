#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The experience that takes a skill out of a level; the row's id is the level.
class SkillLevelUpModel : public Record<SkillLevelUpModel> {
public:
    static std::string getModelCacheFileName() { return "skilllevelup"; }

    bool initWithJson(const Json::Value& value) override;

    int level() const { return level_; }
    int levelUpExp() const { return levelUpExp_; }

private:
    int level_ = 0;
    int levelUpExp_ = 0;
};

}  // namespace Quillmoor
