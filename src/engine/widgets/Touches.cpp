#include "engine/widgets/Touches.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/widgets/Keyboard.h"

namespace Tavin {
namespace {

/// Appends the touchable widgets under the point in drawing order.
void collectWidgets(Node* node, Vec2 point, RetainedVector<Widget>& found) {
    if (!node->isVisible()) return;
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && (!widget->isEnabled() || (widget->isClipping() && !widget->hitTest(point)))) return;

    bool awaitsItsTurn = widget && widget->isTouchEnabled() && widget->hitTest(point);
    node->forEachPartAndChild([&](Node* inner) {
        if (inner->localZOrder() >= 0 && std::exchange(awaitsItsTurn, false)) found.emplace_back(widget);
        collectWidgets(inner, point, found);
    });
    if (awaitsItsTurn) found.emplace_back(widget);
}

bool hasLeft(const Node* node, const Node* enclosing) {
    if (!node || !node->isOnStage()) return false;
    while (node && node != enclosing) node = node->parent();
    return node == nullptr;
}

}  // namespace

RetainedVector<Widget> Touches::widgetsAt(Vec2 point) {
    RetainedVector<Widget> widgets;
    if (Node* scene = Stage::getInstance()->runningScene()) collectWidgets(scene, point, widgets);
    std::ranges::stable_sort(widgets, {}, [](const Widget* widget) { return widget->globalZOrder(); });
    std::ranges::reverse(widgets);

    const auto last = std::ranges::find_if(widgets, [](const Widget* widget) { return widget->swallowsTouches(); });
    if (last != widgets.end()) widgets.erase(last + 1, widgets.end());
    return widgets;
}

bool Touches::began(Vec2 point) {
    cancelled();
    point_ = point;
    const RetainedVector<Widget> widgets = widgetsAt(point);
    Keyboard::getInstance()->noteTouch(widgets.empty() ? nullptr : widgets.front().get());
    for (Widget* widget : widgets) holds_.push_back(holdOf(widget));
    for (const Hold& hold : std::vector{holds_}) follow(hold, TouchPhase::Began, point);
    return !widgets.empty();
}

void Touches::moved(Vec2 point) {
    if (std::exchange(point_, point) == point) return;
    for (const Hold& hold : std::vector{holds_}) follow(hold, TouchPhase::Moved, point);
}

void Touches::ended(Vec2 point) {
    moved(point);
    for (const Hold& hold : std::exchange(holds_, {})) letGo(hold, TouchPhase::Ended, point);
}

void Touches::cancelled() {
    for (const Hold& hold : std::exchange(holds_, {})) letGo(hold, TouchPhase::Cancelled, point_);
}

Touches::Hold Touches::holdOf(Widget* widget) {
    Hold hold{widget, {}};
    for (Node* node = widget; node; node = node->parent()) {
        if (auto* around = dynamic_cast<Widget*>(node)) hold.enclosing.emplace_back(around);
    }
    return hold;
}

bool Touches::offerDrag(const Hold& hold, TouchPhase phase, Vec2 point) {
    bool dragged = false;
    for (const Weak<Widget>& enclosing : hold.enclosing) {
        const Retained widget{enclosing.get()};
        if (!widget) continue;
        // One drag moves one widget, and none that the touched one has been carried out of.
        if (phase == TouchPhase::Moved && (dragged || hasLeft(hold.widget, widget))) continue;
        dragged |= widget->followDrag(phase, point, hold.widget);
    }
    return dragged;
}

void Touches::follow(const Hold& hold, TouchPhase phase, Vec2 point) {
    const Retained widget{hold.widget.get()};
    const bool dragged = offerDrag(hold, phase, point);
    if (!widget || !widget->isOnStage()) return;

    const bool wasInside = widget->hitTest(point);
    widget->setPressed(wasInside && !dragged);
    widget->deliver(phase, point);
    // A widget that its handler carries along has caught up with the finger by now.
    if (!wasInside && !dragged) widget->setPressed(widget->hitTest(point));
}

void Touches::letGo(const Hold& hold, TouchPhase phase, Vec2 point) {
    const Retained widget{hold.widget.get()};
    offerDrag(hold, phase, point);
    if (!widget) return;

    const bool counts = widget->pressed_ && widget->isEnabled() && widget->isTouchEnabled();
    widget->setPressed(false);
    if (widget->isOnStage()) widget->deliver(counts ? phase : TouchPhase::Cancelled, point);
}

}  // namespace Tavin
