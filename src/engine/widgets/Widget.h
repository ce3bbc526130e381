#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace Tavin {

/// A touch begins, moves any number of times, and then either ends or is cancelled. It is cancelled when the finger
/// lifts outside the widget, when it has scrolled a view that holds the widget, or when the system takes it away.
enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// A node that can take touches. It is anchored at its centre, and its children take its colour and opacity.
class Widget : public Creatable<Widget, Node> {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

    Widget();

    /// Off at first, except for buttons, scroll views and text fields.
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// A widget has one handler: this replaces the last one, which may be the one that is running.
    virtual void addTouchEventListener(TouchHandler handler) { touchHandler_ = std::move(handler); }
    /// The same for a handler that cares only for a touch that ends.
    void onTap(std::function<void()> handler);
    /// Whether a touch that this widget takes is kept from those below it. On at first.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// Where the present or the last touch began, and where it is or was lifted, in world points.
    Vec2 touchStart() const { return touchStart_; }
    Vec2 touchPoint() const { return touchPoint_; }
    float touchTravel() const { return distanceBetween(touchStart_, touchPoint_); }
    /// Whether the point lies in the area that takes touches.
    virtual bool hitTest(Vec2 worldPoint) const;

    /// Neither a disabled widget nor anything in it takes a touch. It looks as before.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Looks only, and only of the kinds that have them: a widget that is not bright still takes touches.
    bool isBright() const { return bright_; }
    virtual void setBright(bool bright) { bright_ = bright; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    /// A mark for tiles and cards that can be chosen. No touch changes it.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    /// Whether what lies outside the content rectangle is neither drawn nor touched.
    virtual bool isClipping() const { return false; }
    /// Places the children now, for the kinds that place them.
    virtual void doLayout() {}

protected:
    /// A new part, which lives as long as this widget.
    template <class T>
    T* makePart() {
        const auto part = makeRetained<T>();
        addPart(part);
        return part;
    }

    /// The finger came down on the widget or slid back onto it, or it lifted or slid off. Precedes the handler.
    virtual void onPressChanged(bool /*pressed*/) {}
    /// Precedes the handler.
    virtual void onTouch(TouchPhase /*phase*/) {}
    /// Follows a touch on this widget or on one inside it. True when the touch is a drag of this widget, and so
    /// no longer a press of the touched one.
    virtual bool followDrag(TouchPhase /*phase*/, Vec2 /*worldPoint*/, Widget* /*touched*/) { return false; }

private:
    friend class Touches;

    void setPressed(bool pressed);
    void deliver(TouchPhase phase, Vec2 worldPoint);

    TouchHandler touchHandler_;
    Vec2 touchStart_{0, 0};
    Vec2 touchPoint_{0, 0};
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool pressed_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
};

}  // namespace Tavin
