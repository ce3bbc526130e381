/*
 * Cuts the picture into three columns and three rows and draws the nine crossings as separate
 * quads. `slicesOf` works out one side and serves both directions, pairing each stretch of the
 * picture with its place in the node. `drawWith` leaves the work to the plain sprite when slicing
 * is off or the size is the picture's own.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

namespace Tavin {
namespace {

/// One of the three stretches along a side, from the left or from the top.
struct Slice {
    float pictureStart = 0;
    float pictureLength = 0;
    float start = 0;
    float length = 0;
};

// A picture 30 long whose centre starts at 10 and is 10 long, drawn 100 long, gives lengths 10, 80
// and 10. Drawn 10 long, `shrink` is 10 / 20, and they become 5, 0 and 5.
std::array<Slice, 3> slicesOf(float picture, float centerStart, float centerLength, float length) {
    const float before = std::clamp(centerStart, 0.F, picture);
    // A centre that reaches past the picture is cut to it, so the three parts add up to the
    // picture.
    const float middle = std::clamp(centerLength, 0.F, picture - before);
    const float after = picture - before - middle;
    const float shrink = before + after > length ? length / (before + after) : 1;
    // Stretched, the centre's outer half pixels would be long smears of the edges beside them.
    const float inset = std::min(middle, 1.F) / 2;
    return {{{0, before, 0, before * shrink},
             {before + inset, middle - 2 * inset, before * shrink, length - (before + after) * shrink},
             {picture - after, after, length - after * shrink, after * shrink}}};
}

Rect middleThirdOf(Size picture) {
    return {picture.extent() / 3.F, {picture.width / 3, picture.height / 3}};
}

}  // namespace

bool NineSlice::init(const std::string& imageFile, const Rect& center) {
    center_ = center;
    return init(imageFile);
}

void NineSlice::drawWith(Renderer& renderer, const DrawState& state, Program* program) {
    const Size size = getContentSize();
    if (!frame() || !sliced_ || size == frame()->size()) return Sprite::drawWith(renderer, state, program);
    if (size.width <= 0 || size.height <= 0) return;

    const Rect& picture = frame()->pixels();
    const Rect center = center_.size == Size{} ? middleThirdOf(picture.size) : center_;
    const auto columns = slicesOf(picture.size.width, center.origin.x, center.size.width, size.width);
    for (const Slice& row : slicesOf(picture.size.height, center.origin.y, center.size.height, size.height)) {
        for (const Slice& column : columns) {
            // Rows count from the top, the node's space from the bottom: in a node 100 high, a top
            // row of 10 lies at y = 90.
            const Rect area{{column.start, size.height - row.start - row.length}, {column.length, row.length}};
            const Rect pixels{picture.origin + Vec2{column.pictureStart, row.pictureStart},
                              {column.pictureLength, row.pictureLength}};
            submit(renderer, state, texture()->quad(area, pixels), program);
        }
    }
}

}  // namespace Tavin
