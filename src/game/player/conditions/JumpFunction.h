#pragma once

#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

/// The entry [2, 4, feature] of a condition list. It tests and costs nothing: it sends the player to a screen.
class JumpFunction : public Record<JumpFunction, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// The feature, which is also a row of `UIInfoModel`.
    int panelID() const { return panelID_; }

    /// Opens the feature's screen. False when that is locked or does not exist.
    bool execute() override;

    using BasicCondition::getIconNode;
    /// An empty node.
    Node* getIconNode() override;
    Node* getSmallIconNode() override { return getIconNode(); }

private:
    int panelID_ = 0;
};

}  // namespace Quillmoor
