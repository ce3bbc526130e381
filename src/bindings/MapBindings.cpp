/*
 * Registers the world map with the script module: MapManager, favorites, markets and hunts, plus
 * three small structs that cross as tables. bindMap is the entry point and runs the helpers in the
 * unnamed namespace one after another. bindMapManager adds MapManager as a singleton, and five
 * later helpers extend that same class, so its script surface is spread over six functions. Before
 * adding a name to MapManager, look through all six for one already in use.
 */
#include "bindings/Tables.h"
#include "core/containers/ObjectVector.h"
#include "game/map/MapManager.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/hunts/HuntManager.h"
#include "game/map/markets/MarketItemModel.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/markets/MarketStockModel.h"
#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/CityModel.h"
#include "game/player/conditions/BasicCondition.h"
#include "net/NetworkResponse.h"

/// A place crosses as a table of its fields.
template <>
struct Tavin::Script::Convert<Quillmoor::MapManager::Location> : AsTable<Quillmoor::MapManager::Location> {
    // One list of fields can serve both directions: auto& binds to a const place when it is read
    // and to a mutable one when it is filled, and field is the visitor applied to each pair. The
    // strings are the table keys scripts see, so a changed key breaks scripts without a compile
    // error. A new member of Location stays out of the table until it gets a line here.
    static void fields(auto& place, auto field) {
        field("provinceName", place.provinceName);
        field("cityName", place.cityName);
        field("address", place.address);
        field("latitude", place.latitude);
        field("longitude", place.longitude);
        field("directGovernedCity", place.directGovernedCity);
        field("secondaryFlag", place.secondaryFlag);
    }
};

// The Convert specializations stand at global scope because Quillmoor does not enclose
// Tavin::Script, and a template may be specialized only from a namespace that encloses it. They
// also stand above the bindings, since a specialization must be declared before the first use that
// would instantiate the template.
template <>
struct Tavin::Script::Convert<Quillmoor::MapManager::TransferCost> : AsTable<Quillmoor::MapManager::TransferCost> {
    // A value with allowed true and cost 120 crosses as a table with two keys, allowed = true and
    // cost = 120. The outcome and the price travel together, so a script can test allowed before
    // it looks at cost.
    static void fields(auto& cost, auto field) {
        field("allowed", cost.allowed);
        field("cost", cost.cost);
    }
};

template <>
struct Tavin::Script::Convert<Quillmoor::MapManager::DaoGuan> : AsTable<Quillmoor::MapManager::DaoGuan> {
    // The parameter name dojo is local to this function; scripts see just the four quoted keys.
    // Any other data a DaoGuan holds stays on the native side.
    static void fields(auto& dojo, auto field) {
        field("id", dojo.id);
        field("ownerIcon", dojo.ownerIcon);
        field("ownerSex", dojo.ownerSex);
        field("battled", dojo.battled);
    }
};

namespace Quillmoor {
namespace {

// Makes the base registration of MapManager. The helpers that call extend<MapManager> build on it,
// so new groups of methods belong after this one in bindMap.
void bindMapManager(Module& qm) {
    // daoguans and petsForDaoGuan go through lambdas. The const reference selects the const
    // overload where there are two, and the deduced return type drops any reference, so the result
    // is passed on by value. The pet list is written back through set_petsForDaoGuan, which is
    // bound as an ordinary method under its C++ name and not as the setter of a property.
    // sweepLevel and favoriteSnapshotFile use function instead of method, so they are called
    // without an instance.
    qm.add<MapManager>("MapManager")
        .singleton()
        .method("init", &MapManager::init)
        .method("onEnter", &MapManager::onEnter)
        .method("loadMapData", &MapManager::loadMapData)
        .method("clearData", &MapManager::clearData)
        .method("hideSwitchLoading", &MapManager::hideSwitchLoading)
        .method("canEnterLBS", &MapManager::canEnterLBS)
        .method("setCanEnterLBS", &MapManager::setCanEnterLBS)
        .method("isOnMap", &MapManager::isOnMap)
        .property("sdkKey", &MapManager::sdkKey, &MapManager::set_sdkKey)
        .property("mode", &MapManager::mode, &MapManager::set_mode)
        .method("isVirtual", &MapManager::isVirtual)
        .method("physicalPos", &MapManager::physicalPos)
        .method("virtualPos", &MapManager::virtualPos)
        .method("getCurrentPlaceName", &MapManager::getCurrentPlaceName)
        .method("getVirtualLocation", &MapManager::getVirtualLocation)
        .method("getUserLocation_Lua", &MapManager::getUserLocation_Lua)
        .method("setPositionByNoLocation", &MapManager::setPositionByNoLocation)
        .method("setVirtualTimeDue", &MapManager::setVirtualTimeDue)
        .method("virtualTimeLeft", &MapManager::virtualTimeLeft)
        .method("isProvinceBrowseTimeUp", &MapManager::isProvinceBrowseTimeUp)
        .property("lastCost", &MapManager::lastCost, &MapManager::set_lastCost)
        .property("isAboard", &MapManager::isAboard, &MapManager::set_isAboard)
        .property("airPort", &MapManager::airPort, &MapManager::set_airPort)
        .method("pendScan", &MapManager::pendScan)
        .method("checkScan", &MapManager::checkScan)
        .function("sweepLevel", &MapManager::sweepLevel)
        .property("energyMax", &MapManager::energyMax, &MapManager::set_energyMax)
        .property("energyCount", &MapManager::energyCount, &MapManager::set_energyCount)
        .property("energyCDLeft", &MapManager::energyCDLeft, &MapManager::set_energyCDLeft)
        .property("energyCDTimeMax", &MapManager::energyCDTimeMax, &MapManager::set_energyCDTimeMax)
        .method("isEnergyReady", &MapManager::isEnergyReady)
        .property("workPlaceNumber", &MapManager::workPlaceNumber, &MapManager::set_workPlaceNumber)
        .property("workFightNumber", &MapManager::workFightNumber, &MapManager::set_workFightNumber)
        .method("pois", &MapManager::pois)
        .method("allTags", &MapManager::allTags)
        .property("isGuiding", &MapManager::isGuiding, &MapManager::set_isGuiding)
        .method("myNests", &MapManager::myNests)
        .property("nestFightLeftCount", &MapManager::nestFightLeftCount, &MapManager::set_nestFightLeftCount)
        .method("getNestCost", &MapManager::getNestCost)
        .method("daoguans", [](const MapManager& map) { return map.daoguans(); })
        .method("petsForDaoGuan", [](const MapManager& map) { return map.petsForDaoGuan(); })
        .method("set_petsForDaoGuan", &MapManager::set_petsForDaoGuan)
        .method("daoguanForPet", &MapManager::daoguanForPet)
        .method("setDaoguanForPet", &MapManager::setDaoguanForPet)
        .property("daoguanBattleLeftNumber", &MapManager::daoguanBattleLeftNumber,
                  &MapManager::set_daoguanBattleLeftNumber)
        .method("scanUser", &MapManager::scanUser)
        .property("favoritePlaces", &MapManager::favoritePlaces, &MapManager::set_favoritePlaces)
        .method("initWithFavoritePlacesString", &MapManager::initWithFavoritePlacesString)
        .function("favoriteSnapshotFile", &MapManager::favoriteSnapshotFile);
}

// The two records are reached differently. A FavoritePlaceModel has no table getter, as places
// belong to the player and are held in MapManager's favoritePlaces, while a FavoriteTagModel is a
// table row with a getter.
void bindFavorites(Module& qm) {
    // The name, coordinates, province and city are methods without setters, whereas snapshot and
    // tags can be assigned. Tags can be changed in two ways: by replacing the whole value through
    // the property, or step by step with addFavoriteTag and clearFavoriteTags.
    addRecord<FavoritePlaceModel>(qm, "FavoritePlaceModel")
        .method("poiName", &FavoritePlaceModel::poiName)
        .method("latitude", &FavoritePlaceModel::latitude)
        .method("longitude", &FavoritePlaceModel::longitude)
        .method("province", &FavoritePlaceModel::province)
        .method("city", &FavoritePlaceModel::city)
        .property("snapshot", &FavoritePlaceModel::snapshot, &FavoritePlaceModel::set_snapshot)
        .property("tags", &FavoritePlaceModel::tags, &FavoritePlaceModel::set_tags)
        .method("addFavoriteTag", &FavoritePlaceModel::addFavoriteTag)
        .method("clearFavoriteTags", &FavoritePlaceModel::clearFavoriteTags);
    addRecord<FavoriteTagModel>(qm, "FavoriteTagModel")
        .method("icon", &FavoriteTagModel::icon)
        .method("sort", &FavoriteTagModel::sort);
    addTableGetter<FavoriteTagModel>(qm, "getFavoriteTagModel");
}

// These methods land on the MapManager registration made by bindMapManager, so scripts call them
// on the same singleton as the rest of the map.
void bindNestRefresh(Module& qm) {
    qm.extend<MapManager>()
        .method("refreshNestData", &MapManager::refreshNestData)
        .method("reloadDaoguanData", &MapManager::reloadDaoguanData);
}

void bindMarkets(Module& qm) {
    // The market can be filled from either parsed JSON or a string, through initWithJson and
    // initWithString, or requested with getNewMarket, whose callback may be left out thanks to the
    // nullptr. The properties at the end can be written by scripts, so a value such as refreshTime
    // or totalStock may change without a call to the init methods.
    qm.add<MarketManager>("MarketManager")
        .singleton()
        .method("init", &MarketManager::init)
        .method("initWithJson", &MarketManager::initWithJson)
        .method("initWithString", &MarketManager::initWithString)
        .method("isMarketVisible", &MarketManager::isMarketVisible)
        .method("getItem", &MarketManager::getItem)
        .method("buyItem", &MarketManager::buyItem)
        .method("sellItem", &MarketManager::sellItem)
        .method("getNewMarket", &MarketManager::getNewMarket, nullptr)
        .method("clearMarket", &MarketManager::clearMarket)
        .method("stocks", &MarketManager::stocks)
        .property("refreshTime", &MarketManager::refreshTime, &MarketManager::set_refreshTime)
        .property("closeTime", &MarketManager::closeTime, &MarketManager::set_closeTime)
        .property("provinceId", &MarketManager::provinceId, &MarketManager::set_provinceId)
        .property("poiName", &MarketManager::poiName, &MarketManager::set_poiName)
        .property("totalStock", &MarketManager::totalStock, &MarketManager::set_totalStock)
        .property("isReady", &MarketManager::isReady, &MarketManager::set_isReady);
    // Stocks get no table getter, because they come from the market's own stocks list. Scripts can
    // ask the single questions, isMoneyEnough, isBuyTimeReady and isVolumeEnough, or use checkBuy,
    // and checkSell is the counterpart for selling. price is the one value here with a setter.
    addRecord<MarketStockModel>(qm, "MarketStockModel")
        .method("item", &MarketStockModel::item)
        .property("price", &MarketStockModel::price, &MarketStockModel::set_price)
        .method("stock", &MarketStockModel::stock)
        .method("nextBuyTime", &MarketStockModel::nextBuyTime)
        .method("nextSellTime", &MarketStockModel::nextSellTime)
        .method("cost", &MarketStockModel::cost)
        .method("trend", &MarketStockModel::trend)
        .method("isMoneyEnough", &MarketStockModel::isMoneyEnough)
        .method("isBuyTimeReady", &MarketStockModel::isBuyTimeReady)
        .method("isVolumeEnough", &MarketStockModel::isVolumeEnough)
        .method("checkBuy", &MarketStockModel::checkBuy)
        .method("buy", &MarketStockModel::buy)
        .method("checkSell", &MarketStockModel::checkSell)
        .method("sell", &MarketStockModel::sell);
}

// Adds the travel calls to MapManager. confirmTransfer_lua is a separate entry from the
// confirmTransfer bound in bindMapPlatform; both names stay callable, so a change to one leaves
// the other as it was.
void bindTravel(Module& qm) {
    // checkTravelCost and planeTicketNumber are registered with function, so a script can query
    // them on the class without holding the manager. payCost and the calls that move the player
    // are methods and need the instance.
    qm.extend<MapManager>()
        .function("checkTravelCost", &MapManager::checkTravelCost)
        .method("payCost", &MapManager::payCost)
        .function("planeTicketNumber", &MapManager::planeTicketNumber)
        .method("confirmTransfer_lua", &MapManager::confirmTransfer_lua)
        .method("goToMissionTarget", &MapManager::goToMissionTarget)
        .method("planeToCity", &MapManager::planeToCity)
        .method("moveToAirPort", &MapManager::moveToAirPort)
        .method("showAirPort", &MapManager::showAirPort)
        .method("backPhysical", &MapManager::backPhysical);
}

void bindHunts(Module& qm) {
    // The two records kept by the manager can be replaced from script through todayRecord and
    // historyRecord. The three getAll calls are registered with function and need no HuntManager
    // instance.
    qm.add<HuntManager>("HuntManager")
        .singleton()
        .method("init", &HuntManager::init)
        .property("todayRecord", &HuntManager::todayRecord, &HuntManager::set_todayRecord)
        .property("historyRecord", &HuntManager::historyRecord, &HuntManager::set_historyRecord)
        .method("createHuntRecordJson", &HuntManager::createHuntRecordJson)
        .method("createHuntRecordWithString", &HuntManager::createHuntRecordWithString)
        .function("getAllHuntTips", &HuntManager::getAllHuntTips)
        .function("getAllFavoriteTag", &HuntManager::getAllFavoriteTag)
        .function("getAllHuntNavitag", &HuntManager::getAllHuntNavitag);
    // In the three hunt records each bound value is a property with a setter, so scripts can
    // change a record in place. That differs from FavoriteTagModel, whose values are bound as
    // methods alone.
    addRecord<HuntRecordModel>(qm, "HuntRecordModel")
        .property("todayCount", &HuntRecordModel::todayCount, &HuntRecordModel::set_todayCount)
        .property("totalCount", &HuntRecordModel::totalCount, &HuntRecordModel::set_totalCount)
        .property("unit", &HuntRecordModel::unit, &HuntRecordModel::set_unit)
        .property("icon", &HuntRecordModel::icon, &HuntRecordModel::set_icon);
    addRecord<HuntTipModel>(qm, "HuntTipModel").property("tip", &HuntTipModel::tip, &HuntTipModel::set_tip);
    addRecord<HuntNavitagModel>(qm, "HuntNavitagModel")
        .property("type", &HuntNavitagModel::type, &HuntNavitagModel::set_type)
        .property("poiType", &HuntNavitagModel::poiType, &HuntNavitagModel::set_poiType)
        .property("sort", &HuntNavitagModel::sort, &HuntNavitagModel::set_sort)
        .property("bgpic", &HuntNavitagModel::bgpic, &HuntNavitagModel::set_bgpic);

    // The getter name is a plain string that is not derived from the type, so the two have to be
    // kept in step by hand when a record is renamed.
    addTableGetter<HuntRecordModel>(qm, "getHuntRecordModel");
    addTableGetter<HuntTipModel>(qm, "getHuntTipModel");
    addTableGetter<HuntNavitagModel>(qm, "getHuntNavitagModel");
}

// Callback is optional so that a script may leave the argument out. For showTavin(true), callback
// arrives as nullopt and value_or(nullptr) turns it into an empty std::function, the same value an
// explicit nullptr would give.
void bindJavaMap(Module& qm) {
    using Callback = std::optional<std::function<void()>>;
    // overload with an empty list picks the versions of scanPOI and scanTip that take no
    // parameters. Other overloads of those names are not reachable through these two entries.
    qm.extend<MapManager>()
        .method("scanPOI", overload<>(&MapManager::scanPOI))
        .method("scanTip", overload<>(&MapManager::scanTip))
        .method("enterLBS", &MapManager::enterLBS)
        .method("exitLBS", &MapManager::exitLBS)
        .method("showTavin",
                [](MapManager& map, bool flag, Callback callback) { map.showTavin(flag, callback.value_or(nullptr)); })
        .method("hideTavin", &MapManager::hideTavin)
        .method("beginBrowse", &MapManager::beginBrowse)
        .method("cancelBrowse", &MapManager::cancelBrowse)
        .method("clearUsers", &MapManager::clearUsers)
        .method("refreshEnergy", &MapManager::refreshEnergy)
        .method("refreshDaoGuanAnnotations", &MapManager::refreshDaoGuanAnnotations)
        .method("saveFavoriteSnapshot", &MapManager::saveFavoriteSnapshot)
        .method("showMessage", &MapManager::showMessage)
        .method("showReTransfer", &MapManager::showReTransfer)
        .method("transferToFavoritePlace", &MapManager::transferToFavoritePlace)
        .method("updateLocationInfo", &MapManager::updateLocationInfo)
        .method("isPlaceInFavorite", &MapManager::isPlaceInFavorite)
        .method("toPlaceCost", &MapManager::toPlaceCost)
        .method("getFavoriteTransferCost", &MapManager::getFavoriteTransferCost);
}

// Inside this function Location means a const reference to MapManager::Location, not the struct
// itself. The reference matters, because overload has to match the parameter types as they are
// declared in order to find the right member.
void bindMapPlatform(Module& qm) {
    using Location = const MapManager::Location&;
    using Places = const Json::Value&;
    using Reply = std::optional<std::function<void(NetworkResponse*)>>;
    // The lambdas adapt argument types. Json::Value is wrapped in a JsonView, a temporary that
    // lives until the native call returns, and a missing reply becomes an empty std::function. Two
    // names carry two forms each: distance takes either two locations or four floats, and
    // encodeScanParams takes either nothing or a Rect. Both entries of a pair are needed to keep
    // both ways of calling. extractPoi passes its list pointer on as received, so results go into
    // the caller's own ObjectVector.
    qm.extend<MapManager>()
        .method("location", &MapManager::location)
        .method("locationForCost", &MapManager::locationForCost)
        .method("loadFavoritePlaces", [](MapManager& map, Places places) { map.loadFavoritePlaces(JsonView{places}); })
        .function("getTransferCost", overload<Location, Location, double>(&MapManager::getTransferCost))
        .method("confirmTransfer", [](MapManager& map, Location target, int gold,
                                      Reply done) { map.confirmTransfer(target, gold, done.value_or(nullptr)); })
        .method("encodeScanParams", overload<>(&MapManager::encodeScanParams))
        .method("encodeScanParams", overload<const Rect&>(&MapManager::encodeScanParams))
        .method("extractPoi",
                [](MapManager& map, Places data, ObjectVector* list) { map.extractPoi(JsonView{data}, list); })
        .function("dispersePOIs", &MapManager::dispersePOIs)
        .method("gotoPhysicalPosition", &MapManager::gotoPhysicalPosition)
        .method("gotoVirtualPosition", &MapManager::gotoVirtualPosition)
        .method("showLocation", &MapManager::showLocation)
        .method("retrieveCityInfo",
                [](MapManager& map, std::optional<std::function<void()>> done) {
                    // With no callback from the script, done is nullopt and an empty std::function
                    // is passed. Calling an empty one throws std::bad_function_call, so code that
                    // receives it has to test it first.
                    map.retrieveCityInfo(done.value_or(nullptr));
                })
        .method("scanRange", &MapManager::scanRange)
        .function("distance", overload<Location, Location>(&MapManager::distance))
        .function("distance", overload<float, float, float, float>(&MapManager::distance))
        .method("refreshMapUI", &MapManager::refreshMapUI)
        .method("updateMoney", &MapManager::updateMoney)
        .method("showUsersOnMap", [](MapManager& map, Places users) { map.showUsersOnMap(JsonView{users}); })
        .method("updatePOI", &MapManager::updatePOI)
        .method("releaseMapImp", &MapManager::releaseMapImp)
        .method("setMarketVisible", &MapManager::setMarketVisible)
        .method("enableLocating", &MapManager::enableLocating)
        .method("startScan", &MapManager::startScan);
}

void bindNearUsers(Module& qm) {
    // extend can be called again for the same class, so a group of one method is as valid as a
    // long one.
    qm.extend<MapManager>().method("showNearUser", &MapManager::showNearUser);
}

}  // namespace

void bindMap(Module& qm) {
    // Must come before the helpers that extend MapManager, as it is the one that adds the class.
    // The favorites, markets and hunts helpers register classes of their own.
    bindMapManager(qm);
    bindFavorites(qm);
    bindNestRefresh(qm);
    bindMarkets(qm);
    bindTravel(qm);
    bindHunts(qm);
    bindJavaMap(qm);
    bindMapPlatform(qm);
    bindNearUsers(qm);
}

}  // namespace Quillmoor
