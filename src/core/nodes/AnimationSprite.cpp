/*
 * Plays a list of frames as an action that carries one fixed tag. The tag ties the methods
 * together: a new run stops the tagged one before it starts, and a change of speed looks for it to
 * learn whether anything is playing. The speed enters when an action is built, so one that already
 * runs has to be replaced to follow it.
 */
#include "core/nodes/AnimationSprite.h"

#include "core/config/Config.h"
#include "engine/actions/Actions.h"

namespace Quillmoor {

AnimationSprite* AnimationSprite::createWithFrames(Frames frames) {
    return makeIf<AnimationSprite>([&](AnimationSprite& sprite) { return sprite.initWithFrames(std::move(frames)); });
}

bool AnimationSprite::initWithFrames(Frames frames) {
    // The empty check comes first because front() needs an element.
    if (frames.empty() || !Sprite::init(frames.front().get())) return false;
    frames_ = std::move(frames);
    speed_ = ActionSpeed::Normal.factor();
    return true;
}

void AnimationSprite::setSpeed(double speed) {
    speed_ = speed;
    if (getActionByTag(Config::Animation::Tag)) playAnimationForever();
}

Action* AnimationSprite::animation() {
    // The tag lets stopAnimation() and setSpeed() find this action too when the sprite runs it
    // itself.
    return Actions::tagged(Actions::targeted(this, playFrames()), Config::Animation::Tag);
}

void AnimationSprite::playAnimationOnce(Callback done) {
    replaceAnimation(Actions::sequence({playFrames(), Actions::call(std::move(done))}));
}

void AnimationSprite::playAnimationForever() {
    replaceAnimation(Actions::forever(playFrames()));
}

void AnimationSprite::stopAnimation() {
    stopActionByTag(Config::Animation::Tag);
}

void AnimationSprite::showFrameOfIndex(int index) {
    if (index >= 0 && index < totalFrames()) setFrame(frames_[index]);
}

double AnimationSprite::secondsPerFrame() const {
    // At the default speed of 1.5 a frame lasts two thirds of the interval.
    return Config::Animation::Interval / speed_;
}

// Not targeted: an action that held its own sprite would keep it alive.
Action* AnimationSprite::playFrames() const {
    return Actions::animate(frames_, secondsPerFrame());
}

void AnimationSprite::replaceAnimation(Action* action) {
    stopAnimation();
    runAction(Actions::tagged(action, Config::Animation::Tag));
}

}  // namespace Quillmoor
