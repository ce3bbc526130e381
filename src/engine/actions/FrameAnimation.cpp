/*
 * Turns the progress of a tween into an index into a list of frames and shows that frame on the
 * target, if it is a `Sprite`.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Sprite.h"

namespace Tavin::Actions {
namespace {

class FrameAnimation : public Tween {
public:
    FrameAnimation(RetainedVector<SpriteFrame> frames, double secondsPerFrame)
        : Tween(secondsPerFrame * static_cast<double>(frames.size())), frames_(std::move(frames)) {}

    void apply(double progress) override {
        if (!sprite_ || frames_.empty()) return;
        const int count = static_cast<int>(frames_.size());
        // With four frames, progress 0.5 gives index 2; progress 1 would give 4 and is clamped to
        // 3.
        const int index = std::clamp(truncated(progress * count), 0, count - 1);
        // Sets a frame only when the index changes; the empty `shown_` after a start lets the
        // first one through.
        if (std::exchange(shown_, index) != index) sprite_->setFrame(frames_[index]);
    }

private:
    void begin() override {
        sprite_ = dynamic_cast<Sprite*>(target());
        shown_.reset();
    }

    RetainedVector<SpriteFrame> frames_;
    Sprite* sprite_ = nullptr;
    std::optional<int> shown_;
};

}  // namespace

Action* animate(RetainedVector<SpriteFrame> frames, double secondsPerFrame) {
    return make<FrameAnimation>(std::move(frames), secondsPerFrame);
}

}  // namespace Tavin::Actions
