/*
 * Draws a panel as a background part that follows the panel's size, with the children optionally
 * clipped to it. The shield builds on this and accepts touches by its hit test, not by its bounds.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Backdrop.h"

namespace Tavin {

Layout::Layout() : background_(makePart<Backdrop>()) {
    Node::setAnchorPoint({0, 0});
}

void Layout::setBackgroundColor(Color color, float cornerRadius) {
    background_->setFill(color, cornerRadius);
}

Color Layout::backgroundColor() const {
    return background_->fill();
}

void Layout::setBackgroundPicture(const std::string& picture, bool nineSlice) {
    background_->setPicture(picture);
    background_->setSlicesPicture(nineSlice);
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    background_->setContentSize(size);
}

void Layout::drawTree(Renderer& renderer, const DrawState& state) {
    if (!clipping_) return Widget::drawTree(renderer, state);
    // A named object, so the clip lasts until the return, after the tree is drawn; a temporary
    // would end it before.
    const Renderer::ClipScope clip{renderer, Rect{{0, 0}, getContentSize()}, state.transform};
    Widget::drawTree(renderer, state);
}

bool TouchShield::init(Color color) {
    // The size is read once, here.
    setContentSize(Stage::getInstance()->visibleSize());
    setBackgroundColor(color);
    setTouchEnabled(true);
    return true;
}

}  // namespace Tavin
