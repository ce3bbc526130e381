/*
 * Turns the entries of a font file into a GlyphSet and hands it to GlyphLabel, which lays the text
 * out again.
 */
#include "engine/scene/labels/BitmapLabel.h"

#include "engine/base/Unicode.h"
#include "engine/render/PictureIndex.h"

namespace Tavin {

bool BitmapLabel::init(std::string text, const std::string& fontFile) {
    setText(std::move(text));
    return setFontFile(fontFile);
}

bool BitmapLabel::setFontFile(const std::string& fontFile) {
    const auto font = PictureIndex::read(fontFile, PictureIndex::kFont);
    if (!font) return false;

    GlyphSet set{font->texture, font->lineHeight};
    for (const auto& entry : font->entries) {
        std::string_view character = entry.name;
        // The first character of the entry's name is the key; of two entries with the same one,
        // the later stays.
        set.glyphs[takeCharacter(character)] = {entry.pixels, entry.advance};
    }
    setGlyphs(std::move(set));
    return true;
}

}  // namespace Tavin
