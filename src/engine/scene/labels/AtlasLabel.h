#pragma once

#include "engine/scene/labels/GlyphLabel.h"

namespace Tavin {

/// A text in glyphs of one size that lie in a picture in the order of their characters, row by row.
class AtlasLabel : public Creatable<AtlasLabel, GlyphLabel> {
public:
    /// Without an atlas it shows nothing.
    bool init() override { return true; }
    bool init(std::string text, const std::string& imageFile, Size glyphSize, char firstCharacter);

    /// False, and logged, when the picture does not load or holds no glyph; the label then keeps its atlas.
    bool setAtlas(const std::string& imageFile, Size glyphSize, char firstCharacter);
};

}  // namespace Tavin
