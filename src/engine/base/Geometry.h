#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace Tavin {

/// A point or an offset in design points; y grows upward.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 extent() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }

    /// The edges count as inside.
    bool contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane.
using Transform = glm::mat3;

inline Vec2 transformPoint(const Transform& transform, Vec2 point) {
    return {transform[0].x * point.x + transform[1].x * point.y + transform[2].x,
            transform[0].y * point.x + transform[1].y * point.y + transform[2].y};
}

/// The smallest upright rectangle around the transformed one.
Rect transformRect(const Transform& transform, const Rect& rect);

/// The reverse map. One that flattens the plane has none, and gives a map to a point far outside any screen.
Transform inverted(const Transform& transform);

float distanceBetween(Vec2 from, Vec2 to);

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{166, 166, 166};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace Tavin
