#pragma once

#include "core/records/BasicModel.h"
#include "engine/base/Geometry.h"

namespace Quillmoor {

/// What the handbook shows of a species.
enum class RaceState { Unknown = 0, ChipHeld = 1, Owned = 2 };

/// What it takes to show a species: the part of a "pet" row that `RaceModel` and `SimpleRaceModel` share.
/// The record's `name()` is the stem of the species' animation sheets.
class RaceLook : public BasicModel {
public:
    /// Points of the picture in pixels, y downwards; `PetSkeleton` names them.
    using Skeleton = std::vector<Vec2>;

    static std::string getModelCacheFileName() { return "pet"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& chineseName() const { return chineseName_; }
    /// The name of a `ResourceKind::PetHead` picture; `iconPath` resolves it.
    const std::string& icon() const { return icon_; }
    std::string iconPath() const;
    std::string nameIcon() const { return {}; }
    const std::string& pic() const { return pic_; }
    const std::string& description() const { return description_; }
    const std::string& appear() const { return appear_; }
    /// Every species comes in both sexes.
    int gender() const { return 2; }
    int quality() const { return quality_; }
    int faction() const { return faction_; }
    /// The scale of the shadow on the ground.
    double shadow() const { return shadow_; }
    const Skeleton& frontSkeleton() const { return frontSkeleton_; }
    const Skeleton& backSkeleton() const { return backSkeleton_; }
    std::string frontIdlePlist() const;

    RaceState state() const { return state_; }
    void set_state(RaceState state) { state_ = state; }

private:
    std::string chineseName_;
    std::string icon_;
    std::string pic_;
    std::string description_;
    std::string appear_;
    int quality_ = 0;
    int faction_ = 0;
    double shadow_ = 1;
    Skeleton frontSkeleton_;
    Skeleton backSkeleton_;
    RaceState state_ = RaceState::Unknown;
};

}  // namespace Quillmoor
