#pragma once

#include "core/Engine.h"
#include "engine/base/Events.h"
#include "engine/render/Program.h"

namespace Quillmoor {

class ExtraEffectSprite;

/// A fragment shader of the game's own, rebuilt whenever the graphics context was lost.
class BasicEffect : public Object {
public:
    BasicEffect();

    /// False when the file is missing or its source is refused.
    bool initGLProgramState(const std::string& file);
    /// Null until a file was loaded.
    Program* program() const { return program_; }

    /// Where an effect that depends on its sprite's size or texture sets its uniforms.
    virtual void setTarget(ExtraEffectSprite* /*sprite*/) {}

private:
    void rebuild();

    Retained<Program> program_;
    Events::Subscription rendererListener_;
};

/// Draws in shades of grey what is locked or not at hand.
class GreyEffect : public Creatable<GreyEffect, BasicEffect> {
public:
    bool init();
};

}  // namespace Quillmoor
