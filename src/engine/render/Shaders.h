#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"

namespace Tavin {

class Program;

/// The linked programs of one graphics context. They go with it.
class Shaders {
public:
    /// The vertex shader's inputs.
    enum Attribute : unsigned { Position, TexturePoint, Tint };

    struct Linked {
        /// 0 when the source was refused.
        unsigned name = 0;
        int areaUniform = -1;
    };

    Shaders();

    /// Links a source the first time that it is seen. A refusal is logged then.
    const Linked& link(const std::string& fragmentSource);

    /// Makes a program current, for a surface that shows `area`. The plain one stands in for null and for a refused
    /// one.
    void use(const Program* program, Size area);
    /// The same for the program that keeps only a picture's shape.
    void useStencil(Size area) const;

private:
    std::unordered_map<std::string, Linked> bySource_;
    Linked plain_;
    Linked stencil_;
};

}  // namespace Tavin
