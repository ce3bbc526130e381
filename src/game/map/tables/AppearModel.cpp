/*
 * Reads the rows that say where and when wild pets appear, with their times and weathers. An
 * appearance resolves its provinces, time and weather to rows of other tables while it is read,
 * and keeps them. Its race stays an id, for callers to look up.
 */
#include "game/map/tables/AppearModel.h"

#include "core/tables/DataManager.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool AppearTimeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    timeString_ = row["moment"].text();
    param_ = row["para"].real();
    return true;
}

bool WeatherModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    weather_ = row["weather"].text();
    param_ = row["para"].real();
    set_name(weather_);
    return true;
}

bool AppearModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    faction_ = row["faction"].integer();
    quality_ = row["quality"].integer();
    difficult_ = row["difficult"].integer();
    raceId_ = row["petid"].decimal();
    icon_ = row["icon"].text();
    provincesModel_ = findRows<ProvinceModel>(row["area"].integers());
    rewardList_ = RewardList::createWithJson(row["rewardshow"]);
    // Time and weather are optional: without a row the pointer is null, and `time()` or
    // `weather()` gives an empty string.
    timeModel_ = findRow<AppearTimeModel>(row["time"].id());
    weatherModel_ = findRow<WeatherModel>(row["weather"].id());
    speciality_ = row["mark"].integer();
    sweepCost_ = row["sweep"].integer();
    // A row without a cost takes 6, the same number as `kUsualEnergyCost` in PetPOIModel.cpp, so
    // change the two together.
    energyCost_ = row["cost"].integer(6);
    return true;
}

std::string AppearModel::provinces() const {
    std::string names;
    for (const ProvinceModel* province : provincesModel_) names += province->name() + ",";
    // Drops the comma after the last name, "A,B," becoming "A,B". The check matters because
    // `pop_back` on an empty string is undefined.
    if (!names.empty()) names.pop_back();
    return names;
}

}  // namespace Quillmoor
