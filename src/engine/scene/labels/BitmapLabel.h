#pragma once

#include "engine/scene/labels/GlyphLabel.h"

namespace Tavin {

/// A text in a bitmap font. The format of the font file is in docs/formats.md.
class BitmapLabel : public Creatable<BitmapLabel, GlyphLabel> {
public:
    /// Without a font it shows nothing.
    bool init() override { return true; }
    bool init(std::string text, const std::string& fontFile);

    /// False, and logged, when a file is missing or damaged; the label then keeps its font.
    bool setFontFile(const std::string& fontFile);
};

}  // namespace Tavin
