/*
 * Keeps a list of items and places them as a grid in a scroll view, either one handed in or the
 * grid itself. Adding, inserting and removing change the list and the view's children together,
 * then relayout computes each position afresh from the item's index. The cell size comes from
 * setItemModel, so that call belongs before the first layout.
 */
#include "screens/common/GridListView.h"

namespace Quillmoor {

void GridListView::initWithScrollView(ScrollView* scrollView) {
    if (!scrollView) return;
    // Null stands for the grid itself; a retained pointer to itself would keep it alive for good.
    scrollView_ = scrollView == this ? nullptr : scrollView;
    viewSize_ = scrollView->getContentSize();
    scrollView->setDirection(ScrollDirection::Vertical);
    scrollView->setAnchorPoint({0, 0});
    scrollView->setBounces(true);
    scrollView->setInertia(true);
}

void GridListView::setItemModel(Node* model) {
    if (!model) return;
    itemModel_ = model;
    cellSize_ = model->getContentSize();
}

// Each relayout walks the whole list. To add many items, pass false and call relayout once at the
// end.
void GridListView::pushBackCustomItem(Node* item, bool relayoutNow) {
    if (!item) return;
    items_.emplace_back(item);
    view()->addChild(item);
    if (relayoutNow) relayout();
}

void GridListView::insertCustomItem(Node* item, int index) {
    if (!item) return;
    items_.emplace(items_.begin() + std::clamp(index, 0, getItemCount()), item);
    view()->addChild(item);
    relayout();
}

void GridListView::removeItem(int index) {
    if (index >= 0 && index < getItemCount()) removeItem(items_[index].get());
}

void GridListView::removeItem(Node* item) {
    // The list may hold the last reference, and the item is still needed after it is erased.
    const Retained<Node> held = item;
    if (const auto place = std::find(items_.begin(), items_.end(), item); place != items_.end()) items_.erase(place);
    view()->removeChild(item);
    relayout();
}

void GridListView::removeAllItems() {
    items_.clear();
    view()->removeAllChildren();
    relayout();
}

void GridListView::scrollToPercentVertical(float percent, float seconds) {
    view()->scrollToPercentVertical(percent, seconds);
}

void GridListView::scrolledToBottom(std::function<void(const std::string& edge)> handler) {
    view()->setScrollHandler([handler = std::move(handler)](ScrollEvent event) {
        if (!handler) return;
        if (event == ScrollEvent::BounceTop) handler("top");
        if (event == ScrollEvent::BounceBottom) handler("bottom");
    });
}

void GridListView::relayout() {
    const int count = getItemCount();
    // Rounds up: 7 items at 3 a row make 3 rows.
    const int rows = count / countEachRow_ + (count % countEachRow_ != 0 ? 1 : 0);
    const Vec2 pitch = Vec2{cellSize_.width, cellSize_.height} + itemMargin_;
    const float height = std::max(static_cast<float>(rows) * pitch.y, viewSize_.height);
    view()->setInnerSize({viewSize_.width, height});

    for (int index = 0; index < count; ++index) {
        // Index 4 at 3 a row is column 1, second row, so it lies 1 pitch across and 2 pitches
        // down. Since y grows upwards, the offset is taken from the height.
        const Vec2 offset = Vec2{index % countEachRow_, index / countEachRow_ + 1} * pitch + globalMargin_;
        items_[index]->setPosition({offset.x, height - offset.y});
    }
}

}  // namespace Quillmoor
