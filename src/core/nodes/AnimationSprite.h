#pragma once

#include "core/nodes/ActionNode.h"
#include "core/nodes/ActionSpeed.h"
#include "engine/scene/Sprite.h"

namespace Quillmoor {

/// A sprite that plays a list of frames at a rate that follows its speed.
class AnimationSprite : public Sprite, public ActionNode {
public:
    using Frames = RetainedVector<SpriteFrame>;

    /// Null for an empty list.
    static AnimationSprite* createWithFrames(Frames frames);
    /// Shows the first frame.
    bool initWithFrames(Frames frames);

    double speed() const { return speed_; }
    /// A running animation starts over at the new speed, and as a loop even when it was a single run.
    virtual void setSpeed(double speed);

    /// Shows every frame once on this sprite, whichever node runs the action.
    virtual Action* animation();
    /// `done` is dropped when the run is stopped or replaced.
    void playAnimationOnce(Callback done = {});
    void playAnimationForever();
    void stopAnimation();

    int totalFrames() const { return static_cast<int>(frames_.size()); }
    /// An index out of range changes nothing.
    virtual void showFrameOfIndex(int index);
    void showDefaultFrame() { showFrameOfIndex(0); }

protected:
    const Frames& frames() const { return frames_; }
    double secondsPerFrame() const;

private:
    Action* playFrames() const;
    void replaceAnimation(Action* action);

    Frames frames_;
    double speed_ = ActionSpeed::Normal.factor();
};

}  // namespace Quillmoor
