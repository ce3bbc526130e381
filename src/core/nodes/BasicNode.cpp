/*
 * Trades visibility between a node and its entrance, and plays the entrance's music on leaving.
 */
#include "core/nodes/BasicNode.h"

#include "core/services/Sounds.h"

namespace Quillmoor {

void BasicNode::setEntrance(Node* entrance) {
    // Showing comes before hiding, so setting the same entrance again leaves it hidden.
    if (entrance_) entrance_->setVisible(true);
    entrance_ = entrance;
    if (entrance_) entrance_->setVisible(false);
}

void BasicNode::removeFromParent() {
    if (entrance_) entrance_->setVisible(true);
    const auto* uncovered = dynamic_cast<BasicNode*>(entrance());
    if (uncovered && !uncovered->music().empty()) playSound(uncovered->music());
    // Comes last, since losing its parent may destroy this node.
    Node::removeFromParent();
}

}  // namespace Quillmoor
