#pragma once

#include "engine/widgets/Widget.h"

namespace Quillmoor {

/// A tile in a list of the raising screens: it sits at 0.8 and shrinks to 0.64 while a finger presses it. A release
/// within 15 of where its touch began is a tap; a longer touch scrolled the list.
struct ListTile {
    static constexpr float kScale = 0.8F;
    static constexpr float kPressedScale = 0.64F;
    static constexpr float kTapReach = 15;

    /// Gives the tile its scale for the phase. True when the touch has been released, which is when its owner acts.
    static bool follow(Widget* tile, TouchPhase phase) {
        if (!tile || phase == TouchPhase::Moved) return false;
        tile->setScale(phase == TouchPhase::Began ? kPressedScale : kScale);
        return phase == TouchPhase::Ended;
    }
    static bool isTap(float travel) { return travel <= kTapReach; }
};

}  // namespace Quillmoor
