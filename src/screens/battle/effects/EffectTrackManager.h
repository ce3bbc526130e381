#pragma once

#include <map>
#include "core/records/BasicModel.h"
#include "engine/base/Geometry.h"

namespace Quillmoor {

/// A curved flight between two places of the battlefield.
class EffectTrackModel : public Record<EffectTrackModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Despite their names these two are battle slots.
    int fromPetId() const { return fromPetId_; }
    int toPetId() const { return toPetId_; }
    /// It starts on the top side.
    bool isReverse() const { return isReverse_; }
    std::vector<Vec2> points() const { return points_; }
    void set_points(std::vector<Vec2> points) { points_ = points; }

    void toJson(Json::Value& value) const override;

private:
    int fromPetId_ = 0;
    int toPetId_ = 0;
    bool isReverse_ = false;
    std::vector<Vec2> points_{};
};

/// The flights of "track.json", by name.
class EffectTrackManager : public Singleton<EffectTrackManager> {
public:
    void init() { reload(); }
    void reload();
    /// Null when there is none.
    EffectTrackModel* getTrack(const std::string& name, int from, int to, bool reverse) const;

private:
    std::map<std::string, RetainedVector<EffectTrackModel>> tracks_;
};

}  // namespace Quillmoor
