#pragma once

#include "game/player/rewards/BaseReward.h"

namespace Quillmoor {

/// The `detailRewardType` of an amount of that resource.
constexpr int detailTypeOfResource(int id) {
    return saturated(std::int64_t{100} + id);
}

/// An amount of a currency or counter.
class ResourceReward : public BaseReward {
public:
    const std::string& reputationId() const { return reputationId_; }

    using BaseReward::getIconNode;
    Node* getIconNode(RewardIconType type) override;
    Node* getSmallIconNode() override { return getIconNode(RewardIconType::Small); }

protected:
    void setResource(int id);
    int resource() const { return resource_; }

private:
    int resource_ = 0;
    std::string reputationId_;
};

/// [1, resource, amount]
class ReputationReward : public Record<ReputationReward, ResourceReward> {
public:
    bool initWithJson(const Json::Value& value) override;

    void recieveReward(Object* target) override;
};

/// [3, resource, a, b]: `a` times what the resource is worth at the player's level, plus `b`.
class ReputationByLevelReward : public Record<ReputationByLevelReward, ResourceReward> {
public:
    bool initWithJson(const Json::Value& value) override;

    double a() const { return a_; }
    int b() const { return b_; }

    int count() const override;
    void recieveReward(Object* target) override;

private:
    double a_ = 0;
    int b_ = 0;
};

}  // namespace Quillmoor
