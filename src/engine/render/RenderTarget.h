#pragma once

#include "engine/render/Texture.h"

namespace Tavin {

class Node;

/// A texture that nodes are drawn on, clear at first. What was drawn outlives the target and a lost context.
class RenderTarget : public Creatable<RenderTarget> {
public:
    /// A size of less than a pixel is refused.
    bool init(Size size);

    /// Draws the node and all below it over what is there, as if the target were its parent.
    /// Not to be called from a node's `draw`.
    void draw(Node* node);

    /// Stored upside down: a sprite shows it upright with `setFlippedY(true)`.
    Texture* texture() const { return texture_; }
    /// What was drawn, upright and with premultiplied colours.
    Image image() const;

private:
    Retained<Texture> texture_;
};

}  // namespace Tavin
