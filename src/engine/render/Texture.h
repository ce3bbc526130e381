#pragma once

#include <string>

#include "engine/base/Factory.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"

namespace Tavin {

/// A picture that can be drawn. It goes to the graphics context when it is first drawn, and again after a loss.
class Texture : public Creatable<Texture> {
public:
    ~Texture() override;

    /// With the `file` that the image came from, the texture reads that again instead of keeping a copy in memory.
    /// An empty image is refused.
    bool init(Image image, std::string file = {});

    /// In pixels, which are design points.
    Size size() const { return size_; }
    /// Shows `pixels`, counted from the texture's upper left corner, on `area`.
    Quad quad(const Rect& area, const Rect& pixels) const;

private:
    friend class Device;
    friend class RenderTarget;

    /// Makes it the current texture of the context with that id, and answers its name there.
    unsigned bind(unsigned contextId);
    void upload();

    Size size_;
    /// Premultiplied.
    Image pixels_;
    std::string file_;
    unsigned name_ = 0;
    unsigned contextId_ = 0;
};

}  // namespace Tavin
