#pragma once

#include "core/nodes/BasicNode.h"

namespace Tavin {
class TextWidget;
}

namespace Quillmoor {

/// Rolls a label from one number to another like a counter whose wheels all turn upward, a step each frame.
/// Add it to a node first; it removes itself when it is done.
class AddNum : public Creatable<AddNum, BasicNode> {
public:
    /// What the caller's state text reads.
    static constexpr const char* kRunning = "Running";
    static constexpr const char* kStop = "Stop";

    /// `state` has to outlive the roll, as a field of this node's parent does. With `pop` the label swells briefly.
    /// Numbers that five wheels cannot show are not rolled: `to` appears at once.
    void openNumChange(int from, int to, TextWidget* label, std::string& state, bool pop);

private:
    void turnWheels();
    void show(int value);
    void finish();

    Retained<TextWidget> label_;
    std::string* state_ = nullptr;
    int shown_ = 0;
    int destination_ = 0;
};

}  // namespace Quillmoor
