#pragma once

#include "engine/scene/Sprite.h"

namespace Tavin {

/// A sprite whose corners keep their size while its centre and edges stretch to the content size.
/// Where that is too small for the corners, they shrink.
class NineSlice : public Creatable<NineSlice, Sprite> {
public:
    using Sprite::init;
    bool init(const std::string& imageFile, const Rect& center);

    /// The part that stretches, in pixels from the picture's upper left corner. An empty one is the middle third.
    const Rect& center() const { return center_; }
    void setCenter(const Rect& center) { center_ = center; }
    /// Unsliced, it stretches as a plain sprite does.
    void setSliced(bool sliced) { sliced_ = sliced; }

protected:
    void drawWith(Renderer& renderer, const DrawState& state, Program* program) override;

private:
    Rect center_;
    bool sliced_ = true;
};

}  // namespace Tavin
