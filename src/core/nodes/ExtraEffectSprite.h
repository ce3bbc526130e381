#pragma once

#include <map>

#include "core/nodes/BasicEffect.h"
#include "engine/scene/Sprite.h"

namespace Quillmoor {

/// A sprite drawn through a main effect, and once more through each extra effect. A null effect is ignored.
class ExtraEffectSprite : public Creatable<ExtraEffectSprite, Sprite> {
public:
    static ExtraEffectSprite* createWithSpriteFrame(SpriteFrame* frame) { return create(frame); }
    /// Null for a missing picture; without the shader the picture keeps its colours.
    static ExtraEffectSprite* createGreySprite(const std::string& imageFile);

    void setEffect(BasicEffect* effect);
    /// Drawn by ascending order: under the sprite when that is negative, else over it.
    void addEffect(BasicEffect* effect, int order);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Retained<BasicEffect> mainEffect_;
    std::multimap<int, Retained<BasicEffect>> extraEffects_;
};

}  // namespace Quillmoor
