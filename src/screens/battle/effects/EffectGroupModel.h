#pragma once

#include "screens/battle/effects/EffectModel.h"

namespace Quillmoor {

/// A sound of an effect group.
class EffectSoundModel : public Record<EffectSoundModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    int startTime() const { return startTime_; }
    const std::string& fullPath() const { return fullPath_; }

    void toJson(Json::Value& value) const override;

private:
    int startTime_ = 0;
    std::string fullPath_;
};

/// All that a skill, a buff or a blow shows, and when. Times are in tenths of a second from the start of the record.
class EffectGroupModel : public Record<EffectGroupModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    const RetainedVector<EffectModel>& effects() const { return effects_; }
    const RetainedVector<EffectSoundModel>& sounds() const { return sounds_; }
    int attackTime() const { return attackTime_; }
    int defendTime() const { return defendTime_; }
    /// The screen shakes, unless the duration is 0.
    int rockStart() const { return rockStart_; }
    int rockDuration() const { return rockDuration_; }
    /// A hit is shown in as many parts.
    const std::vector<int>& hpTime() const { return hpTime_; }
    /// Empty for plain darkness.
    const std::string& maskImage() const { return maskImage_; }
    int maskStart() const { return maskStart_; }
    int maskDuration() const { return maskDuration_; }

    /// Read afresh each time. Null when there is no such file; a damaged one gives an empty group.
    static EffectGroupModel* createWithName(const std::string& name);
    bool initWithName(const std::string& name);

    void toJson(Json::Value& value) const override;

private:
    RetainedVector<EffectModel> effects_;
    RetainedVector<EffectSoundModel> sounds_;
    int attackTime_ = 0;
    int defendTime_ = 0;
    int rockStart_ = 0;
    int rockDuration_ = 0;
    std::vector<int> hpTime_;
    std::string maskImage_;
    int maskStart_ = 0;
    int maskDuration_ = 0;
};

}  // namespace Quillmoor
