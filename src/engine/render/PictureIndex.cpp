/*
 * Turns an XML file into named pixel rectangles on one texture. `read` parses the bytes, settles
 * the texture and only then takes the entries, because `isSound` measures each against the
 * texture's size. One bad entry refuses the whole file, so a caller never gets a partial index.
 */
#include "engine/render/PictureIndex.h"

#include <filesystem>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace Tavin {
namespace {

// Whole numbers only: `as_int` reads "12.7" as 12 and a word as 0. `fallback` serves a missing
// attribute alone.
float pixelsOf(const pugi::xml_node& element, const char* attribute, float fallback = 0) {
    const pugi::xml_attribute value = element.attribute(attribute);
    return value ? static_cast<float>(value.as_int()) : fallback;
}

PictureIndex::Entry entryOf(const pugi::xml_node& element, const PictureIndex::Format& format) {
    const Rect pixels{{pixelsOf(element, "x"), pixelsOf(element, "y")},
                      {pixelsOf(element, "width"), pixelsOf(element, "height")}};
    return {element.attribute(format.name).value(), pixels, pixelsOf(element, "advance", pixels.size.width)};
}

bool isSound(const PictureIndex::Entry& entry, Size picture) {
    const Rect whole{{0, 0}, picture};
    const Rect& pixels = entry.pixels;
    // The signs are checked apart from the corners: in a picture 100 wide, x 50 with width -20 has
    // both corners, 50 and 30, inside.
    return !entry.name.empty() && pixels.size.width >= 0 && pixels.size.height >= 0 && whole.contains(pixels.origin) &&
           whole.contains(pixels.origin + pixels.size.extent());
}

std::string picturePathOf(std::filesystem::path file, const pugi::xml_node& root) {
    const pugi::xml_attribute image = root.attribute("image");
    // For `ui/a.xml`, image `b.png` gives `ui/b.png`, and no image gives `ui/a.png`.
    return image ? file.replace_filename(image.value()) : file.replace_extension(".png");
}

// The `nullopt` converts to the optional that `read` returns, so a refusal is logged and returned
// in one statement.
std::nullopt_t refuse(const char* fault, const PictureIndex::Format& format, const std::string& file) {
    logLine("[Error][PictureIndex::read] %s %s \"%s\"", fault, format.root, file);
    return std::nullopt;
}

}  // namespace

std::optional<PictureIndex> PictureIndex::read(const std::string& file, const Format& format, Texture* texture) {
    const auto bytes = Files::read(file);
    if (!bytes) return refuse("Missing", format, file);

    pugi::xml_document document;
    const bool isXml = document.load_buffer(bytes->data(), bytes->size());
    const pugi::xml_node root = document.child(format.root);
    if (!isXml || !root) return refuse("Damaged", format, file);

    PictureIndex index{texture ? texture : TextureCache::getInstance()->load(picturePathOf(file, root))};
    if (!index.texture) return std::nullopt;

    float tallest = 0;
    for (const pugi::xml_node& element : root.children(format.entry)) {
        const Entry& entry = index.entries.emplace_back(entryOf(element, format));
        if (!isSound(entry, index.texture->size())) return refuse("Damaged", format, file);
        tallest = std::max(tallest, entry.pixels.size.height);
    }
    index.lineHeight = pixelsOf(root, "lineHeight", tallest);
    return index;
}

}  // namespace Tavin
