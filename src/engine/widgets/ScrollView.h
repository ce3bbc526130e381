#pragma once

#include <optional>

#include "engine/widgets/Layout.h"

namespace Tavin {

enum class ScrollDirection { Vertical = 1, Horizontal = 2, Both = 3 };

/// A view reaches an edge when it arrives there, and bounces when it begins to spring back from beyond it.
enum class ScrollEvent {
    ReachedTop = 0,
    ReachedBottom = 1,
    ReachedLeft = 2,
    ReachedRight = 3,
    Scrolling = 4,
    BounceTop = 5,
    BounceBottom = 6,
    BounceLeft = 7,
    BounceRight = 8,
};

/// A window onto a larger inner container, which holds the children. Dragging it, or any widget in it, scrolls.
class ScrollView : public Creatable<ScrollView, Layout> {
public:
    using ScrollHandler = std::function<void(ScrollEvent event)>;

    /// How far a finger goes along the view's direction before its touch becomes a drag.
    static constexpr float kDragThreshold = 10;

    /// Vertical, clipping, with inertia and without bounce.
    ScrollView();

    ScrollDirection direction() const { return direction_; }
    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool hasInertia() const { return hasInertia_; }
    void setInertia(bool inertia) { hasInertia_ = inertia; }
    /// Replaces the last one.
    void setScrollHandler(ScrollHandler handler) { scrollHandler_ = std::move(handler); }

    Widget* innerContainer() const { return container_; }
    /// Never smaller than the view.
    Size innerSize() const { return container_->getContentSize(); }
    /// The view keeps its distance from the upper left corner where it can.
    void setInnerSize(Size size);

    /// How far the view is from the left and from the top of the inner container.
    Vec2 scrollOffset() const { return offset_; }
    /// A scroll of 0 seconds jumps. One that slows down eases to its end.
    void scrollTo(Vec2 offset, float seconds = 0, bool slowsDown = true);
    /// 0 is the top and 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds = 0, bool slowsDown = true);
    /// 0 is the left end and 100 the right.
    void scrollToPercentHorizontal(float percent, float seconds = 0, bool slowsDown = true);
    void scrollToTop(float seconds = 0, bool slowsDown = true) { scrollToPercentVertical(0, seconds, slowsDown); }

    using Layout::addChild;
    void addChild(Node* child) override;
    void removeChild(Node* child) override;
    const RetainedVector<Node>& children() const override { return container_->children(); }
    void setContentSize(Size size) override;

protected:
    bool followDrag(TouchPhase phase, Vec2 worldPoint, Widget* touched) override;
    void onEnterStage() override;
    /// Also when the child removed itself.
    virtual void onChildRemoved(Node* /*child*/) {}
    /// Whether children wholly outside the window are left undrawn: true where each child's content size holds all
    /// that it shows.
    virtual bool cullsItems() const { return false; }

private:
    class Container;

    struct Drag {
        Vec2 start;
        Vec2 last;
        /// Since the last frame.
        Vec2 scrolled{0, 0};
        bool begun = false;
    };

    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        bool slowsDown = false;
        float elapsed = 0;
    };

    Vec2 range() const;
    Vec2 withinRange(Vec2 offset) const;
    Vec2 alongDirection(Vec2 movement) const;
    void fitContainer();
    void placeContainer();
    void moveTo(Vec2 offset);
    void announce(ScrollEvent event);
    void announceBounce(int axis);

    bool dragTo(Vec2 worldPoint);
    void endDrag();

    void wake();
    void advance(float seconds);
    void measureDrag(float seconds);
    void glide(float seconds);
    void coast(float seconds);

    Widget* container_;
    ScrollHandler scrollHandler_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounces_ = false;
    bool hasInertia_ = true;
    Size wantedInnerSize_;
    Vec2 offset_{0, 0};
    Vec2 velocity_{0, 0};
    std::optional<Drag> drag_;
    std::optional<Glide> glide_;
};

}  // namespace Tavin
