/*
 * Links the GLSL programs of one context and makes them current. Every program pairs the same
 * vertex shader with a fragment source; `link` keeps the outcome by source, and `use` looks it up,
 * falls back to the plain program, and sets the area and the uniforms. All of it, the constructor
 * included, needs a current context.
 */
#include "engine/render/Shaders.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/base/Log.h"
#include "engine/render/Program.h"

namespace Tavin {
namespace {

// Maps the area to clip space: in an area 800 wide, x 0, 400 and 800 become -1, 0 and 1.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texturePoint;
attribute vec4 a_color;
uniform vec2 u_area;
varying vec4 v_color;
varying vec2 v_texturePoint;

void main() {
    gl_Position = vec4(a_position / u_area * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texturePoint = a_texturePoint;
})";

// GLSL ES gives fragment floats no default precision; `#line` keeps the prelude out of the line
// numbers in complaints.
constexpr const char* kFragmentPrelude = "precision mediump float;\n#line 1\n";

// Half precision cannot tell the pixels of a large sheet apart.
constexpr const char* kPlainSource = R"(
varying vec4 v_color;
varying highp vec2 v_texturePoint;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texturePoint);
})";

constexpr const char* kStencilSource = R"(
varying highp vec2 v_texturePoint;
uniform sampler2D u_texture;

void main() {
    if (texture2D(u_texture, v_texturePoint).a < 0.5) discard;
    gl_FragColor = vec4(1.0);
})";

using Message = std::array<char, 512>;

/// Answers the compiler's complaints.
std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached and goes with the program.
    glDeleteShader(shader);
    return message.data();
}

Shaders::Linked linkProgram(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexSource);
    std::string complaints = attachShader(program, GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentSource);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, Shaders::Position, "a_position");
    glBindAttribLocation(program, Shaders::TexturePoint, "a_texturePoint");
    glBindAttribLocation(program, Shaders::Tint, "a_color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return {program, glGetUniformLocation(program, "u_area")};

    Message message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    complaints += message.data();
    std::ranges::replace(complaints, '\n', ' ');
    logLine("[Error][Shaders::link] %s", complaints);
    glDeleteProgram(program);
    return {};
}

void makeCurrent(const Shaders::Linked& linked, Size area) {
    glUseProgram(linked.name);
    glUniform2f(linked.areaUniform, area.width, area.height);
}

void setUniform(GLint location, const std::vector<float>& value) {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // Two numbers pick the setter at index 1, `glUniform2fv`; none, or more than four, set
    // nothing.
    if (!value.empty() && value.size() <= kSetters.size()) kSetters[value.size() - 1](location, 1, value.data());
}

}  // namespace

Shaders::Shaders() : plain_(linkProgram(kPlainSource)), stencil_(linkProgram(kStencilSource)) {}

const Shaders::Linked& Shaders::link(const std::string& fragmentSource) {
    const auto [entry, isNew] = bySource_.try_emplace(fragmentSource);
    // A refused source stays in the map with name 0, so it is neither tried nor logged again.
    if (isNew) entry->second = linkProgram(fragmentSource);
    return entry->second;
}

void Shaders::use(const Program* program, Size area) {
    const Linked linked = program ? link(program->fragmentSource()) : Linked{};
    if (!linked.name) return makeCurrent(plain_, area);

    makeCurrent(linked, area);
    // Programs of equal source share one linked program but not their values, so these are set at
    // each use. GL ignores the location -1 of an unknown name.
    for (const auto& [name, value] : program->uniforms()) {
        setUniform(glGetUniformLocation(linked.name, name.c_str()), value);
    }
}

void Shaders::useStencil(Size area) const {
    makeCurrent(stencil_, area);
}

}  // namespace Tavin
