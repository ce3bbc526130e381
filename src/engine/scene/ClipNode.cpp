/*
 * Draws a node's whole subtree, its own picture included, inside a clip made from the stencil, or
 * unclipped without one.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"

namespace Tavin {

bool ClipNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClipNode::setStencilRect(const Rect& area) {
    setStencil(ColorLayer::create(Colors::White, area.size));
    stencil_->setPosition(area.origin);
}

void ClipNode::drawTree(Renderer& renderer, const DrawState& state) {
    if (!stencil_) return Node::drawTree(renderer, state);
    // Named, so that the clip lasts until the function returns, after the children are drawn.
    const Renderer::ClipScope clip{renderer, *stencil_, state.transform};
    Node::drawTree(renderer, state);
}

}  // namespace Tavin
