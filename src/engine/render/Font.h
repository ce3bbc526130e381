#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace Tavin {

/// A TrueType font at one size. Texts are UTF-8, and lengths are in bytes. Main thread only.
class Font {
public:
    /// `name` is a font file on the search paths. Any other name, such as a system font's, gives the default font.
    /// Fonts are kept for the whole run.
    static const Font& get(const std::string& name, float size);

    Font(std::string file, int size);
    Font(const Font&) = delete;
    ~Font();

    int lineHeight() const { return lineHeight_; }
    int widthOf(std::string_view line) const;
    bool hasGlyphsFor(std::string_view text) const;

    /// How much of the line's start goes on a row of that width. Rows break after spaces and between Chinese
    /// characters, but not before closing punctuation. 0 when not even the first word fits.
    std::size_t fittingLength(std::string_view line, float width) const;
    /// The rows of a text, broken at newlines and, unless it is 0, at the width. A word wider than a row is cut.
    std::vector<std::string_view> wrap(std::string_view text, float width) const;

    /// Paints a line over a premultiplied image, with the upper left corner of its row at (x, y). With an `outline` the
    /// letters are that much fatter on every side.
    void paint(Image& image, std::string_view line, int x, int y, Color color, int outline = 0) const;

private:
    /// How much of the line's start fits, wherever that ends.
    std::size_t lengthWithin(std::string_view line, float width) const;
    /// Null when not even the default font can be opened.
    _TTF_Font* face(int outline = 0) const;

    std::string file_;
    int size_;
    int lineHeight_;
    /// By outline width, since changing that on a face throws away its glyphs.
    mutable std::vector<_TTF_Font*> faces_;
};

}  // namespace Tavin
