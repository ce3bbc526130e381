#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// The entry [2, 4, feature] of a condition list. It tests and costs nothing: it sends the player to a screen.
class JumpFunction : public Record<JumpFunction> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// The feature, which is also a row of `UIInfoModel`.
    int panelID() const { return panelID_; }

    /// A jump is never met.
    bool check() const { return false; }
    /// Opens the feature's screen. False when that is locked or does not exist.
    bool execute();

    // There is nothing to count or to show.
    int getQuality() const { return 0; }
    int getCount() const { return 0; }
    int getTotalCount() const { return 0; }
    std::string getIcon() const { return {}; }
    Node* getIconNode() const;
    Node* getSmallIconNode() const { return getIconNode(); }

private:
    int panelID_ = 0;
};

}  // namespace Quillmoor
