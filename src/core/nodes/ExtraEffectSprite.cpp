/*
 * Draws a sprite in several passes over the same spot, ordered by a sorted map of extra effects.
 * The main effect replaces the program of the sprite's own pass, while each extra effect adds a
 * pass with its own program.
 */
#include "core/nodes/ExtraEffectSprite.h"

namespace Quillmoor {

ExtraEffectSprite* ExtraEffectSprite::createGreySprite(const std::string& imageFile) {
    ExtraEffectSprite* sprite = create(imageFile);
    if (sprite) sprite->setEffect(GreyEffect::create());
    return sprite;
}

void ExtraEffectSprite::setEffect(BasicEffect* effect) {
    if (!effect || effect == mainEffect_) return;
    effect->setTarget(this);
    mainEffect_ = effect;
    setProgram(effect->program());
}

void ExtraEffectSprite::addEffect(BasicEffect* effect, int order) {
    if (!effect) return;
    effect->setTarget(this);
    // Effects of equal order are all kept and drawn in the order in which they were added.
    extraEffects_.emplace(order, effect);
}

void ExtraEffectSprite::draw(Renderer& renderer, const DrawState& state) {
    const auto drawExtras = [&](auto first, auto last) {
        for (; first != last; ++first) drawWith(renderer, state, first->second->program());
    };
    // With orders -2, -1, 0 and 3 this points at 0: the first two go under the sprite, the others
    // over it.
    const auto firstAbove = extraEffects_.lower_bound(0);
    drawExtras(extraEffects_.begin(), firstAbove);
    Sprite::draw(renderer, state);
    drawExtras(firstAbove, extraEffects_.end());
}

}  // namespace Quillmoor
