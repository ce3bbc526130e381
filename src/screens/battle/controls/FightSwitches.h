#pragma once

#include "core/Engine.h"
#include "core/nodes/ActionSpeed.h"
#include "core/tables/SettingModel.h"
#include "engine/widgets/Button.h"

namespace Tavin {
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

/// A feature of the battle that a setting's conditions open.
struct FightGate {
    /// Closed when the setting is missing.
    static FightGate ofSetting(SettingId setting);

    bool isOpen = false;
    /// The player level that the first condition names, if it names one.
    std::optional<int> level;
};

/// Switches whether the player's trainer skills fire by themselves, and remembers the choice.
class FightAutoButton : public Creatable<FightAutoButton, Button> {
public:
    using Button::init;
    bool init(std::function<void(bool isAuto)> onSwitch);

    bool isAuto() const { return isAuto_; }

private:
    void toggle();
    void showAuto(bool isAuto);

    std::function<void(bool)> onSwitch_;
    FightGate gate_;
    bool isAuto_ = false;
};

/// Goes round the three speeds as far as they are unlocked, and remembers the choice.
class FightSpeedButton : public Creatable<FightSpeedButton, Button> {
public:
    using Button::init;
    /// Starts at the remembered speed, even when that is locked.
    bool init(std::function<void(ActionSpeed)> onChange);

private:
    enum Step { kNormal, kFast, kVeryFast };

    void readGates();
    void advance();
    void choose(Step step);
    void showStep(Step step);

    std::function<void(ActionSpeed)> onChange_;
    ImageView* sign_ = nullptr;
    Step step_ = kNormal;
    FightGate fastGate_;
    int veryFastVip_ = 0;
    int veryFastLevel_ = 0;
    bool isVeryFastOpen_ = false;
    /// The next tap wraps around.
    bool hasExplainedLock_ = false;
};

inline constexpr const char* kFightButtonFrame = "images/fight/按钮.png";
inline constexpr const char* kFightButtonPressedFrame = "images/fight/按钮按下.png";

}  // namespace Quillmoor
