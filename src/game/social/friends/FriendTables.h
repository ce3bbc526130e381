#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

class BaseReward;
class BasicCondition;

/// Something that a player can do for a friend, so many times a day.
class FriendEventModel : public Record<FriendEventModel> {
public:
    static std::string getModelCacheFileName() { return "friend"; }

    bool initWithJson(const Json::Value& value) override;

    int limit() const { return limit_; }
    /// A whole path, unlike the other two pictures.
    const std::string& icon() const { return icon_; }
    const std::string& bubbleIcon() const { return bubbleIcon_; }
    const std::string& pic() const { return pic_; }

private:
    int limit_ = 0;
    std::string icon_;
    std::string bubbleIcon_;
    std::string pic_;
};

/// A bunch of flowers: what it costs to send, and the energy that the sender gets for it.
class SendFlowerModel : public Record<SendFlowerModel> {
public:
    static std::string getModelCacheFileName() { return "flowers"; }

    bool initWithJson(const Json::Value& value) override;

    int cost() const { return cost_; }
    int energy() const { return energy_; }
    int flower() const { return flower_; }
    /// A picture of what it is paid with; null when it is free.
    Node* icon() const;

private:
    int cost_ = 0;
    int energy_ = 0;
    int flower_ = 0;
    Retained<BasicCondition> costCondition_;
    Retained<BaseReward> reward_;
};

}  // namespace Quillmoor
