#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/labels/Label.h"

namespace Tavin {

/// Ready-made letters on one texture.
struct GlyphSet {
    struct Glyph {
        Rect pixels;
        /// How far the pen moves on.
        float advance = 0;
    };

    Retained<Texture> texture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// A text set in ready-made letters. A character that has no glyph is left out.
class GlyphLabel : public Label {
protected:
    void setGlyphs(GlyphSet glyphs);

    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    GlyphSet glyphs_;
    std::vector<Quad> quads_;
};

}  // namespace Tavin
