#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Tavin {
class Armature;
}

namespace Quillmoor {

class UINode;

/// What the raising screens play over their views.
namespace ViewEffects {

/// Where and how a frame animation shows in its parent.
struct Placing {
    Vec2 position;
    Vec2 anchor{0.5F, 0.5F};
    float scale = 1;
    int zOrder = 0;
    /// The frame rate's factor; 0 keeps the sprite's own.
    double speed = 0;
};

/// Plays the frames of a sheet once and takes the sprite away; then `done` runs. Without the sheet, `done` runs at
/// once, so that whatever waits for the end (a layer that blocks the screen, a tile, a result) never waits for ever.
/// `sheet` is a resolved path. The sprite, or null.
Node* playOnce(Node* parent, const std::string& sheet, const std::string& framePattern, const Placing& placing,
               std::function<void()> done = {});

/// Plays the movement "Main" of a loaded armature, centred at the place, and takes it away after that many seconds.
/// The armature, or null when it is not loaded.
Armature* playArmatureFor(Node* parent, const std::string& name, const Placing& placing, double seconds);

/// The little hop of a view's attribute panel when another pet is shown.
void hop(Node* node);

/// The short bounce of a slot or a list when what it shows is refreshed.
void bounce(Node* node);

}  // namespace ViewEffects

/// The two looping armatures that make a raising button glow when its step is affordable: a halo behind the button
/// and a frame over it. They are hidden until `setVisible(true)`. Their sheets are unloaded with the owning view.
class ButtonGlow {
public:
    /// The raising views keep the halo behind the button.
    static constexpr int kHaloBehind = -1;

    /// `haloOffset` is the halo's place from the button's. Nothing is added without the armature files.
    void build(UINode& owner, Node* button, Node* parent, Vec2 haloOffset, int haloZOrder = kHaloBehind);
    void setVisible(bool visible);
    Armature* halo() const { return halo_.get(); }
    Armature* frame() const { return frame_.get(); }

private:
    Weak<Armature> halo_;
    Weak<Armature> frame_;
};

}  // namespace Quillmoor
