/*
 * Composes the cut picture once, at creation, in an off-screen target, and then shows that
 * target's texture as an ordinary sprite.
 */
#include "core/nodes/MaskedSprite.h"

#include "engine/render/RenderTarget.h"

namespace Quillmoor {
namespace {

// The source is scaled by the alpha already in the target, and the old content is dropped: where
// the mask left 0.5, the image lands at half strength.
constexpr Blend kKeepWhereOpaque{BlendFactor::DestinationAlpha, BlendFactor::Zero};

void drawOn(RenderTarget& target, Sprite& sprite, Blend blend) {
    sprite.setAnchorPoint({0, 0});
    sprite.setBlend(blend);
    target.draw(&sprite);
}

}  // namespace

bool MaskedSprite::init(const std::string& imageFile, const std::string& maskFile) {
    Sprite* image = Sprite::create(imageFile);
    Sprite* mask = Sprite::create(maskFile);
    RenderTarget* target = image && mask ? RenderTarget::create(image->getContentSize()) : nullptr;
    if (!target) return false;

    // The mask goes first, because the image's blend reads the alpha that it leaves.
    drawOn(*target, *mask, Blends::Replace);
    drawOn(*target, *image, kKeepWhereOpaque);
    setFlippedY(true);
    return Sprite::init(target->texture());
}

}  // namespace Quillmoor
