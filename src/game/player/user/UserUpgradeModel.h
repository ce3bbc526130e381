#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class RewardList;

/// What a player level takes and gives. The id is the level.
class UserUpgradeModel : public Record<UserUpgradeModel> {
public:
    static std::string getModelCacheFileName() { return "rolelevel"; }

    bool initWithJson(const Json::Value& value) override;

    int exp() const { return exp_; }
    int returnHome() const { return returnHome_; }
    RewardList* rewards() const { return rewards_; }

private:
    int exp_ = 0;
    int returnHome_ = 0;
    Retained<RewardList> rewards_;
};

}  // namespace Quillmoor
