#include "bindings/Tables.h"
#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/AppearModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

void bindMapTables(Module& qm) {
    addRecord<AirPortModel>(qm, "AirPortModel")
        .method("coordinate", &AirPortModel::coordinate)
        .method("province", &AirPortModel::province)
        .method("city", &AirPortModel::city);
    addRecord<CityModel>(qm, "CityModel")
        .method("provinceId", &CityModel::provinceId)
        .method("nextCityId", &CityModel::nextCityId)
        .method("icon", &CityModel::icon)
        .method("description", &CityModel::description)
        .method("position", &CityModel::position)
        .method("coordinate", &CityModel::coordinate)
        .method("rewards", &CityModel::rewards)
        .method("fightScene", &CityModel::fightScene)
        .method("preStory", &CityModel::preStory)
        .method("postStory", &CityModel::postStory);
    addRecord<ProvinceModel>(qm, "ProvinceModel")
        .method("largeImage", &ProvinceModel::largeImage)
        .method("highlightImage", &ProvinceModel::highlightImage)
        .method("highlightImageOffset", &ProvinceModel::highlightImageOffset)
        .method("capitalPosition", &ProvinceModel::capitalPosition)
        .method("cloudImage", &ProvinceModel::cloudImage)
        .method("cloudImageOffset", &ProvinceModel::cloudImageOffset)
        .method("angle", &ProvinceModel::angle)
        .method("description", &ProvinceModel::description)
        .method("uniquePet", &ProvinceModel::uniquePet)
        .method("evolutionPets", &ProvinceModel::evolutionPets)
        .method("boxPosition", &ProvinceModel::boxPosition)
        .method("capital", &ProvinceModel::capital)
        .method("capitalName", &ProvinceModel::capitalName)
        .method("amapName", &ProvinceModel::amapName)
        .method("cities", &ProvinceModel::cities)
        .method("firstCity", &ProvinceModel::firstCity)
        .method("neighbours", &ProvinceModel::neighbours);
    addRecord<AppearTimeModel>(qm, "AppearTimeModel")
        .method("timeString", &AppearTimeModel::timeString)
        .method("param", &AppearTimeModel::param);
    addRecord<WeatherModel>(qm, "WeatherModel")
        .method("weather", &WeatherModel::weather)
        .method("param", &WeatherModel::param);
    addRecord<AppearModel>(qm, "AppearModel")
        .method("faction", &AppearModel::faction)
        .method("quality", &AppearModel::quality)
        .method("difficult", &AppearModel::difficult)
        .method("raceId", &AppearModel::raceId)
        .method("icon", &AppearModel::icon)
        .method("provincesModel", &AppearModel::provincesModel)
        .method("rewardList", &AppearModel::rewardList)
        .method("timeModel", &AppearModel::timeModel)
        .method("weatherModel", &AppearModel::weatherModel)
        .method("speciality", &AppearModel::speciality)
        .method("sweepCost", &AppearModel::sweepCost)
        .method("energyCost", &AppearModel::energyCost)
        .method("weather", &AppearModel::weather)
        .method("time", &AppearModel::time)
        .method("provinces", &AppearModel::provinces)
        .method("poi", &AppearModel::poi)
        .method("reward", &AppearModel::reward);
    addTableGetter<AppearModel>(qm, "getAppearModel");
    addTableGetter<CityModel>(qm, "getCityModel");
    addTableGetter<ProvinceModel>(qm, "getProvinceModel");
}

}  // namespace Quillmoor
