#pragma once

#include "core/nodes/AnimationSprite.h"

namespace Quillmoor {

/// An animation whose frames come from a sprite sheet.
class UIEffectSprite : public Creatable<UIEffectSprite, AnimationSprite> {
public:
    using AnimationSprite::init;
    /// The pattern, such as "glow_%02d.png", names the frames from 0 on. Fails when the sheet lacks the first.
    bool init(const std::string& sheetFile, const std::string& framePattern);
};

}  // namespace Quillmoor
