/*
 * Finds a dot by its tag among the owner's children, so the struct holds no pointer and one RedDot
 * can serve several owners.
 */
#include "screens/common/RedDot.h"

#include "engine/widgets/ImageView.h"

namespace Quillmoor {

Node* RedDot::find(const Node* owner) const {
    return owner ? owner->getChildByTag(tag) : nullptr;
}

void RedDot::show(Node* owner, bool visible) const {
    if (!owner) return;
    Node* dot = find(owner);
    // Hiding a dot that does not exist yet still makes it, invisible.
    if (!dot) {
        dot = ImageView::create(kPicture);
        if (!dot) return;
        dot->setAnchorPoint({0.5F, 0.5F});
        dot->setPosition(position);
        dot->setTag(tag);
        owner->addChild(dot, zOrder);
    }
    dot->setVisible(visible);
}

}  // namespace Quillmoor
