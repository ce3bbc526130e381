#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// How well one faction's attacks work on another.
class RaceBattleModel : public Record<RaceBattleModel> {
public:
    static std::string getModelCacheFileName() { return "racebattle"; }

    bool initWithJson(const Json::Value& value) override;

    /// The attacking faction, the defending one, and the factor.
    int skillpro() const { return skillpro_; }
    int petpro() const { return petpro_; }
    float hurtpro() const { return hurtpro_; }

private:
    int skillpro_ = 0;
    int petpro_ = 0;
    float hurtpro_ = 0;
};

}  // namespace Quillmoor
