#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace Tavin {

/// A rectangle of a texture.
class SpriteFrame : public Creatable<SpriteFrame> {
public:
    /// `pixels` are counted from the texture's upper left corner. A null texture is refused.
    bool init(Texture* texture, const Rect& pixels);
    /// The whole texture.
    bool init(Texture* texture);
    /// A whole picture file, through the `TextureCache`.
    bool init(const std::string& imageFile);

    Texture* texture() const { return texture_; }
    const Rect& pixels() const { return pixels_; }
    Size size() const { return pixels_.size; }
    /// The frame stretched over `area`.
    Quad quad(const Rect& area) const { return texture_->quad(area, pixels_); }

private:
    Retained<Texture> texture_;
    Rect pixels_;
};

}  // namespace Tavin
