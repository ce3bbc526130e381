#pragma once

#include "core/Engine.h"
#include "engine/widgets/ScrollView.h"

namespace Quillmoor {

/// Lays items out in rows, from the top, inside a scroll view that usually comes from a layout.
/// Until it is given one, it fills itself.
class GridListView : public Creatable<GridListView, ScrollView> {
public:
    /// The view's present size is the grid's width and least height.
    void initWithScrollView(ScrollView* scrollView);

    /// The node's size is that of a cell. This and the next three take effect at the next `relayout`.
    void setItemModel(Node* model);
    void setItemMargin(float horizontal, float vertical) { itemMargin_ = {horizontal, vertical}; }
    /// The top margin moves the rows down and does not make the grid taller.
    void setGlobalMargin(float left, float top) { globalMargin_ = {left, top}; }
    /// At least 1.
    void setCountEachRow(int count) { countEachRow_ = std::max(count, 1); }

    void pushBackCustomItem(Node* item, bool relayoutNow = true);
    /// An index out of range means the nearer end.
    void insertCustomItem(Node* item, int index);
    void removeItem(int index);
    void removeItem(Node* item);
    /// Empties the whole scroll view.
    void removeAllItems();
    int getItemCount() const { return static_cast<int>(items_.size()); }
    const RetainedVector<Node>& items() const { return items_; }

    void scrollToPercentVertical(float percent, float seconds);
    /// The handler is told "top" or "bottom" when the view bounces at that edge.
    void scrolledToBottom(std::function<void(const std::string& edge)> handler);

    void relayout();
    void doLayout() override {}

private:
    ScrollView* view() { return scrollView_ ? scrollView_.get() : this; }

    RetainedVector<Node> items_;
    Retained<Node> itemModel_;
    Retained<ScrollView> scrollView_;
    Size viewSize_;
    Size cellSize_;
    Vec2 itemMargin_{0, 0};
    Vec2 globalMargin_{0, 0};
    int countEachRow_ = 1;
};

}  // namespace Quillmoor
