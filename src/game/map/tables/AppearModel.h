#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ProvinceModel;
class RewardList;

/// A time of day at which wild pets show up.
class AppearTimeModel : public Record<AppearTimeModel> {
public:
    static std::string getModelCacheFileName() { return "appeartime"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& timeString() const { return timeString_; }
    double param() const { return param_; }

private:
    std::string timeString_;
    double param_ = 0;
};

/// A weather in which wild pets show up.
class WeatherModel : public Record<WeatherModel> {
public:
    static std::string getModelCacheFileName() { return "weather"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& weather() const { return weather_; }
    double param() const { return param_; }

private:
    std::string weather_;
    double param_ = 0;
};

/// Where, when and how a wild pet shows up.
class AppearModel : public Record<AppearModel> {
public:
    static std::string getModelCacheFileName() { return "appear"; }

    bool initWithJson(const Json::Value& value) override;

    int faction() const { return faction_; }
    int quality() const { return quality_; }
    int difficult() const { return difficult_; }
    const std::string& raceId() const { return raceId_; }
    const std::string& icon() const { return icon_; }
    const RetainedVector<ProvinceModel>& provincesModel() const { return provincesModel_; }
    RewardList* rewardList() const { return rewardList_; }
    /// May be null, and so may the weather.
    AppearTimeModel* timeModel() const { return timeModel_; }
    WeatherModel* weatherModel() const { return weatherModel_; }
    /// 1 a type of place, 2 a province, 3 early morning, 4 late night, 5 the weekend.
    int speciality() const { return speciality_; }
    int sweepCost() const { return sweepCost_; }
    int energyCost() const { return energyCost_; }

    std::string weather() const { return weatherModel_ ? weatherModel_->weather() : ""; }
    std::string time() const { return timeModel_ ? timeModel_->timeString() : ""; }
    /// Their names, with commas between.
    std::string provinces() const;
    // Scripts ask for these; the table has neither.
    std::string poi() const { return {}; }
    std::string reward() const { return {}; }

private:
    int faction_ = 0;
    int quality_ = 0;
    int difficult_ = 0;
    std::string raceId_;
    std::string icon_;
    RetainedVector<ProvinceModel> provincesModel_;
    Retained<RewardList> rewardList_;
    Retained<AppearTimeModel> timeModel_;
    Retained<WeatherModel> weatherModel_;
    int speciality_ = 0;
    int sweepCost_ = 0;
    int energyCost_ = 0;
};

}  // namespace Quillmoor
