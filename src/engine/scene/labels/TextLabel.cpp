/*
 * Wraps a text into rows and paints them into a texture that is drawn as one quad. layOut measures
 * the rows and drops the old texture; the next draw paints a new one through paint and paintRows.
 * Several changes between two draws thus cost several layouts but one painting.
 */
#include "engine/scene/labels/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace Tavin {
namespace {

constexpr int kWidestOutline = 32;

/// Where something starts that leaves `spare` room: at the first end, in the middle, or at the other end.
template <class Alignment>
int offsetFor(Alignment alignment, float spare) {
    // Left, Center and Right give shares of 0, 0.5 and 1, so a spare room of 50 gives offsets of
    // 0, 25 and 50. The clamp covers numbers that name no enumerator.
    const float share = std::clamp(static_cast<float>(alignment) / 2, 0.F, 1.F);
    return std::min(truncated(spare * share), Image::kLongestSide);
}

/// Letters at their own size are blurred unless they lie on whole pixels.
DrawState snapped(DrawState state) {
    Transform& transform = state.transform;
    if (transform[0].x == 1 && transform[1].y == 1) {
        transform[2].x = std::round(transform[2].x);
        transform[2].y = std::round(transform[2].y);
    }
    return state;
}

}  // namespace

bool TextLabel::init(std::string text, std::string fontName, float fontSize) {
    // Both are set directly, before the text, so that setText lays out once and with the final
    // font.
    fontName_ = std::move(fontName);
    fontSize_ = fontSize;
    setText(std::move(text));
    return true;
}

void TextLabel::setOutline(Color color, int width) {
    change(outlineColor_, color);
    change(outlineWidth_, std::clamp(width, 0, kWidestOutline));
}

void TextLabel::layOut() {
    texture_.reset();
    rows_.clear();
    const auto margins = static_cast<float>(2 * outlineWidth_);
    Size needed;
    if (!text().empty()) {
        font_ = &Font::get(fontName_, fontSize_);
        if (!font_->hasGlyphsFor(text())) font_ = &Font::get({}, fontSize_);

        // At least 1, because 0 stands for no set width: a label 40 wide with an outline of 32
        // would otherwise get 40 - 64 = -24.
        const float rowWidth = dimensions_.width > 0 ? std::max(dimensions_.width - margins, 1.F) : 0;
        for (const std::string_view row : font_->wrap(text(), rowWidth)) rows_.push_back({row, font_->widthOf(row)});
        const Row widest = std::ranges::max(rows_, {}, &Row::width);
        needed = {static_cast<float>(widest.width) + margins, textHeight() + margins};
    }
    laidOutSize_ = {dimensions_.width > 0 ? dimensions_.width : needed.width,
                    dimensions_.height > 0 ? dimensions_.height : needed.height};
    setContentSize(laidOutSize_);
}

float TextLabel::textHeight() const {
    return static_cast<float>(lineCount()) * static_cast<float>(font_->lineHeight());
}

void TextLabel::draw(Renderer& renderer, const DrawState& state) {
    // font_ is set by a layout that has text, so rows also mean that there is a font to paint
    // with.
    if (rows_.empty() || laidOutSize_.width == 0) return;
    if (!texture_) texture_ = Texture::create(paint());
    const Size size = texture_->size();
    renderer.submit({.area = {{0, std::ceil(laidOutSize_.height) - size.height}, size}}, snapped(state), {texture_},
                    globalZOrder());
}

Image TextLabel::paint() const {
    Image image{truncated(std::ceil(laidOutSize_.width)), truncated(std::ceil(laidOutSize_.height))};
    image.premultiply();
    // The outline goes first, so that the letters lie on top of it.
    if (outlineWidth_ > 0) paintRows(image, outlineColor_, outlineWidth_);
    paintRows(image, textColor_, 0);
    return image;
}

void TextLabel::paintRows(Image& image, Color color, int outline) const {
    // Placing uses outlineWidth_ and not the outline argument, so both passes put the letters in
    // the same spot. In a label 104 wide with an outline of 2, the room is 100, and a centred row
    // of 60 starts at 2 + 20 = 22.
    const Vec2 room = laidOutSize_.extent() - static_cast<float>(2 * outlineWidth_);
    int y = outlineWidth_ + offsetFor(verticalAlignment_, room.y - textHeight());
    for (const Row& row : rows_) {
        // Here y grows downwards, so the rows that follow would lie below the image too.
        if (y >= image.height()) break;
        const int x = outlineWidth_ + offsetFor(alignment_, room.x - static_cast<float>(row.width));
        font_->paint(image, row.text, x, y, color, outline);
        y += font_->lineHeight();
    }
}

}  // namespace Tavin
