/*
 * Draws one rectangle of the content size; its colour comes from the draw state, not from the
 * quad.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace Tavin {

bool ColorLayer::init(Color color) {
    return init(color, Stage::getInstance()->visibleSize());
}

bool ColorLayer::init(Color color, Size size) {
    setColor(color);
    // `setColor` leaves the opacity alone, so the alpha is handed over separately.
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.submit({.area = {{0, 0}, getContentSize()}}, state, {.blend = blend_}, globalZOrder());
}

}  // namespace Tavin
