/*
 * Holds a rectangle of a texture; the shorter `init`s fill in the whole picture and end in the
 * first.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace Tavin {

bool SpriteFrame::init(Texture* texture, const Rect& pixels) {
    texture_ = texture;
    pixels_ = pixels;
    return texture != nullptr;
}

bool SpriteFrame::init(Texture* texture) {
    // Null must stop here, before `size()` is called on it.
    return texture && init(texture, {{0, 0}, texture->size()});
}

bool SpriteFrame::init(const std::string& imageFile) {
    return init(TextureCache::getInstance()->load(imageFile));
}

}  // namespace Tavin
