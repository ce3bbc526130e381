#pragma once

#include "core/Engine.h"
#include "engine/scene/Stage.h"

namespace Quillmoor {

/// What kind of device the game runs on, found once.
class DeviceManager : public Singleton<DeviceManager> {
public:
    /// 1 for a screen of 4:3 or 3:2, and 0 for any other.
    int screenType() const { return isNarrowScreen_ ? 1 : 0; }
    /// Screen type 1, on which screens move and scale their fixed widgets.
    bool isNarrowScreen() const { return isNarrowScreen_; }
    /// How far screens and dialogs that move on screen type 1 stand left of the stage (the skill, equipment and
    /// lineup screens, the trainer's training and some dialogs). The stage still shows the whole design width, so a
    /// layout keeps this much clear on the left, and what lies behind it reaches this much beyond the stage on the
    /// right.
    static constexpr float kNarrowSceneShift = 88;

    /// The number by which the server knows Android.
    int platform() const { return 2; }
    ResolutionPolicy resolutionPolicy() const { return ResolutionPolicy::FixedWidth; }

private:
    friend Singleton;

    DeviceManager() = default;
    bool init();

    bool isNarrowScreen_ = false;
};

}  // namespace Quillmoor
