#pragma once

#include "core/ui/UIWidget.h"

namespace Quillmoor {

class PetSprite;

/// The glow at a pet's feet ("Method") and the sparks about its body ("LiZi"), in the colour of its species' quality,
/// for the pet, skill and equipment screens. It stays behind in the container as an empty marker.
class PetFootAndBodyEffect : public Creatable<PetFootAndBodyEffect, UIWidget> {
public:
    bool init() override { return true; }

    /// Adds both armatures beside the sprite in `container`, the node that holds it, and then this widget. Each call
    /// adds another pair. Nothing is added for a quality outside 1 to 6 or when the glow's files are missing. The files
    /// stay loaded after the effect is gone: the screen that shows it unloads them.
    void showEffect(PetSprite* sprite, Node* container);
};

}  // namespace Quillmoor
