#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Factory.h"

namespace Tavin {

/// A fragment shader behind the engine's vertex shader, with the values of its uniforms. It outlives a lost context.
/// docs/formats.md says what the source is given.
class Program : public Creatable<Program> {
public:
    using Uniforms = std::map<std::string, std::vector<float>>;

    bool init(std::string fragmentSource) { return build(std::move(fragmentSource)); }

    /// Compiles and links the source, and keeps the uniforms' values. False when it is empty, or, with a log line, when
    /// the context refuses it. Programs of equal source share the compiled code, so making many is cheap.
    bool build(std::string fragmentSource);
    const std::string& fragmentSource() const { return fragmentSource_; }

    /// One to four numbers: a `float`, `vec2`, `vec3` or `vec4`. Set every uniform that the source declares.
    void setUniform(const std::string& name, std::vector<float> value) { uniforms_[name] = std::move(value); }
    const Uniforms& uniforms() const { return uniforms_; }

private:
    std::string fragmentSource_;
    Uniforms uniforms_;
};

}  // namespace Tavin
