#pragma once

#include "core/seams/Seam.h"

namespace Quillmoor {

/// What the lower floors may ask of the application around them.
class Shell : public Seam<Shell> {
public:
    virtual void logout() {}
    virtual void returnToHome() {}
    virtual void setHomeVisible(bool /*visible*/) {}
    virtual void reloadHome() {}
    virtual void purgeCache() {}

    /// Opens the screen of a feature that the player has unlocked. False when the id names no screen.
    virtual bool openFeature(int /*featureId*/) { return false; }

    /// Whether the player sees the game view, and not the native map.
    virtual bool isTavinVisible() const { return true; }
};

}  // namespace Quillmoor
