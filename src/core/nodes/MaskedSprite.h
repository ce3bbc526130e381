#pragma once

#include "core/Engine.h"
#include "engine/scene/Sprite.h"

namespace Quillmoor {

/// A picture cut to the shape of a mask: it is as opaque as the mask is, with their lower left corners together.
class MaskedSprite : public Creatable<MaskedSprite, Sprite> {
public:
    using Sprite::init;
    bool init(const std::string& imageFile, const std::string& maskFile);
};

}  // namespace Quillmoor
