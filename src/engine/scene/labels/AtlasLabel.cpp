/*
 * Cuts a picture into a grid of equal cells and gives them to GlyphLabel as the glyphs of
 * consecutive characters, which lays the text out again.
 */
#include "engine/scene/labels/AtlasLabel.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/render/TextureCache.h"

namespace Tavin {
namespace {

constexpr int kMostGlyphs = 256;

// Counts whole cells only: a side of 100 holds 6 cells of 16. A cell below 1 gives 0, so the
// division never sees a zero.
int cellsAlong(float side, float cell) {
    return cell >= 1 ? truncated(side / cell) : 0;
}

}  // namespace

bool AtlasLabel::init(std::string text, const std::string& imageFile, Size glyphSize, char firstCharacter) {
    setText(std::move(text));
    return setAtlas(imageFile, glyphSize, firstCharacter);
}

bool AtlasLabel::setAtlas(const std::string& imageFile, Size glyphSize, char firstCharacter) {
    Texture* texture = TextureCache::getInstance()->load(imageFile);
    if (!texture) return false;

    const int columns = cellsAlong(texture->size().width, glyphSize.width);
    const int count = std::min(columns * cellsAlong(texture->size().height, glyphSize.height), kMostGlyphs);
    // This also catches 0 columns, by which the loop below would divide.
    if (count == 0) {
        logLine("[Error][AtlasLabel::setAtlas] No glyph of %g x %g fits in \"%s\"", glyphSize.width, glyphSize.height,
                imageFile);
        return false;
    }

    GlyphSet set{texture, glyphSize.height};
    for (int cell = 0; cell < count; ++cell) {
        // With 8 columns, cell 10 is in column 2 of row 1, so cells of 16 x 20 put its corner at
        // 32, 20.
        const Vec2 corner = Vec2{cell % columns, cell / columns} * glyphSize.extent();
        set.glyphs[firstCharacter + cell] = {{corner, glyphSize}, glyphSize.width};
    }
    setGlyphs(std::move(set));
    return true;
}

}  // namespace Tavin
