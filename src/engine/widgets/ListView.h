#pragma once

#include "engine/widgets/ScrollView.h"

namespace Tavin {

/// A scroll view that lines its items up from the top or the left, centred across its direction.
/// An item takes the room of its content size, whatever its scale. Items are placed whenever the list changes.
class ListView : public Creatable<ListView, ScrollView> {
public:
    static constexpr int kNoItem = -1;

    const RetainedVector<Node>& items() const { return items_; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    /// Null when there is none.
    Node* itemAt(int index) const;
    int indexOf(const Node* item) const;
    /// The item in which the last touch began.
    int selectedIndex() const { return indexOf(selected_); }

    void addItem(Node* item) { insertItem(item, itemCount()); }
    /// The index is brought into range.
    void insertItem(Node* item, int index);
    /// An item that is removed as a child, or removes itself, leaves the list too.
    void removeItem(int index) { removeChild(itemAt(index)); }
    void removeAllItems() { removeAllChildren(); }

    /// The gap between two items; a negative one makes them overlap.
    float itemMargin() const { return itemMargin_; }
    void setItemMargin(float margin);

    /// Needed only after an item has changed its size or been moved.
    void doLayout() override;
    void removeAllChildren() override;
    void setDirection(ScrollDirection direction) override;
    void setContentSize(Size size) override;

protected:
    bool followDrag(TouchPhase phase, Vec2 worldPoint, Widget* touched) override;
    /// Items take the room of their content size.
    bool cullsItems() const override { return true; }
    void onChildRemoved(Node* child) override;

private:
    RetainedVector<Node> items_;
    Weak<Node> selected_;
    float itemMargin_ = 0;
};

}  // namespace Tavin
