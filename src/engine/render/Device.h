#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace Tavin {

/// Carries out draw lists in one OpenGL ES 2 context, and is replaced with it.
class Device {
public:
    /// The id tells this context from all earlier ones, and is not 0.
    explicit Device(unsigned contextId);

    unsigned contextId() const { return contextId_; }
    bool accepts(const Program& program);

    /// Blackens the screen and draws on the pixels `viewport` of it.
    void drawOnScreen(const DrawList& list, const Rect& viewport);
    /// Answers the texture's new pixels, in the order in which it holds them.
    Image drawOnTexture(const DrawList& list, Texture& texture);
    /// What was drawn and not yet presented, upright.
    static Image readScreen(Size pixels);

    /// Of the last drawing.
    int drawCallCount() const { return drawCallCount_; }

private:
    void draw(const DrawList& list, const Rect& viewport);
    void drawQuads(const DrawList::Run& run);
    void useStencil(const DrawList& list, int stencil);
    /// Counts the stencil buffer up inside the shape and those around it, and answers the count where all overlap.
    int paintStencil(const DrawList& list, int stencil);

    unsigned contextId_;
    Shaders shaders_;
    Retained<Texture> white_;
    int drawCallCount_ = 0;
};

}  // namespace Tavin
