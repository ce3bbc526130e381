#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/ArmatureData.h"
#include "engine/scene/Node.h"

namespace Tavin {

class Sprite;
class SpriteFrame;

/// A figure of key-framed sprites that plays named movements. It has no size: its parts lie around its position.
class Armature : public Creatable<Armature, Node> {
public:
    enum class Looping { AsAuthored, Once, Forever };
    using CompletionHandler = std::function<void(const std::string& movement)>;

    /// The armature's file must be in the `ArmatureCache` and its pictures in the sprite-frame cache.
    bool init(const std::string& name);

    /// Starts the movement from its beginning; nothing shows before the first. One that the armature lacks is logged
    /// and changes nothing.
    void play(const std::string& movement, Looping looping = Looping::AsAuthored);
    /// Holds the pose, without a completion.
    void stop();
    bool isPlaying() const { return isPlaying_; }
    /// The movement played last; empty before the first.
    std::string movement() const { return movement_ ? movement_->name : ""; }

    /// Called when a movement that does not loop has reached its end. It may play another or remove the armature.
    void setCompletionHandler(CompletionHandler handler) { onCompletion_ = std::move(handler); }

protected:
    void onEnterStage() override;

private:
    void holdPictures(const ArmatureData::Part& part);
    void makeSprites();
    void keepTime();
    void advance(float seconds);
    void showPose();
    void complete();

    std::shared_ptr<const ArmatureData> data_;
    /// Held from the start, so that the armature outlives its sheets.
    RetainedMap<std::string, SpriteFrame> pictures_;
    /// One for each part of the movement.
    RetainedVector<Sprite> sprites_;
    const ArmatureData::Movement* movement_ = nullptr;
    double time_ = 0;
    bool loops_ = false;
    bool isPlaying_ = false;
    CompletionHandler onCompletion_;
};

}  // namespace Tavin
