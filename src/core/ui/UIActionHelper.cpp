/*
 * Builds short actions and runs them on the given node; it keeps no state of its own.
 */
#include "core/ui/UIActionHelper.h"

#include "engine/actions/Actions.h"

namespace Quillmoor {
namespace {

constexpr double kMotionSeconds = 0.2;
constexpr double kSwellSeconds = 0.05;
constexpr double kStepSeconds = 0.1;

}  // namespace

void UIActionHelper::move(Node* node, Vec2 /*from*/, Vec2 to) const {
    node->runAction(Actions::moveTo(kMotionSeconds, to));
}

void UIActionHelper::fadeIn(Node* node) const {
    node->runAction(Actions::fadeIn(kMotionSeconds));
}

void UIActionHelper::fadeOut(Node* node) const {
    node->runAction(Actions::fadeOut(kMotionSeconds));
}

void UIActionHelper::moveWithFadeInAndFadeOut(Node* node, Vec2 from, Vec2 to, Action* callFunc) const {
    // From (0, 0) to (60, 0) the step is (10, 0): the node fades out on the way to 10, jumps
    // unseen to 50 and fades in up to 60. The four timed parts take 0.3 seconds together.
    const Vec2 step = (to - from) / 6.0F;
    node->runAction(Actions::sequence({
        Actions::scaleTo(kSwellSeconds, 1.1F),
        Actions::spawn({Actions::fadeOut(kStepSeconds), Actions::moveTo(kStepSeconds, from + step)}),
        Actions::place(to - step),
        Actions::spawn({Actions::moveTo(kStepSeconds, to), Actions::fadeIn(kStepSeconds)}),
        Actions::scaleTo(kSwellSeconds, 1),
        callFunc,
    }));
}

}  // namespace Quillmoor
