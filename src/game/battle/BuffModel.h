#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class BuffEffectModel;
class BuffFightModel;
class PetModel;

enum class BuffTarget { SkillTargets = 1, Caster = 2 };

/// One buff: [probability, target type, the id of its row, rounds].
class BuffModel : public Record<BuffModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    BuffFightModel* fight() const { return fight_; }
    /// In percent.
    int probability() const { return probability_; }
    BuffTarget targetType() const { return targetType_; }
    /// The rounds that are left.
    int duration() const { return duration_; }
    /// Its present value, which depends on its type.
    int effect() const { return effect_; }
    /// May be null.
    BuffEffectModel* uiEffect() const { return uiEffect_; }

    /// One that the caster is sure to get. Null when the id has no row.
    static BuffModel* createWithParams(const std::string& id, int duration);
    bool initWithParams(const std::string& id, int duration);

    /// The copy that a skill's own copy carries.
    BuffModel* clone() const;

    void decreaseDuration() { duration_ = saturated(duration_ - 1LL); }
    bool isCategory(int category) const;
    /// Outside a battle: raises the pet's own property for good. Only a property buff does anything.
    void takeEffectForPet(PetModel* pet);

private:
    Retained<BuffFightModel> fight_;
    int probability_ = 0;
    BuffTarget targetType_{};
    int duration_ = 0;
    int effect_ = 0;
    Retained<BuffEffectModel> uiEffect_;
};

}  // namespace Quillmoor
