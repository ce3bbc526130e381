#pragma once

#include "engine/scene/Node.h"

namespace Tavin {

/// Shows its children only inside the shape of a stencil; without one it shows them whole.
class ClipNode : public Creatable<ClipNode, Node> {
public:
    using Node::init;
    bool init(Node* stencil);

    /// A node in this one's space that is not drawn itself: its shape is where its pictures are at least half opaque.
    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil) { stencil_ = stencil; }
    /// Makes the stencil a rectangle of this node's space.
    void setStencilRect(const Rect& area);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Retained<Node> stencil_;
};

}  // namespace Tavin
