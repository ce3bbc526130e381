#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Tavin {

/// An XML file that names rectangles of one picture: a sprite sheet or a bitmap font. See docs/formats.md.
struct PictureIndex {
    /// The words that tell the kinds of file apart.
    struct Format {
        const char* root;
        const char* entry;
        const char* name;
    };
    static constexpr Format kSheet{"sheet", "frame", "name"};
    static constexpr Format kFont{"font", "glyph", "char"};

    struct Entry {
        std::string name;
        Rect pixels;
        float advance = 0;
    };

    /// On `texture`, or else on the picture that the file names. Nothing, and logged, when a file is missing or
    /// damaged.
    static std::optional<PictureIndex> read(const std::string& file, const Format& format, Texture* texture = nullptr);

    Retained<Texture> texture;
    std::vector<Entry> entries;
    float lineHeight = 0;
};

}  // namespace Tavin
