/*
 * Shows one frame of a picture as a single quad stretched over the node's content. The frame sets
 * the content size, drawWith makes a quad from both, and submit mirrors that quad before it goes
 * to the renderer with the texture and the blend.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace Tavin {

Sprite* Sprite::createWithFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->find(name);
    // The null frame still goes on to create, where init then fails.
    if (!frame) logLine("[Error][Sprite::createWithFrameName] Missing frame \"%s\"", name);
    return create(frame);
}

bool Sprite::init(SpriteFrame* frame) {
    setFrame(frame);
    return frame != nullptr;
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->size() : Size{});
}

void Sprite::drawWith(Renderer& renderer, const DrawState& state, Program* program) {
    if (frame_) submit(renderer, state, frame_->quad({{0, 0}, getContentSize()}), program);
}

void Sprite::submit(Renderer& renderer, const DrawState& state, Quad quad, Program* program) const {
    if (flippedX_) {
        // Mirrors the piece's place within the content: at a width of 100, a piece from 10 to 30
        // moves to 100 - 30 = 70. Swapping the corners then mirrors the pixels inside it.
        quad.area.origin.x = getContentSize().width - quad.area.right();
        std::swap(quad.upperLeft.x, quad.lowerRight.x);
    }
    if (flippedY_) {
        quad.area.origin.y = getContentSize().height - quad.area.top();
        std::swap(quad.upperLeft.y, quad.lowerRight.y);
    }
    renderer.submit(quad, state, {texture(), blend_, program}, globalZOrder());
}

}  // namespace Tavin
