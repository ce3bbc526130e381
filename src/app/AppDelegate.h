#pragma once

#include "core/Engine.h"
#include "engine/scene/Stage.h"

namespace Quillmoor {

/// What the game does when it is launched, put in the background and brought back.
class AppDelegate : public ApplicationDelegate {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace Quillmoor
