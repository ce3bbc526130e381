/*
 * Draws nodes through the `Renderer` and keeps the resulting pixels in a texture that has no file.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Numbers.h"
#include "engine/render/Renderer.h"

namespace Tavin {

bool RenderTarget::init(Size size) {
    texture_ = Texture::create(Image{truncated(size.width), truncated(size.height)});
    return texture_ != nullptr;
}

void RenderTarget::draw(Node* node) {
    if (!node) return;
    Image drawn = Renderer::getInstance()->drawOnTexture(*node, *texture_);
    // Empty without a context; the old pixels must then stay.
    if (!drawn.empty()) texture_->pixels_ = std::move(drawn);
}

Image RenderTarget::image() const {
    Image upright = texture_->pixels_;
    upright.flipVertically();
    return upright;
}

}  // namespace Tavin
