#pragma once

#include "core/nodes/AnimationSprite.h"

namespace Quillmoor {

/// Plays the numbered pictures of a folder (000.png, 001.png, ...) once, over or inside an element of a screen.
/// A folder without the first gives an effect with no sprite, which does nothing.
class UIEffect : public Creatable<UIEffect> {
public:
    /// Takes the sprite off the screen.
    ~UIEffect() override;

    bool init() { return true; }

    void loadTexture(const std::string& folder);
    /// Beside the node, just above it, with its place and size.
    void initWithUINode(const std::string& folder, Node* node);
    /// Beside the image, at its z-order, with its place, size and scale.
    void initWithImageNode(const std::string& folder, Node* imageView);
    /// As a child of the node.
    void initInUINode(const std::string& folder, Node* node);

    AnimationSprite* effect() const { return effect_; }
    void set_effect(AnimationSprite* sprite) { effect_ = sprite; }
    Node* refNode() const { return refNode_; }
    void set_refNode(Node* node) { refNode_ = node; }
    /// Whether the effect holds itself while it plays, so that its maker need not.
    bool autoRelease() const { return autoRelease_; }
    void set_autoRelease(bool autoRelease) { autoRelease_ = autoRelease; }

    void setOffset(float dx, float dy);
    /// The sprite leaves its parent at the end, before `done` runs.
    void playAnimation(std::function<void()> done = {});

private:
    bool loadFor(const std::string& folder, Node* node);
    void coverRefNode(int zOrder);

    Retained<AnimationSprite> effect_;
    Retained<Node> refNode_;
    bool autoRelease_ = false;
};

}  // namespace Quillmoor
