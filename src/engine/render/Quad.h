#pragma once

#include "engine/base/Geometry.h"

namespace Tavin {

class Program;
class Texture;

enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

/// How what is drawn (the source) is mixed with what is there. The source's colours are already multiplied by its
/// alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

namespace Blends {
inline constexpr Blend Normal{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend Additive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend Replace{BlendFactor::One, BlendFactor::Zero};
}  // namespace Blends

/// What a quad is filled with. Quads that follow each other with equal materials share a draw call.
struct Material {
    /// Null is plain white.
    Texture* texture = nullptr;
    Blend blend;
    /// Null is the texture times the colour.
    Program* program = nullptr;

    bool operator==(const Material&) const = default;
};

/// A rectangle in a node's space, and the points of the texture that two of its corners show. Those are fractions of
/// the texture's size, counted from its upper left corner.
struct Quad {
    Rect area;
    Vec2 upperLeft{0, 0};
    Vec2 lowerRight{1, 1};
};

}  // namespace Tavin
