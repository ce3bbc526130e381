/*
 * Shows a widget's face as a picture or as a filled square with round corners. The setters only
 * store what they are given and leave it to `refresh` to work out frame, slicing and colour
 * together. Squares are painted in white once for each radius, kept in the texture cache, then
 * stretched and tinted, so size and colour need no new texture.
 */
#include "engine/widgets/Backdrop.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace Tavin {
namespace {

constexpr int kLargestRadius = 256;
/// The straight pixels between two corners. The inner two stretch, so that filtering never reaches a corner.
constexpr int kStraightPixels = 4;

// Each pixel's cover comes from its distance to the nearest point of the inner square. With radius
// 8 the side is 20 and that square spans 8 to 12: pixel (2, 2) has its centre 7.78 away, so its
// cover is 8.5 - 7.78 = 0.72. Radius 0 skips the loop and leaves a full square.
Image paintRoundedSquare(int radius) {
    const int side = 2 * radius + kStraightPixels;
    const auto reach = static_cast<float>(radius);
    Image image{side, side, Colors::White};
    for (int y = 0; y < side && radius > 0; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 point = Vec2{x, y} + 0.5F;
            const float outward = distanceBetween(point, glm::clamp(point, reach, static_cast<float>(side - radius)));
            const float cover = std::clamp(reach + 0.5F - outward, 0.F, 1.F);
            image.setPixel(x, y, {.a = static_cast<std::uint8_t>(cover * Colors::White.a)});
        }
    }
    return image;
}

SpriteFrame* roundedSquare(int radius) {
    TextureCache* cache = TextureCache::getInstance();
    const std::string key = formatText("/<rounded square %d>", radius);
    Texture* texture = cache->find(key);
    return SpriteFrame::create(texture ? texture : cache->add(key, paintRoundedSquare(radius)));
}

// For radius 8 the straight pixels are 8 to 11, and 9 and 10 stretch.
Rect stretchingPixels(int radius) {
    const auto start = static_cast<float>(radius + 1);
    return {{start, start}, {kStraightPixels - 2, kStraightPixels - 2}};
}

}  // namespace

void Backdrop::setPicture(const std::string& picture) {
    // A name whose frame is missing is looked up again.
    if (picture == picture_ && pictureFrame_) return;
    picture_ = picture;
    pictureFrame_ = picture_.empty() ? nullptr : SpriteFrameCache::getInstance()->frameOrFile(picture_);
    refresh();
}

void Backdrop::setSlicesPicture(bool slices) {
    slicesPicture_ = slices;
    refresh();
}

void Backdrop::setShade(Color shade) {
    if (std::exchange(shade_, shade) != shade) refresh();
}

void Backdrop::setFill(Color color, float cornerRadius) {
    fill_ = color;
    cornerRadius_ = std::clamp(truncated(cornerRadius), 0, kLargestRadius);
    refresh();
}

void Backdrop::refresh() {
    // Read first and set again last, so that a change of frame can't alter the size.
    const Size size = getContentSize();
    const bool showsFill = !pictureFrame_ && fill_.a > 0;
    setFrame(showsFill ? roundedSquare(cornerRadius_) : pictureFrame_.get());
    setSliced(showsFill ? cornerRadius_ > 0 : slicesPicture_);
    setCenter(showsFill ? stretchingPixels(cornerRadius_) : Rect{});
    const Color color = showsFill ? fill_ : shade_;
    setColor(color);
    setOpacity(color.a);
    setContentSize(size);
}

}  // namespace Tavin
