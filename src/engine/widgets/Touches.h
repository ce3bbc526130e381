#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/widgets/Widget.h"

namespace Tavin {

/// Brings the finger to the widgets of the running scene. Points are design points; main thread only.
///
/// The topmost widget under the finger takes the touch and keeps it until the finger lifts, wherever the widget is
/// moved and whatever comes to cover it. One that has left the stage hears no more of it.
class Touches : public Singleton<Touches> {
public:
    /// There is one finger: a touch that is still down is cancelled first. False when no widget took the touch.
    bool began(Vec2 point);
    void moved(Vec2 point);
    void ended(Vec2 point);
    void cancelled();

    /// The widgets that a touch at the point would reach, topmost first.
    static RetainedVector<Widget> widgetsAt(Vec2 point);

private:
    /// A widget that took the touch.
    struct Hold {
        Weak<Widget> widget;
        /// The widget and those around it when the touch began, innermost first.
        std::vector<Weak<Widget>> enclosing;
    };

    static Hold holdOf(Widget* widget);
    static bool offerDrag(const Hold& hold, TouchPhase phase, Vec2 point);
    static void follow(const Hold& hold, TouchPhase phase, Vec2 point);
    static void letGo(const Hold& hold, TouchPhase phase, Vec2 point);

    std::vector<Hold> holds_;
    Vec2 point_{0, 0};
};

}  // namespace Tavin
