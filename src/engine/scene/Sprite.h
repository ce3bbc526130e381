#pragma once

#include "engine/render/Program.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace Tavin {

/// A picture, stretched over the node's content and anchored at its centre.
class Sprite : public Creatable<Sprite, Node> {
public:
    Sprite() { Node::setAnchorPoint({0.5F, 0.5F}); }

    /// Null, and logged, when no loaded sheet has the frame.
    static Sprite* createWithFrameName(const std::string& name);

    /// Without a picture.
    bool init() override { return true; }
    /// These fail on a file that does not load, and on null.
    bool init(const std::string& imageFile) { return init(SpriteFrame::create(imageFile)); }
    bool init(Texture* texture) { return init(SpriteFrame::create(texture)); }
    bool init(SpriteFrame* frame);

    SpriteFrame* frame() const { return frame_; }
    /// Also takes the frame's size. Null shows nothing.
    void setFrame(SpriteFrame* frame);
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

    /// Flipping mirrors the picture in its place, and leaves the children alone.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null is the plain picture.
    Program* program() const { return program_; }
    void setProgram(Program* program) { program_ = program; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override { drawWith(renderer, state, program_); }
    /// Draws the picture once through that program.
    virtual void drawWith(Renderer& renderer, const DrawState& state, Program* program);
    /// Submits a piece of the picture, laid out as if the sprite were not flipped.
    void submit(Renderer& renderer, const DrawState& state, Quad quad, Program* program) const;

private:
    Retained<SpriteFrame> frame_;
    Retained<Program> program_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace Tavin
