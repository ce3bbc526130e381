#pragma once

#include "core/nodes/ActionNode.h"

namespace Quillmoor {

/// A node that hides the one it was opened from, its entrance, for as long as it is shown.
class BasicNode : public Creatable<BasicNode, Node>, public ActionNode {
public:
    /// The sound that is played when a node that covered this one leaves.
    const std::string& music() const { return music_; }

    Node* entrance() const { return entrance_; }
    /// Shows the last entrance again and hides this one.
    void setEntrance(Node* entrance);

    void removeFromParent() override;

protected:
    void setMusic(std::string soundId) { music_ = std::move(soundId); }

private:
    std::string music_;
    Weak<Node> entrance_;
};

}  // namespace Quillmoor
