/*
 * Keeps the items in order beside the inner container's children and derives their places from
 * that order. Changes to items, margin, direction or size end in doLayout, which drops items that
 * have left the container, sets the inner size and places the rest.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace Tavin {

Node* ListView::itemAt(int index) const {
    return index >= 0 && index < itemCount() ? items_[index].get() : nullptr;
}

int ListView::indexOf(const Node* item) const {
    const auto found = std::ranges::find(items_, item, &Retained<Node>::get);
    return found == items_.end() ? kNoItem : static_cast<int>(found - items_.begin());
}

void ListView::insertItem(Node* item, int index) {
    if (!item) return;
    addChild(item);
    // Taking out an earlier entry makes a second insert a move. The index is clamped after that:
    // in A, B, C, moving A to 9 leaves two items, clamps to 2 and gives B, C, A.
    std::erase(items_, item);
    items_.emplace(items_.begin() + std::clamp(index, 0, itemCount()), item);
    doLayout();
}

void ListView::removeAllChildren() {
    // Emptied first, so that a removal notice finds no item and starts no layout of its own.
    items_.clear();
    ScrollView::removeAllChildren();
    doLayout();
}

void ListView::onChildRemoved(Node* child) {
    // The child is still listed here; doLayout drops it because its parent has changed.
    if (indexOf(child) != kNoItem) doLayout();
}

void ListView::setItemMargin(float margin) {
    itemMargin_ = margin;
    doLayout();
}

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    doLayout();
}

void ListView::doLayout() {
    std::erase_if(items_, [this](const Node* item) { return item->parent() != innerContainer(); });
    const bool horizontal = direction() == ScrollDirection::Horizontal;
    const auto lengthOf = [horizontal](const Node* item) {
        return horizontal ? item->getContentSize().width : item->getContentSize().height;
    };

    // Starting one margin short leaves gaps only between items: heights 40 and 60 with a margin of
    // 10 give -10 + 50 + 70 = 110.
    float length = items_.empty() ? 0 : -itemMargin_;
    for (const Node* item : items_) length += lengthOf(item) + itemMargin_;
    setInnerSize(horizontal ? Size{length, 0} : Size{0, length});

    // Read back, because the inner size is raised to the view's size when the items fill less.
    const Size inner = innerSize();
    float start = 0;
    for (Node* item : items_) {
        const float middle = start + lengthOf(item) / 2;
        // The y axis points up, so a vertical list counts down from the top: at an inner height of
        // 110, an item 40 high at the start has its centre at 90.
        const Vec2 center = horizontal ? Vec2{middle, inner.height / 2} : Vec2{inner.width / 2, inner.height - middle};
        const Size size = item->getContentSize();
        item->setPosition(center - size.center() + item->anchorPoint() * size.extent());
        start += lengthOf(item) + itemMargin_;
    }
}

bool ListView::followDrag(TouchPhase phase, Vec2 worldPoint, Widget* touched) {
    if (phase == TouchPhase::Began) {
        // Climbs from the touched widget to the item that holds it. A touch outside the items ends
        // at null and keeps the former selection.
        Node* item = touched;
        while (item && item->parent() != innerContainer()) item = item->parent();
        if (item) selected_ = item;
    }
    return ScrollView::followDrag(phase, worldPoint, touched);
}

}  // namespace Tavin
