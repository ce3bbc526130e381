#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class RewardList;

/// The number of a setting. Each area names those that it reads:
///
///     constexpr SettingId kRoundLimit{10067};
///     const int rounds = SettingModel::paramsOf(kRoundLimit)[0].integer(50);
enum class SettingId : int {};

/// A numbered value that the game's designers tune.
class SettingModel : public Record<SettingModel> {
public:
    static std::string getModelCacheFileName() { return "setting"; }

    /// Null when the table lacks the setting.
    static SettingModel* find(SettingId id);
    /// A missing value when the table lacks the setting. Good until the table is purged.
    static JsonView paramsOf(SettingId id);

    bool initWithJson(const Json::Value& value) override;

    /// An array, as a rule.
    const Json::Value& params() const { return params_; }
    /// As indented JSON, for scripts.
    std::string paramsString() const { return styledJson(params_); }

    // The parameters read as a new list. Each is defined beside its list class.
    ConditionList* getConditionList() const;
    RewardList* getRewardList() const;

private:
    Json::Value params_;
};

}  // namespace Quillmoor
