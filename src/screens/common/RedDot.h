#pragma once

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// The red dot that tells the player something on a button is ready. Each screen places its dots its own way; a dot
/// is made once, under its tag, and afterwards only shown or hidden.
struct RedDot {
    static constexpr const char* kPicture = "resource/images/share/TiShiHongDian.png";

    int tag;
    Vec2 position;
    int zOrder;

    /// Makes the dot on first use. A null owner shows nothing.
    void show(Node* owner, bool visible) const;
    /// The dot, or null before the first `show`.
    Node* find(const Node* owner) const;
};

}  // namespace Quillmoor
