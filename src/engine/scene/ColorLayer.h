#pragma once

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace Tavin {

/// A rectangle filled with the node's colour and opacity, anchored at its lower left corner.
class ColorLayer : public Creatable<ColorLayer, Node> {
public:
    /// Clear, and as large as the visible area.
    bool init() override { return init(Colors::Clear); }
    /// As large as the visible area. The colour's alpha becomes the opacity.
    bool init(Color color);
    bool init(Color color, Size size);

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Blend blend_;
};

}  // namespace Tavin
