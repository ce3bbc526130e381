/*
 * Turns the text into one quad for each character that has a glyph, and submits those quads
 * whenever the label is drawn. layOut rebuilds the quads and the content size from nothing; draw
 * only reads them.
 */
#include "engine/scene/labels/GlyphLabel.h"

#include <algorithm>

#include "engine/base/Unicode.h"
#include "engine/render/Renderer.h"

namespace Tavin {

void GlyphLabel::setGlyphs(GlyphSet glyphs) {
    glyphs_ = std::move(glyphs);
    layOut();
}

void GlyphLabel::layOut() {
    quads_.clear();
    const auto lines = text().empty() ? 0 : std::ranges::count(text(), '\n') + 1;
    Size size{0, static_cast<float>(lines) * glyphs_.lineHeight};
    // Heights count upwards, so the first line is the highest: three lines of 20 start at 40, 20
    // and 0.
    Vec2 pen{0, size.height - glyphs_.lineHeight};
    for (std::string_view rest = text(); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == U'\n') {
            pen = {0, pen.y - glyphs_.lineHeight};
        } else if (const auto entry = glyphs_.glyphs.find(character); entry != glyphs_.glyphs.end()) {
            const GlyphSet::Glyph& glyph = entry->second;
            quads_.push_back(glyphs_.texture->quad({pen, glyph.pixels.size}, glyph.pixels));
            pen.x += glyph.advance;
            // A glyph may be wider than its advance, so its right edge counts as well as the pen.
            size.width = std::max({size.width, pen.x, quads_.back().area.right()});
        }
    }
    setContentSize(size);
}

void GlyphLabel::draw(Renderer& renderer, const DrawState& state) {
    for (const Quad& quad : quads_) renderer.submit(quad, state, {glyphs_.texture}, globalZOrder());
}

}  // namespace Tavin
