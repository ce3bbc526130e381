/*
 * Plays key-framed movements by giving each part of the current movement a sprite and posing the
 * sprites from the keys at the current time. `init` must succeed first, as it loads the data and
 * the pictures that the rest relies on. `play` then picks a movement, rebuilds the sprites and
 * starts a timer, which moves the time on and shows the new pose until `stop` or the end.
 */
#include "engine/animation/Armature.h"

#include <cmath>

#include "engine/animation/ArmatureCache.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace Tavin {
namespace {

constexpr const char* kTimer = "Armature::advance";

void applyPose(Sprite& sprite, const ArmatureData::Pose& pose) {
    sprite.setPosition(pose.position);
    sprite.setScale(pose.scale.x, pose.scale.y);
    sprite.setRotation(pose.rotation);
    sprite.setOpacity(truncated(pose.opacity));
}

}  // namespace

bool Armature::init(const std::string& name) {
    data_ = ArmatureCache::getInstance()->find(name);
    if (!data_) {
        logLine("[Error][Armature::init] Missing armature %s", name);
        return false;
    }
    for (const auto& movement : data_->movements) {
        for (const auto& part : movement.parts) holdPictures(part);
    }
    return true;
}

void Armature::holdPictures(const ArmatureData::Part& part) {
    for (const auto& key : part.keys) {
        // A picture that several keys share is looked up once. An empty name still gets an entry,
        // with no frame, so that `showPose` finds it.
        const auto [picture, isNew] = pictures_.try_emplace(key.picture);
        if (isNew && !key.picture.empty()) picture->second = SpriteFrameCache::getInstance()->frameOrFile(key.picture);
    }
}

void Armature::play(const std::string& movement, Looping looping) {
    const auto* found = data_->find(movement);
    if (!found) {
        logLine("[Error][Armature::play] Missing movement %s of %s", movement, data_->name);
        return;
    }
    // Points into `data_`, which the armature holds for as long as it lives.
    movement_ = found;
    loops_ = looping == Looping::AsAuthored ? found->loops : looping == Looping::Forever;
    time_ = 0;
    isPlaying_ = true;
    makeSprites();
    showPose();
    keepTime();
}

void Armature::stop() {
    isPlaying_ = false;
    unschedule(kTimer);
}

void Armature::onEnterStage() {
    keepTime();
}

void Armature::makeSprites() {
    // The list is emptied first, and the old sprites stay retained until the loop is done.
    for (Sprite* sprite : std::exchange(sprites_, {})) removePart(sprite);
    for (const auto& part : movement_->parts) {
        Sprite* sprite = sprites_.emplace_back(Sprite::create());
        if (part.isAdditive) sprite->setBlend(Blends::Additive);
        addPart(sprite);
    }
}

void Armature::keepTime() {
    // Both `play` and entering the stage lead here, so a timer that already runs must be left
    // alone.
    if (isPlaying_ && !isScheduled(kTimer)) schedule(kTimer, 0, [this](float seconds) { advance(seconds); });
}

void Armature::advance(float seconds) {
    const double duration = movement_->duration;
    time_ += seconds;
    // In a loop of 1.5 seconds, 1.6 becomes 0.1, so the surplus is kept. Otherwise the time stops
    // at exactly the duration, which the comparison below relies on. A loop of length 0 avoids
    // `fmod`, which would give NaN.
    time_ = loops_ && duration > 0 ? std::fmod(time_, duration) : std::min(time_, duration);
    showPose();
    if (!loops_ && time_ == duration) complete();
}

void Armature::showPose() {
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        // Sprites and parts share their index, as `makeSprites` adds one sprite for each part in
        // order.
        const auto& part = movement_->parts[i];
        const auto* key = part.keyAt(time_);
        // Without a key at this time, the part loses its picture and keeps its last pose.
        sprites_[i]->setFrame(key ? pictures_.at(key->picture).get() : nullptr);
        if (key) applyPose(*sprites_[i].get(), part.poseAt(*key, time_));
    }
}

void Armature::complete() {
    // Stops before calling the handler, so that a movement the handler starts is not stopped
    // again. Nothing touches the armature afterwards, as the handler may have removed it.
    stop();
    // A copy, as the handler may replace itself.
    if (const CompletionHandler handler = onCompletion_) handler(movement());
}

}  // namespace Tavin
