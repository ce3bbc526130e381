/*
 * Turns a DrawList into OpenGL ES calls, on the screen or on a texture, and reads pixels back as
 * an Image. Both ways of drawing go through draw, which takes the runs in order and sets up
 * stencil, scissor box, blending and program before drawQuads issues the triangles; stencil shapes
 * pass through drawQuads as well. OpenGL keeps its state between calls, so whoever narrows the
 * colour mask or turns on the scissor test has to undo it: later clears obey both.
 */
#include "engine/render/Device.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <span>

#include "engine/base/Numbers.h"
#include "engine/render/Program.h"

namespace Tavin {
namespace {

constexpr GLuint kAllBits = 0xFF;
constexpr int kVerticesPerQuad = std::tuple_size_v<DrawList::Vertices>;

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDestinationColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

/// Hands the nearest whole pixels to `glViewport` or `glScissor`.
void setBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
    const auto whole = [](float value) { return truncated(std::round(value)); };
    // The edges are rounded, not the size, so boxes that share an edge still meet. From 10.4 to
    // 20.6 gives 10 and 21, a width of 11, where rounding the width of 10.2 would give 10. OpenGL
    // refuses negative sizes, hence the floor of 0.
    const int left = whole(pixels.left());
    const int bottom = whole(pixels.bottom());
    set(left, bottom, std::max(whole(pixels.right()) - left, 0), std::max(whole(pixels.top()) - bottom, 0));
}

// Scales from design points to pixels. With an area of 480x320 and a viewport of 960x640 at (0,
// 40), the scale is 2 and the point (10, 20) lands on pixel (20, 80).
Rect toPixels(const Rect& points, Size area, const Rect& viewport) {
    const Vec2 scale = viewport.size.extent() / area.extent();
    return {viewport.origin + points.origin * scale, {points.size.width * scale.x, points.size.height * scale.y}};
}

// The pointers lead straight into the list's own memory, so its quads must not move or change
// until the last draw call. Everything is indexed from the first vertex of the first quad.
void pointAt(const DrawList::Vertex& first) {
    glVertexAttribPointer(Shaders::Position, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Shaders::TexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texturePoint);
    glVertexAttribPointer(Shaders::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
}

/// Bottom row first.
Image readPixels(Size size) {
    Image image{truncated(size.width), truncated(size.height)};
    // What is drawn is premultiplied already; on the blank image this only records that.
    image.premultiply();
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bytes());
    return image;
}

/// While it lives, drawing goes to a texture instead of the screen.
class TextureSurface {
public:
    // The texture brings only colour, so clipping by stencil needs a buffer of its own, as large
    // as the texture because OpenGL ES 2 wants attachments of one size.
    TextureSurface(GLuint texture, Size size) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, truncated(size.width), truncated(size.height));
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    TextureSurface(const TextureSurface&) = delete;
    // Deleting the bound framebuffer makes OpenGL bind 0 again, which sends drawing back to the
    // screen. The texture is not owned and stays.
    ~TextureSurface() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
    }

private:
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
};

}  // namespace

Device::Device(unsigned contextId) : contextId_(contextId), white_(makeRetained<Texture>()) {
    white_->init(Image{1, 1, Colors::White});
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    for (const auto input : {Shaders::Position, Shaders::TexturePoint, Shaders::Tint}) glEnableVertexAttribArray(input);
}

bool Device::accepts(const Program& program) {
    return shaders_.link(program.fragmentSource()).name != 0;
}

void Device::drawOnScreen(const DrawList& list, const Rect& viewport) {
    glClear(GL_COLOR_BUFFER_BIT);
    draw(list, viewport);
}

Image Device::drawOnTexture(const DrawList& list, Texture& texture) {
    // Nothing is cleared, so the list is drawn over what the texture holds. The surface must live
    // until the pixels are read, which happens before it is destroyed at the return.
    const TextureSurface surface{texture.bind(contextId_), texture.size()};
    draw(list, {{0, 0}, texture.size()});
    return readPixels(texture.size());
}

Image Device::readScreen(Size pixels) {
    // The screen is opaque, whatever the blending left in its alpha.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    // Writes only the alpha of 1 that the constructor set as clear colour.
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    Image image = readPixels(pixels);
    image.flipVertically();
    return image;
}

void Device::draw(const DrawList& list, const Rect& viewport) {
    drawCallCount_ = 0;
    // A list with runs must have quads too, since the first one is looked up below.
    if (list.runs.empty()) return;
    setBox(glViewport, viewport);
    pointAt(list.quads.front().front());

    int stencil = DrawList::kNone;
    for (const DrawList::Run& run : list.runs) {
        const DrawList::Clip& clip = list.clips[run.clip];
        // Painting a stencil is costly, so it is done only when the shape differs from that of the
        // run before. It must precede the lines below, as it turns off the scissor test and
        // switches the program.
        if (std::exchange(stencil, clip.stencil) != clip.stencil) useStencil(list, stencil);
        glEnable(GL_SCISSOR_TEST);
        setBox(glScissor, toPixels(clip.bounds, list.area, viewport));
        glBlendFunc(glFactor(run.material.blend.source), glFactor(run.material.blend.destination));
        shaders_.use(run.material.program, list.area);
        drawQuads(run);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
}

void Device::drawQuads(const DrawList::Run& run) {
    (run.material.texture ? run.material.texture : white_.get())->bind(contextId_);
    // Runs count in quads: first 2 and count 3 draw the 18 vertices from 12 on.
    glDrawArrays(GL_TRIANGLES, run.first * kVerticesPerQuad, run.count * kVerticesPerQuad);
    ++drawCallCount_;
}

void Device::useStencil(const DrawList& list, int stencil) {
    if (stencil == DrawList::kNone) return glDisable(GL_STENCIL_TEST);

    // The scissor box of the run before would otherwise limit both the clear and the painting.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    shaders_.useStencil(list.area);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const int inside = paintStencil(list, stencil);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, inside, kAllBits);
}

// Outer shapes are painted first, and each shape counts up only where the count shows all those
// around it. For B inside A, A raises 0 to 1, B raises 1 to 2, and 2 is returned; a pixel of B
// outside A stays 0. Quads that overlap within one shape count once, since the raised pixel no
// longer passes the test.
int Device::paintStencil(const DrawList& list, int stencil) {
    if (stencil == DrawList::kNone) return 0;
    const DrawList::Stencil& shape = list.stencils[stencil];
    const int insideOuter = paintStencil(list, shape.outer);
    glStencilFunc(GL_EQUAL, insideOuter, kAllBits);
    for (const auto& run : std::span{list.stencilRuns}.subspan(shape.firstRun, shape.runCount)) drawQuads(run);
    return insideOuter + 1;
}

}  // namespace Tavin
