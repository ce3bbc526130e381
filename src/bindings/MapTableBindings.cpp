/*
 * Registers the map's data tables with the script module, from provinces and cities to scans,
 * workplaces and market items. bindMapTables runs four helpers, and each of them registers its
 * record types first and then a getter for every one. A script thus fetches a row through a getter
 * and reads it through the methods bound on the record. No entry is a property, so scripts are
 * offered no setters here. The helpers share no state beyond the module they are given.
 */
#include "bindings/Tables.h"
#include "engine/scene/Node.h"
#include "game/map/markets/MarketItemModel.h"
#include "game/map/markets/MerchantModel.h"
#include "game/map/places/NestTables.h"
#include "game/map/places/TrainModel.h"
#include "game/map/places/WorkPlaceModel.h"
#include "game/map/places/WorkRoleModel.h"
#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/AppearModel.h"
#include "game/map/tables/EventDataModel.h"
#include "game/map/tables/POIModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/map/tables/ScanModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"
#include "game/player/user/ReputationModel.h"

namespace Quillmoor {
namespace {

void bindProvinces(Module& qm) {
    // coordinate is bound on both AirPortModel and CityModel, as are several names across these
    // tables. Each entry points at its own class's member, so changing one leaves the other alone.
    addRecord<AirPortModel>(qm, "AirPortModel")
        .method("coordinate", &AirPortModel::coordinate)
        .method("province", &AirPortModel::province)
        .method("city", &AirPortModel::city);
    // position and coordinate are two different members of a city. A script that places something
    // has to choose the one that fits its coordinate space, since one does not stand in for the
    // other.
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
    // highlightImage and cloudImage each have an offset method next to them, while largeImage has
    // none. capital and capitalName are likewise separate calls, as are cities and firstCity, so a
    // script can take the single value without going through the wider one.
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
    // The type argument chooses the record and the string chooses the script name, with nothing to
    // check one against the other. Pairing getCityModel with ProvinceModel would still compile and
    // would give scripts the wrong kind of row.
    addTableGetter<AirPortModel>(qm, "getAirPortModel");
    addTableGetter<CityModel>(qm, "getCityModel");
    addTableGetter<ProvinceModel>(qm, "getProvinceModel");
}

void bindAppearances(Module& qm) {
    // AppearTimeModel and WeatherModel both bind a method called param. The two are unrelated
    // members, so what a param means depends on which record it was read from.
    addRecord<AppearTimeModel>(qm, "AppearTimeModel")
        .method("timeString", &AppearTimeModel::timeString)
        .method("param", &AppearTimeModel::param);
    addRecord<WeatherModel>(qm, "WeatherModel")
        .method("weather", &WeatherModel::weather)
        .method("param", &WeatherModel::param);
    // Several values come in two forms: time and timeModel, weather and weatherModel, provinces
    // and provincesModel, reward and rewardList. The entries in each pair call different members,
    // so pointing one at the other would change what existing scripts receive.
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
    addTableGetter<AppearTimeModel>(qm, "getAppearTimeModel");
    addTableGetter<WeatherModel>(qm, "getWeatherModel");
    addTableGetter<AppearModel>(qm, "getAppearModel");
}

void bindScans(Module& qm) {
    addRecord<POIModel>(qm, "POIModel").method("ratio", &POIModel::ratio);
    addRecord<POITypeModel>(qm, "POITypeModel")
        .method("scene", &POITypeModel::scene)
        .method("searchdistance", &POITypeModel::searchdistance);
    // time and weather also exist on AppearModel, but these entries call ScanModel's own members.
    // getIconNode stands among the accessors yet is a call of its own kind, also bound on
    // MarketItemModel, so the two names should be kept alike.
    addRecord<ScanModel>(qm, "ScanModel")
        .method("type", &ScanModel::type)
        .method("pid", &ScanModel::pid)
        .method("des", &ScanModel::des)
        .method("poiType", &ScanModel::poiType)
        .method("lock", &ScanModel::lock)
        .method("init", &ScanModel::init)
        .method("time", &ScanModel::time)
        .method("weather", &ScanModel::weather)
        .method("original", &ScanModel::original)
        .method("inte", &ScanModel::inte)
        .method("local", &ScanModel::local)
        .method("corona", &ScanModel::corona)
        .method("appear", &ScanModel::appear)
        .method("specialityTypeName", &ScanModel::specialityTypeName)
        .method("getIconNode", &ScanModel::getIconNode);
    // A tip can be reached in two ways: by the usual getter, or by score through
    // getScanTipModelByScore further down. minScore and maxScore let a script see the limits of
    // the tip it was given.
    addRecord<ScanTipModel>(qm, "ScanTipModel")
        .method("minScore", &ScanTipModel::minScore)
        .method("maxScore", &ScanTipModel::maxScore)
        .method("description", &ScanTipModel::description);
    addRecord<EventDataModel>(qm, "EventDataModel")
        .method("description", &EventDataModel::description)
        .method("petHeadImage", &EventDataModel::petHeadImage);
    // poi, description and rate are read from the event itself. Rewards come through rewardList,
    // the same name AppearModel uses, so scripts can treat both alike.
    addRecord<RandomEventModel>(qm, "RandomEventModel")
        .method("poi", &RandomEventModel::poi)
        .method("description", &RandomEventModel::description)
        .method("rate", &RandomEventModel::rate)
        .method("rewardList", &RandomEventModel::rewardList);
    addTableGetter<POIModel>(qm, "getPOIModel");
    addTableGetter<POITypeModel>(qm, "getPOITypeModel");
    addTableGetter<ScanModel>(qm, "getScanModel");
    addTableGetter<ScanTipModel>(qm, "getScanTipModel");
    // Unlike the table getters around it, this entry finds a row by score. findByScore belongs to
    // ScanTipModel but is hung on DataManager_Lua, which works because function binds a call that
    // needs no instance of the class it is added to. It is also the one place in this group where
    // the script name differs from the C++ name, so a rename has to look for both.
    qm.extend<DataManager_Lua>().function("getScanTipModelByScore", &ScanTipModel::findByScore);
    addTableGetter<EventDataModel>(qm, "getEventDataModel");
    addTableGetter<RandomEventModel>(qm, "getRandomEventModel");
}

// Covers nests, workplaces, merchants, training and market goods in one helper. A new table needs
// two additions: its record block, and a getter in the list at the end.
void bindPlaceTables(Module& qm) {
    addRecord<NestPOIDataModel>(qm, "NestPOIDataModel")
        .method("quality", &NestPOIDataModel::quality)
        .method("mapIcon", &NestPOIDataModel::mapIcon)
        .method("itemIcon", &NestPOIDataModel::itemIcon)
        .method("qualityIcon", &NestPOIDataModel::qualityIcon)
        .method("faction", &NestPOIDataModel::faction);
    // A reward row names its nest through nestId and its level through level, so a script that has
    // a nest's id can match rows against both.
    addRecord<NestRewardModel>(qm, "NestRewardModel")
        .method("level", &NestRewardModel::level)
        .method("nestId", &NestRewardModel::nestId)
        .method("items", &NestRewardModel::items);
    addRecord<WorkPlaceModel>(qm, "WorkPlaceModel")
        .method("pid", &WorkPlaceModel::pid)
        .method("description", &WorkPlaceModel::description)
        .method("leaderName", &WorkPlaceModel::leaderName)
        .method("iconImage", &WorkPlaceModel::iconImage)
        .method("bgImage", &WorkPlaceModel::bgImage)
        .method("mapIconImage", &WorkPlaceModel::mapIconImage)
        .method("star", &WorkPlaceModel::star)
        .method("maxExp", &WorkPlaceModel::maxExp);
    // The one record in this helper with a second template argument: ShopGoods is its base, so a
    // script can use a merchant's goods members along with those listed here. priceIcon1 and
    // priceIcon2 are two separate methods, not a list, so a script asks for each by name.
    addRecord<MerchantModel, ShopGoods>(qm, "MerchantModel")
        .method("discountPrice", &MerchantModel::discountPrice)
        .method("discountCondition", &MerchantModel::discountCondition)
        .method("priceCondition", &MerchantModel::priceCondition)
        .method("reputationId", &MerchantModel::reputationId)
        .method("priceIcon1", &MerchantModel::priceIcon1)
        .method("priceIcon2", &MerchantModel::priceIcon2)
        .method("cost", &MerchantModel::cost);
    // The reward is offered in parts, rewardName and rewardNumber, and also as rewardNode, so
    // scripts can either lay out their own text or use the node.
    addRecord<WorkRoleModel>(qm, "WorkRoleModel")
        .method("pid", &WorkRoleModel::pid)
        .method("maxNumber", &WorkRoleModel::maxNumber)
        .method("minLevel", &WorkRoleModel::minLevel)
        .method("maxLevel", &WorkRoleModel::maxLevel)
        .method("duration", &WorkRoleModel::duration)
        .method("platformImage", &WorkRoleModel::platformImage)
        .method("rewardName", &WorkRoleModel::rewardName)
        .method("rewardNumber", &WorkRoleModel::rewardNumber)
        .method("rewardNode", &WorkRoleModel::rewardNode);
    addRecord<TrainModel>(qm, "TrainModel")
        .method("attributes", &TrainModel::attributes)
        .method("pois", &TrainModel::pois)
        .method("trainingtype", &TrainModel::trainingtype)
        .method("depicts", &TrainModel::depicts);
    // Holds the table side of a market good, such as the limits minPrice and maxPrice and the
    // values buycd and sellcd. What changes during play, such as price, stock and nextBuyTime, is
    // bound on MarketStockModel instead, so new live values belong there and not here.
    addRecord<MarketItemModel>(qm, "MarketItemModel")
        .method("pid", &MarketItemModel::pid)
        .method("bussinessMan", &MarketItemModel::bussinessMan)
        .method("icon", &MarketItemModel::icon)
        .method("reputationId", &MarketItemModel::reputationId)
        .method("reputationModel", &MarketItemModel::reputationModel)
        .method("description", &MarketItemModel::description)
        .method("minPrice", &MarketItemModel::minPrice)
        .method("maxPrice", &MarketItemModel::maxPrice)
        .method("volume", &MarketItemModel::volume)
        .method("buycd", &MarketItemModel::buycd)
        .method("sellcd", &MarketItemModel::sellcd)
        .method("quality", &MarketItemModel::quality)
        .method("getIconNode", &MarketItemModel::getIconNode);
    // The getters follow the same order as the record blocks above, which makes a forgotten one
    // easy to spot.
    addTableGetter<NestPOIDataModel>(qm, "getNestPOIDataModel");
    addTableGetter<NestRewardModel>(qm, "getNestRewardModel");
    addTableGetter<WorkPlaceModel>(qm, "getWorkPlaceModel");
    addTableGetter<MerchantModel>(qm, "getMerchantModel");
    addTableGetter<WorkRoleModel>(qm, "getWorkRoleModel");
    addTableGetter<TrainModel>(qm, "getTrainModel");
    addTableGetter<MarketItemModel>(qm, "getMarketItemModel");
}

}  // namespace

// The entry point for these tables; the four helpers have internal linkage and can be reached only
// through it. A new helper has no effect until it is called here.
void bindMapTables(Module& qm) {
    bindProvinces(qm);
    bindAppearances(qm);
    bindScans(qm);
    bindPlaceTables(qm);
}

}  // namespace Quillmoor
