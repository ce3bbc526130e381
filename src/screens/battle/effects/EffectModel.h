#pragma once

#include "core/records/BasicModel.h"
#include "screens/common/PetSprite.h"

namespace Quillmoor {

/// Whom a layer is placed on. The first of its pets is the attacker for `Caster` and `Beam`, and when it flies.
enum class EffectTarget { Caster = 0, FirstTarget = 1, Side = 2, EachTarget = 3, Beam = 4, TowardsOthers = 5 };
enum class EffectMovement { None = 0, Still = 1, Straight = 2, AlongTrack = 3 };
/// On which side the last target must stand for the layer to play.
enum class EffectDirection { Any = 0, Top = 1, Bottom = 2 };

/// One layer of an effect group: a frame animation or a particle system, where it sits and how it flies.
/// Times are in tenths of a second. docs/formats.md describes the keys.
class EffectModel : public Record<EffectModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    EffectTarget target() const { return target_; }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    Vec2 anchor() const { return anchor_; }
    void set_anchor(Vec2 anchor) { anchor_ = anchor; }
    /// Above 0 the layer is drawn in front of the pets.
    int zOrder() const { return zOrder_; }
    PetSkeleton petSkeleton() const { return petSkeleton_; }
    EffectDirection direction() const { return direction_; }
    int startTime() const { return startTime_; }
    EffectMovement movement() const { return movement_; }
    const std::string& track() const { return track_; }
    bool isPet() const { return isPet_; }
    /// 0 or less is for ever.
    int repeat() const { return repeat_; }
    /// When the buffs that the skill gives appear.
    int buffTime() const { return buffTime_; }
    /// By the size of the target's species.
    bool autoScale() const { return autoScale_; }
    int flyTime() const { return flyTime_; }
    double scale() const { return scale_; }
    /// The last reading named other pictures.
    bool shouldReload() const { return shouldReload_; }

    bool isLightEffect() const { return target_ == EffectTarget::Beam && movement_ == EffectMovement::None; }
    bool flies() const { return movement_ == EffectMovement::Straight || movement_ == EffectMovement::AlongTrack; }

    void toJson(Json::Value& value) const override;

private:
    EffectTarget target_{};
    Vec2 offset_{0, 0};
    Vec2 anchor_{0, 0};
    int zOrder_ = 0;
    PetSkeleton petSkeleton_{};
    EffectDirection direction_{};
    int startTime_ = 0;
    EffectMovement movement_{};
    std::string track_;
    bool isPet_ = false;
    int repeat_ = 0;
    int buffTime_ = 0;
    bool autoScale_ = false;
    int flyTime_ = 0;
    double scale_ = 0;
    bool shouldReload_ = false;
};

}  // namespace Quillmoor
