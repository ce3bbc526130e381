/*
 * Moves an inner container behind a clipped window. The state is offset_, counted right and down
 * from the upper left corner, and range() is its greatest value in bounds; beyond either end the
 * view is overscrolled. Touches arrive in followDrag, while a timer started by wake runs advance,
 * which picks a timed glide, the measuring of a drag, or coasting with friction and spring.
 * Movement from drags, glides, coasting and jumps goes through moveTo, which places the container
 * and announces events; fitContainer adjusts the offset silently.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Tavin {
namespace {

// Names the one timer, so that wake can tell whether it runs and advance can stop it.
constexpr const char* kMotionTimer = "scrolling";
constexpr int kAxes = 2;

/// The share of the finger's movement that the view follows beyond an edge.
constexpr float kResistance = 0.4F;
/// The drag's speed is averaged over about this many seconds, so a finger that rests throws nothing.
constexpr float kSpeedMemory = 0.05F;
/// Points a second.
constexpr float kTopSpeed = 4000;
// Exponential decay never reaches zero, so a speed below this is set to zero.
constexpr float kRestingSpeed = 12;
/// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEdge = 30;
// Pulls an overscrolled view back: in a frame of 1/60 second the distance shrinks by e^-0.2, from
// 10 points to about 8.2.
constexpr float kSpringRate = 12;
constexpr float kRestingDistance = 0.5F;

struct EdgeEvents {
    ScrollEvent reachedStart, reachedEnd, bounceStart, bounceEnd;
};

// Indexed by axis like a Vec2, x first and then y. The start of y is the top, because offsets
// count downwards.
constexpr EdgeEvents kEdgeEvents[kAxes] = {
    {ScrollEvent::ReachedLeft, ScrollEvent::ReachedRight, ScrollEvent::BounceLeft, ScrollEvent::BounceRight},
    {ScrollEvent::ReachedTop, ScrollEvent::ReachedBottom, ScrollEvent::BounceTop, ScrollEvent::BounceBottom},
};

float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

/// Tells the view of every child that leaves.
class ScrollView::Container : public Widget {
public:
    // The view is told after the removal, when the child's parent has changed already; ListView
    // relies on that to drop the item.
    void removeChild(Node* child) override {
        Widget::removeChild(child);
        if (auto* view = dynamic_cast<ScrollView*>(parent())) view->onChildRemoved(child);
    }

protected:
    /// A long list costs no more to draw than what its window shows.
    bool drawsChild(const Node& child) const override {
        const auto* view = dynamic_cast<const ScrollView*>(parent());
        if (!view || !view->isClipping() || !view->cullsItems()) return true;
        // The window in the container's own coordinates, hence the negated position: a container
        // at y -700 shows what lies from 700 upwards.
        const Rect window{{-position().x, -position().y}, view->getContentSize()};
        const Rect bounds = child.boundingBox();
        // A row that only touches the window's edge shows nothing.
        return bounds.left() < window.right() && window.left() < bounds.right() && bounds.bottom() < window.top() &&
               window.bottom() < bounds.top();
    }
};

ScrollView::ScrollView() : container_(makePart<Container>()) {
    // With this anchor the container's position is its lower left corner, as placeContainer and
    // the drawing test assume.
    container_->setAnchorPoint({0, 0});
    setClipping(true);
    Widget::setTouchEnabled(true);
}

void ScrollView::addChild(Node* child) {
    container_->addChild(child);
}

void ScrollView::removeChild(Node* child) {
    container_->removeChild(child);
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    fitContainer();
}

void ScrollView::setInnerSize(Size size) {
    // Kept apart from the container's size, which may be raised to fill the view, so that a
    // smaller view later returns to the size asked for.
    wantedInnerSize_ = size;
    fitContainer();
}

void ScrollView::fitContainer() {
    // Taken before the container is resized. If that shrinks the range, or the view is off stage,
    // the offset is clamped at once; otherwise an overscrolled one is left for the timer to spring
    // back.
    const Vec2 rangeBefore = range();
    const Vec2 extent = glm::max(wantedInnerSize_.extent(), getContentSize().extent());
    container_->setContentSize({extent.x, extent.y});
    // A list that grows while it is pulled beyond its edge stays under the finger.
    if (range().x < rangeBefore.x || range().y < rangeBefore.y || !isOnStage()) offset_ = withinRange(offset_);
    placeContainer();
    if (offset_ != withinRange(offset_)) wake();
}

void ScrollView::placeContainer() {
    // With an inner height of 1000 and a view of 300 the range is 700: offset 0 puts the container
    // at y -700, its top level with the view's, and offset 700 puts it at 0.
    container_->setPosition({-offset_.x, offset_.y - range().y});
}

Vec2 ScrollView::range() const {
    return glm::max(innerSize().extent() - getContentSize().extent(), Vec2{0, 0});
}

Vec2 ScrollView::withinRange(Vec2 offset) const {
    return glm::clamp(offset, Vec2{0, 0}, range());
}

// Drags pass through here; scrollTo does not, and can move either axis whatever the direction.
Vec2 ScrollView::alongDirection(Vec2 movement) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : movement.x,
            direction_ == ScrollDirection::Horizontal ? 0 : movement.y};
}

void ScrollView::moveTo(Vec2 offset) {
    // Stored before the events go out, so a handler sees the new offset. The edge tests use this
    // move's own values, even if a handler scrolls again.
    const Vec2 before = std::exchange(offset_, offset);
    if (before == offset) return;
    placeContainer();
    const Vec2 end = range();
    announce(ScrollEvent::Scrolling);
    for (int axis = 0; axis < kAxes; ++axis) {
        // Only the crossing counts: with a range of 700, going from 690 to 700 reaches the bottom,
        // while going on to 710 just scrolls.
        if (before[axis] > 0 && offset[axis] <= 0) announce(kEdgeEvents[axis].reachedStart);
        if (before[axis] < end[axis] && offset[axis] >= end[axis]) announce(kEdgeEvents[axis].reachedEnd);
    }
}

void ScrollView::announce(ScrollEvent event) {
    // A copy, so the handler may replace itself while it runs.
    if (const ScrollHandler handler = scrollHandler_) {
        FramePool::keep(this);
        handler(event);
    }
}

void ScrollView::announceBounce(int axis) {
    if (offset_[axis] < 0) {
        announce(kEdgeEvents[axis].bounceStart);
    } else if (offset_[axis] > range()[axis]) {
        announce(kEdgeEvents[axis].bounceEnd);
    }
}

void ScrollView::scrollTo(Vec2 offset, float seconds, bool slowsDown) {
    // NaN does not equal even itself, and the comparisons that end a motion depend on equality.
    if (std::isnan(offset.x) || std::isnan(offset.y)) return;
    // The newest scroll wins: leftover speed and an unfinished glide are dropped before a jump or
    // a new glide.
    velocity_ = {0, 0};
    glide_.reset();
    if (seconds > 0) {
        glide_ = Glide{offset_, withinRange(offset), seconds, slowsDown};
        wake();
    } else {
        moveTo(withinRange(offset));
    }
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool slowsDown) {
    // A range of 700 makes 50 percent an offset of 350; scrollTo brings values outside 0 to 100
    // into range.
    scrollTo({offset_.x, range().y * percent / 100}, seconds, slowsDown);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool slowsDown) {
    scrollTo({range().x * percent / 100, offset_.y}, seconds, slowsDown);
}

// Returns true only for a move that scrolls. A touch that begins stops coasting and gliding, so
// the finger catches the view; a phase other than Began and Moved ends the drag.
bool ScrollView::followDrag(TouchPhase phase, Vec2 worldPoint, Widget* /*touched*/) {
    if (phase == TouchPhase::Moved) return drag_ && dragTo(worldPoint);
    if (phase != TouchPhase::Began) {
        endDrag();
    } else if (isTouchEnabled()) {
        drag_ = Drag{worldPoint, worldPoint};
        velocity_ = {0, 0};
        glide_.reset();
        wake();
    }
    return false;
}

bool ScrollView::dragTo(Vec2 worldPoint) {
    // Exactly the threshold is not yet a drag, and movement across the view's direction does not
    // count. Since last is untouched until then, the first step covers the whole way from the
    // start.
    if (!drag_->begun && distanceBetween({0, 0}, alongDirection(worldPoint - drag_->start)) <= kDragThreshold) {
        return false;
    }
    drag_->begun = true;
    // Both points are converted before subtracting, so the movement is in the view's own units
    // even if it is scaled.
    const Vec2 movement = alongDirection(toLocal(worldPoint) - toLocal(std::exchange(drag_->last, worldPoint)));

    // The finger works on the offset as it would be without resistance, so that going back retraces the way out.
    const Vec2 unresisted = withinRange(offset_) + (offset_ - withinRange(offset_)) / kResistance;
    // A finger going right lowers the offset and one going up raises it. Example at the top edge:
    // an offset of -20 stands for -50 without resistance; 10 more points down make -60, which is
    // shown as -24. Without bounce the factor 0 pins the offset to the edge.
    const Vec2 wanted = unresisted + Vec2{-movement.x, movement.y};
    const Vec2 offset = withinRange(wanted) + (wanted - withinRange(wanted)) * (bounces_ ? kResistance : 0);
    // Summed, as several moves may arrive before the next frame measures the speed.
    drag_->scrolled += offset - offset_;
    moveTo(offset);
    return true;
}

void ScrollView::endDrag() {
    // Clears the drag in either case; without a drag, or off stage, nothing is thrown or
    // announced.
    if (!std::exchange(drag_, std::nullopt) || !isOnStage()) return;
    velocity_ = hasInertia_ ? glm::clamp(velocity_, -kTopSpeed, kTopSpeed) : Vec2{0, 0};
    wake();
    // Announces a release beyond an edge; coast leaves this case out, so the bounce is not
    // announced twice.
    for (int axis = 0; axis < kAxes; ++axis) announceBounce(axis);
}

void ScrollView::onEnterStage() {
    // Removal from a parent took the timer away.
    if (glide_ || offset_ != withinRange(offset_)) wake();
}

void ScrollView::wake() {
    if (!isScheduled(kMotionTimer)) schedule(kMotionTimer, 0, [this](float seconds) { advance(seconds); });
}

void ScrollView::advance(float seconds) {
    // Also protects measureDrag, which divides by the seconds.
    if (seconds <= 0) return;
    if (glide_) return glide(seconds);
    if (drag_) return measureDrag(seconds);
    if (velocity_ != Vec2{0, 0} || offset_ != withinRange(offset_)) return coast(seconds);
    // Reached at rest, within range and with no glide or drag; the next wake starts the timer
    // again.
    unschedule(kMotionTimer);
}

void ScrollView::measureDrag(float seconds) {
    const Vec2 speed = std::exchange(drag_->scrolled, {0, 0}) / seconds;
    // Old speed fades by time, not by frame: after 1/60 second about 72 percent of it remains and
    // 28 percent is new. Frames without movement count as speed 0, so a resting finger loses its
    // throw.
    velocity_ = glm::mix(speed, velocity_, decay(1 / kSpeedMemory, seconds));
}

void ScrollView::glide(float seconds) {
    glide_->elapsed += seconds;
    const float left = std::max(0.F, 1 - glide_->elapsed / glide_->seconds);
    // The share of the way still left, cubed when easing: at half time 0.125 is left, so 87.5
    // percent is done.
    const Vec2 offset = glm::mix(glide_->to, glide_->from, glide_->slowsDown ? left * left * left : left);
    // Dropped before moveTo, so a new glide that a handler starts at the end is not erased.
    if (left == 0) glide_.reset();
    moveTo(offset);
}

void ScrollView::coast(float seconds) {
    const Vec2 beyondBefore = offset_ - withinRange(offset_);
    Vec2 offset = offset_ + velocity_ * seconds;
    const Vec2 nearest = withinRange(offset);
    for (int axis = 0; axis < kAxes; ++axis) {
        // Signed distance past the edge, or 0 inside. Each axis is handled alone, so one can
        // spring back while the other coasts.
        const float beyond = offset[axis] - nearest[axis];
        velocity_[axis] *= decay(beyond == 0 ? kFriction : kFrictionBeyondEdge, seconds);
        // Without bounce the axis stops at the edge at once. With it, the last half point is
        // skipped once the speed is zero, since the decay alone would only approach the edge.
        const bool rests = !bounces_ || (velocity_[axis] == 0 && std::abs(beyond) < kRestingDistance);
        offset[axis] = nearest[axis] + (rests ? 0 : beyond * decay(kSpringRate, seconds));
        // A throw at top speed within range falls below this after about 1.9 seconds.
        if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
    }
    moveTo(offset);
    for (int axis = 0; axis < kAxes; ++axis) {
        // Only an axis that was in range before this frame can begin a bounce here.
        if (beyondBefore[axis] == 0) announceBounce(axis);
    }
}

}  // namespace Tavin
