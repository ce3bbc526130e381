/*
 * Point tests, bounding boxes and inverses for rectangles under affine maps.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <initializer_list>

namespace Tavin {

bool Rect::contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

Rect transformRect(const Transform& transform, const Rect& rect) {
    Vec2 low = transformPoint(transform, rect.origin);
    Vec2 high = low;
    // Rotation can make any corner an extreme, so all four are mapped: a quarter turn
    // counterclockwise takes a 2 by 1 rectangle at the origin to origin (-1, 0), size 1 by 2.
    for (const Vec2 corner :
         {Vec2{rect.right(), rect.bottom()}, Vec2{rect.left(), rect.top()}, Vec2{rect.right(), rect.top()}}) {
        const Vec2 point = transformPoint(transform, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Transform inverted(const Transform& transform) {
    constexpr float kFarAway = -1e9F;
    // The zero linear part sends every finite point to (-1e9, -1e9); glm::inverse would divide by
    // the zero determinant.
    if (glm::determinant(transform) == 0) return {0, 0, 0, 0, 0, 0, kFarAway, kFarAway, 1};
    return glm::inverse(transform);
}

float distanceBetween(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

}  // namespace Tavin
