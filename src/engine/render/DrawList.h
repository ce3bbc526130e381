#pragma once

#include <array>
#include <vector>

#include "engine/render/Quad.h"

namespace Tavin {

/// What one pass over a tree of nodes wants drawn. It is emptied and filled again, so a steady frame allocates nothing.
struct DrawList {
    static constexpr int kNone = -1;

    struct Vertex {
        /// In design points.
        Vec2 position;
        Vec2 texturePoint;
        /// Premultiplied.
        Color color;
    };
    /// Two triangles.
    using Vertices = std::array<Vertex, 6>;

    /// Quads that follow each other in `quads` and are drawn alike.
    struct Run {
        Material material;
        int clip = 0;
        float globalZOrder = 0;
        int first = 0;
        int count = 0;
    };

    /// Where drawing shows: inside an upright rectangle, and inside a stencil and all the stencils around that.
    struct Clip {
        Rect bounds;
        int stencil = kNone;
        int outer = kNone;
    };

    /// A shape: a stretch of `stencilRuns`.
    struct Stencil {
        int firstRun = 0;
        int runCount = 0;
        int outer = kNone;
    };

    /// The design points that the surface shows, from the origin.
    Size area;
    std::vector<Vertices> quads;
    std::vector<Run> runs;
    std::vector<Clip> clips;
    std::vector<Stencil> stencils;
    std::vector<Run> stencilRuns;
};

}  // namespace Tavin
