#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

class BaseReward;

/// A role in a work place, which pets of a band of levels may hold for a while and a reward. Its name is the role's.
class WorkRoleModel : public Record<WorkRoleModel> {
public:
    static std::string getModelCacheFileName() { return "worknew"; }

    bool initWithJson(const Json::Value& value) override;

    /// The table gives none.
    const std::string& pid() const { return pid_; }
    /// The pets that may hold the role at once.
    int maxNumber() const { return maxNumber_; }
    int minLevel() const { return minLevel_; }
    int maxLevel() const { return maxLevel_; }
    /// Seconds a pet holds the role.
    int duration() const { return kDuration; }
    /// A file name.
    const std::string& platformImage() const { return platformImage_; }

    /// Empty without a reward.
    std::string rewardName() const;
    /// 0 without a reward.
    int rewardNumber() const;
    /// The reward's bare icon at 0.6; an empty node without a reward.
    Node* rewardNode() const;

private:
    static constexpr int kDuration = 28800;

    std::string pid_;
    int maxNumber_ = 0;
    int minLevel_ = 0;
    int maxLevel_ = 0;
    std::string platformImage_;
    Retained<BaseReward> reward_;
};

}  // namespace Quillmoor
