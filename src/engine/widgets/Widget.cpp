#include "engine/widgets/Widget.h"

namespace Tavin {

Widget::Widget() {
    Node::setAnchorPoint({0.5F, 0.5F});
    setCascadesColor(true);
    setCascadesOpacity(true);
}

void Widget::onTap(std::function<void()> handler) {
    addTouchEventListener([handler = std::move(handler)](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended && handler) handler();
    });
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size size = getContentSize();
    return size.width > 0 && size.height > 0 && Rect{{0, 0}, size}.contains(toLocal(worldPoint));
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) onPressChanged(pressed);
}

void Widget::deliver(TouchPhase phase, Vec2 worldPoint) {
    if (phase == TouchPhase::Began) touchStart_ = worldPoint;
    touchPoint_ = worldPoint;
    onTouch(phase);
    if (const TouchHandler handler = touchHandler_) handler(this, phase);
}

}  // namespace Tavin
