#pragma once

#include <string>

#include "core/Engine.h"
#include "core/timers/AddNum.h"

namespace Tavin {
class TextWidget;
}

namespace Quillmoor {

/// The fighting power label of a screen: a new figure rolls up from the one shown, except the first, which has
/// nothing to roll from. One roll turns at a time.
///
///     power_.show(label, pet->getFinalFightingPower());          // another pet: at once
///     power_.rollTo(*this, label, pet->getFinalFightingPower());  // the same pet grew stronger
class FightingPowerRoll {
public:
    /// Stops a roll and shows the figure at once.
    void show(TextWidget* label, int value);
    /// Rolls in a node added to `holder`, from the figure shown last; with none shown yet, shows it at once. With
    /// `pop` the label swells briefly as the roll starts.
    void rollTo(Node& holder, TextWidget* label, int value, bool pop = false);
    /// -1 before the first figure.
    int shown() const { return shown_; }

private:
    void stop();

    /// The roll removes itself when it is done.
    Weak<AddNum> roll_;
    /// Written by the roll.
    std::string state_ = AddNum::kStop;
    int shown_ = -1;
};

}  // namespace Quillmoor
