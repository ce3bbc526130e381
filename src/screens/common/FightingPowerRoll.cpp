#include "screens/common/FightingPowerRoll.h"

#include "engine/widgets/Text.h"

namespace Quillmoor {

void FightingPowerRoll::show(TextWidget* label, int value) {
    stop();
    if (label) label->setText(std::to_string(value));
    shown_ = value;
}

void FightingPowerRoll::rollTo(Node& holder, TextWidget* label, int value, bool pop) {
    if (shown_ < 0) return show(label, value);
    // A roll that is still turning would end on its own figure after this one.
    stop();
    AddNum* roll = AddNum::create();
    roll_ = roll;
    holder.addChild(roll);
    roll->openNumChange(shown_, value, label, state_, pop);
    shown_ = value;
}

void FightingPowerRoll::stop() {
    if (AddNum* running = roll_.get()) running->removeFromParent();
    state_ = AddNum::kStop;
}

}  // namespace Quillmoor
