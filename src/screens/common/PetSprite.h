#pragma once

#include <array>
#include <optional>

#include "core/nodes/AnimationSprite.h"

namespace Tavin {
class Layout;
}

namespace Quillmoor {

class PetModel;
class RaceLook;
class RaceModel;
class SimpleRaceModel;

/// The points of a species' skeleton.
enum class PetSkeleton { Foot = 0, Centre = 1, Top = 2, Side = 3 };

/// The animated picture of a species, from the front or from the back. Its foot stands at the node's position.
class PetSprite : public AnimationSprite {
public:
    /// `XiuXian` is the rest pose, which only the front view has.
    enum class AnimationType { Idle = 0, Attack = 1, Defend = 2, Skill = 3, XiuXian = 4 };

    /// Never null: a pet that cannot be drawn gives an empty node.
    static PetSprite* createWithModel(PetModel* pet, bool isFront);
    static PetSprite* createWithRace(RaceModel* race, bool isFront);
    /// Such a sprite has no shadow and no skeleton.
    static PetSprite* createWithSimpleRace(SimpleRaceModel* race, bool isFront);

    /// The path of the sheet that holds the animation; empty when there is no such file.
    static std::string getPlist(const std::string& name, AnimationType type, bool isFront);
    /// The frames' names, with "%d" for the number.
    static std::string getFrameKeyFormat(const std::string& name, AnimationType type, bool isFront);

    bool initWithModel(PetModel* pet, bool isFront);
    bool initWithRace(RaceModel* race, bool isFront);
    bool initWithSimpleRace(SimpleRaceModel* race, bool isFront);
    /// Null unless this sprite was made from a pet.
    PetSprite* clone() const;

    bool isFront() const { return isFront_; }
    PetModel* model() const { return model_; }
    RaceModel* race() const { return race_; }

    /// Loads the sheet on first use. Null when the species lacks the animation.
    const Frames* getFramesOfAnimationType(AnimationType type);
    /// Plays the animation once, `scale` times as fast, and goes back to idling. Null when the species lacks it.
    Action* actionOfAnimationType(AnimationType type, double scale = 1);
    Action* actionOfStartIdle();
    Action* actionOfStopIdle();
    void startIdleAnimation();
    void stopIdleAnimation() { stopAnimation(); }
    /// Three idle passes to each rest pose.
    void playAnimationWithEaseForever();

    /// From the foot, at the sprite's scale; (0, 0) for a point that the skeleton lacks.
    Vec2 getSkeletonPosition(PetSkeleton point) const;
    void setShadowVisible(bool visible);
    /// The widget that covers the body and takes its touches.
    Layout* enableTouch();

private:
    static constexpr std::size_t kAnimationTypes = 5;

    bool initWithLook(const RaceLook& look, bool isFront);
    void addShadow();
    bool loadSheet(AnimationType type) const;
    void collectFrames(AnimationType type);

    bool isFront_ = true;
    Retained<PetModel> model_;
    Retained<RaceModel> race_;
    std::string sheetStem_;
    std::array<std::optional<Frames>, kAnimationTypes> animations_;
    Retained<Sprite> shadow_;
    Retained<Layout> touchArea_;
};

}  // namespace Quillmoor
