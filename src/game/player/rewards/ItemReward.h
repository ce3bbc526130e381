#pragma once

#include "game/player/rewards/BaseReward.h"

namespace Quillmoor {

/// [2, item, count]
class ItemReward : public Record<ItemReward, BaseReward> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& itemId() const { return itemId_; }
    /// The tile that was made last, while it lives.
    Node* iconNode() const { return iconNode_; }

    void recieveReward(Object* target) override;

    using BaseReward::getIconNode;
    Node* getIconNode(RewardIconType type) override;
    Node* getSmallIconNode() override;
    bool isPetFragment() const override { return itemId_.size() == 6 && itemId_.starts_with('1'); }

private:
    Node* makeTile(bool isBare) const;

    std::string itemId_;
    /// Weak, since a reward in a table outlives every screen that showed it.
    Weak<Node> iconNode_;
};

}  // namespace Quillmoor
