#pragma once

#include <optional>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace Tavin {

/// What a particle file says: see docs/formats.md.
struct ParticleStyle {
    struct Range {
        float least = 0;
        float most = 0;
    };

    /// Nothing, with a log line, when the file or its picture is missing or damaged.
    static std::optional<ParticleStyle> read(const std::string& file);

    Retained<SpriteFrame> picture;
    Blend blend;
    /// Seconds of emitting.
    double duration = 0;
    /// Particles a second.
    double rate = 0;
    Range life;
    Range x;
    Range y;
    /// Degrees, counter-clockwise from the right.
    Range direction;
    Range speed;
    Vec2 gravity{0, 0};
    Range startSize;
    Range endSize;
    Color startColor;
    Color endColor;
};

}  // namespace Tavin
