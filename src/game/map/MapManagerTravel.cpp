/*
 * Prices a move on the map, asks the server for it, and applies it once the server agrees. Pricing
 * works on a TravelPrices snapshot, so getTransferCost can be run for many targets without
 * rereading the settings, the user and the ticket count each time. Scripted moves, mission jumps
 * and flights meet in confirmTransfer, whose reply handler calls beginStay to charge and store the
 * virtual position, and then shows it. On a refusal nothing is charged and the map goes to the
 * physical position. The reply comes later, so starting a transfer does not mean that the player
 * has moved.
 */
#include <algorithm>
#include <cmath>

#include "core/config/Config.h"
#include "core/containers/ObjectVector.h"
#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/CityModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/conditions/BasicCondition.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemManager.h"
#include "net/NetworkManager.h"
#include "net/RemoteImageManager.h"

namespace Quillmoor {
namespace {

constexpr SettingId kTravelTiers{10049};
constexpr SettingId kMissionJumpCost{10057};

constexpr const char* kAirPortPanel = "gui.ui.lbs.AirPort";

constexpr int kMetresInAKilometre = 1000;
constexpr int kTierEndByDefault = 999999;
constexpr int kTierPriceByDefault = 500;

/// Gold by the kilometre, tier by tier; past the last tier nothing more is added.
MapManager::TransferCost priceInGold(double metres, const MapManager::TravelPrices& prices) {
    // A missing table gives the default TransferCost, while a table without rows falls through the
    // loop and gives an allowed cost of 0.
    if (!prices.tiers) return {};
    // A started kilometre is charged in full: 1200 metres become 2 kilometres.
    const auto kilometres = truncated<std::int64_t>(std::ceil(metres / kMetresInAKilometre));
    std::int64_t previous = 0;
    std::int64_t cost = 0;
    // Rows must rise by their upper bound, since each is charged for the stretch from the previous
    // bound to its own. With {10, 5} and {50, 3}, 12 kilometres cost 10 * 5 + 2 * 3 = 56, and 80
    // kilometres cost 10 * 5 + 40 * 3 = 170.
    for (const auto& [upTo, price] : *prices.tiers) {
        if (kilometres <= upTo) {
            cost += price * (kilometres - previous);
            break;
        }
        cost += price * (upTo - previous);
        previous = upTo;
    }
    // The sum is kept in 64 bits and narrowed only here, so a long trip at a high price does not
    // wrap on the way.
    return {true, saturated(cost)};
}

/// The province as the server numbers it; null when no row bears the map service's name.
const ProvinceModel* provinceNamed(const std::string& mapName) {
    // A linear walk in which the first match wins.
    for (const ProvinceModel* province : DataManager::getInstance()->getAll<ProvinceModel>()) {
        if (province->amapName() == mapName) return province;
    }
    return nullptr;
}

// Takes over only the names of the area. Sharing its province name is what makes getTransferCost
// price the point in gold at any distance.
MapManager::Location pointIn(const MapManager::Location& area, double latitude, double longitude) {
    MapManager::Location point;
    point.provinceName = area.provinceName;
    point.cityName = area.cityName;
    point.latitude = latitude;
    point.longitude = longitude;
    return point;
}

}  // namespace

MapManager::TravelPrices MapManager::TravelPrices::current() {
    TravelPrices prices;
    // Without an array in the setting the tiers stay unset, which priceInGold tells apart from an
    // empty list.
    if (const JsonView tiers = SettingModel::paramsOf(kTravelTiers); tiers.isArray()) {
        auto& rows = prices.tiers.emplace();
        for (const JsonView tier : tiers) {
            // A row is the last kilometre of the tier, then its gold per kilometre; the defaults
            // cover a cell that yields no integer.
            rows.emplace_back(tier[0].integer(kTierEndByDefault), tier[1].integer(kTierPriceByDefault));
        }
    }
    // With no user the list stays empty, so no trip can be offered for a ticket.
    if (const UserModel* user = currentUser()) {
        for (const ProvinceModel* province : user->passedProvinces()->all<ProvinceModel>()) {
            prices.passedProvinces.push_back(province->amapName());
        }
    }
    prices.planeTickets = planeTicketNumber();
    return prices;
}

MapManager::TransferCost MapManager::getTransferCost(const Location& from, const Location& to, double metres) {
    return getTransferCost(from, to, metres, TravelPrices::current());
}

// A short trip or one inside the province costs gold. A longer one into another province costs a
// plane ticket, and only if that province was passed before; otherwise the default result is
// returned.
MapManager::TransferCost MapManager::getTransferCost(const Location& from, const Location& to, double metres,
                                                     const TravelPrices& prices) {
    if (metres <= Config::LBS::MaxDistance || from.provinceName == to.provinceName) return priceInGold(metres, prices);
    // Both sides are compared as the map service spells them, which is why current() collects
    // amapName and not the row's id.
    if (std::ranges::find(prices.passedProvinces, to.provinceName) != prices.passedProvinces.end())
        return {true, kPlaneTicket};
    return {};
}

bool MapManager::checkTravelCost(int cost) {
    const UserModel* user = currentUser();
    if (!user) return false;
    // kPlaneTicket marks a kind of payment and is no amount, so it must be tested before the
    // comparison with the gold.
    if (cost == kPlaneTicket) return planeTicketNumber() >= 1;
    return user->getReputation(Reputation::kGold) >= cost;
}

int MapManager::planeTicketNumber() {
    return ItemManager::getInstance()->getItemCount(kPlaneTicketItem);
}

// Takes the payment without looking at the balance, which is the question checkTravelCost answers.
// The money display is refreshed last, after the deduction and lastCost_ are in place.
void MapManager::payCost(int cost) {
    if (cost == kPlaneTicket) {
        ItemManager::getInstance()->subItem(kPlaneTicketItem, 1);
    } else if (UserModel* user = currentUser()) {
        user->subReputation(Reputation::kGold, cost);
    }
    lastCost_ = cost;
    updateMoney();
}

void MapManager::confirmTransfer(const Location& target, int gold,
                                 std::function<void(NetworkResponse* reply)> callback) {
    RequestParams params{{"lat", target.latitude}, {"lng", target.longitude}, {"gold", gold}};
    // The server wants its own province id, so the parameter is left out when no row matches the
    // name.
    if (const ProvinceModel* province = provinceNamed(target.provinceName)) params["province"] = province->id();
    params["sparam"] = encodeScanParams();
    // Target, price and callback are captured by value, because the caller's objects may be gone
    // when the reply arrives.
    NetworkManager::getInstance()->get("scan/travel", std::move(params),
                                       [target, gold, callback = std::move(callback)](NetworkResponse* reply) {
                                           MapManager* map = getInstance();
                                           // The stay is recorded before the map is told to go
                                           // there, so virtualPos_ already holds the new place.
                                           if (reply->code() == Network::Code::kSuccess) {
                                               map->beginStay(target, gold, reply->data());
                                               map->gotoVirtualPosition();
                                           } else {
                                               map->gotoPhysicalPosition();
                                           }
                                           // Runs after success and refusal alike, so a callback
                                           // that cares must check the code itself, as
                                           // goToMissionTarget does.
                                           if (callback) callback(reply);
                                       });
}

void MapManager::beginStay(const Location& target, int gold, JsonView data) {
    payCost(gold);
    // An absolute server time, unlike a market's duration.
    virtualTimeDue_ = data["cd"].integer();
    // Guards the position fields as one update; payCost has finished by now, so the money display
    // is not refreshed under this lock.
    const std::scoped_lock lock{positionLock_};
    virtualPos_.latitude = target.latitude;
    virtualPos_.longitude = target.longitude;
    virtualPos_.cityName = target.cityName;
    virtualPos_.provinceName = target.provinceName;
    virtualPos_.address = target.address;
}

// Scripts pass the longitude first, while pointIn takes the latitude first. The price is the
// script's own and is not worked out again here.
void MapManager::confirmTransfer_lua(float longitude, float latitude, int gold) {
    confirmTransfer(pointIn(location(), latitude, longitude), gold);
}

int MapManager::toPlaceCost(float longitude, float latitude) const {
    const Location from = locationForCost();
    // In the province that the trip is priced from, so never one that needs a ticket.
    const Location target = pointIn(from, latitude, longitude);
    const TransferCost cost = getTransferCost(from, target, distance(from, target));
    // Both ends share a province name, so the cost can be disallowed only when there is no tier
    // table.
    return cost.allowed ? cost.cost : kPlaneTicket;
}

// Answers in text: the amount, or "false" for a null place or a trip that is not allowed. A flight
// comes back as the number of kPlaneTicket.
std::string MapManager::getFavoriteTransferCost(const FavoritePlaceModel* place) const {
    if (!place) return "false";
    const Location from = locationForCost();
    const Location target = favoriteTarget(*place);
    const TransferCost cost = getTransferCost(from, target, distance(from, target));
    return cost.allowed ? std::to_string(cost.cost) : "false";
}

void MapManager::goToMissionTarget(const std::string& missionId) {
    const LBSMissionModel* mission = LBSMissionManager::getInstance()->getMission(missionId);
    if (!mission) {
        logLine("Wrong missionI id = %s", missionId);
        return;
    }
    Location target;
    target.latitude = mission->latitude();
    target.longitude = mission->longitude();
    // The transfer itself is sent with 0 gold. The price of the jump is the first condition of the
    // setting, executed only after the server has agreed; a missing setting or an empty list means
    // that nothing is executed.
    confirmTransfer(target, 0, [](NetworkResponse* reply) {
        if (reply->code() != Network::Code::kSuccess) return;
        const SettingModel* setting = SettingModel::find(kMissionJumpCost);
        const ConditionList* costs = setting ? setting->getConditionList() : nullptr;
        if (costs && !costs->conditions().empty()) costs->conditions().front()->execute();
    });
}

void MapManager::planeToCity(CityModel* city) {
    if (!city) return;
    // The vector holds the latitude in x and the longitude in y.
    const Vec2 point = city->coordinate();
    showLocation(point);
    Location target;
    target.latitude = point.x;
    target.longitude = point.y;
    target.cityName = city->name();
    if (const ProvinceModel* province = findRow<ProvinceModel>(city->provinceId())) {
        target.provinceName = province->amapName();
    }
    // The dojo of the province flown to, or still that of the one left.
    confirmTransfer(target, kPlaneTicket,
                    [](NetworkResponse* /*reply*/) { getInstance()->refreshDaoGuanAnnotations(); });
}

// Moves the physical position and not the virtual one, so nothing is charged and no stay begins.
// An unknown id changes nothing.
void MapManager::moveToAirPort(const std::string& airportId) {
    AirPortModel* airport = findRow<AirPortModel>(airportId);
    if (!airport) return;
    airPort_ = airport;
    setPhysicalCoordinate(airport->coordinate().x, airport->coordinate().y);
    gotoPhysicalPosition();
}

void MapManager::showAirPort() {
    {
        // Test and set happen under one lock, so two calls at once cannot both open the panel. The
        // scope ends before the panel is loaded, which keeps the script call outside the lock.
        const std::scoped_lock lock{airPortLock_};
        if (airPortShown_ || isVirtual()) return;
        airPortShown_ = true;
    }
    showTavin(false);
    if (Node* panel = LuaManager::getInstance()->loadNodeFromFile(kAirPortPanel)) {
        Stage::getInstance()->runningScene()->addChild(panel);
    }
}

// Ends the stay at once and tells the server afterwards, without waiting for or reading a reply.
void MapManager::backPhysical() {
    virtualTimeDue_ = 0;
    gotoPhysicalPosition();
    NetworkManager::getInstance()->get("scan/travelcancel", {});
}

MapManager::Location MapManager::favoriteTarget(const FavoritePlaceModel& place) {
    Location target;
    target.provinceName = place.province();
    target.cityName = place.city();
    target.latitude = place.latitude();
    target.longitude = place.longitude();
    // A city governed directly is recognised by having the same name as its province.
    target.directGovernedCity = place.province() == place.city();
    return target;
}

void MapManager::uploadFavorite(const std::string& icon, const std::string& favoriteId) {
    NetworkManager::getInstance()->get(
        "favorite/icon", {{"icon", icon}, {"id", favoriteId}}, [icon, favoriteId](NetworkResponse*) {
            // Kept on an error too: the picture is there, whatever the server noted.
            for (FavoritePlaceModel* place : getInstance()->favoritePlaces()->all<FavoritePlaceModel>()) {
                // Looked up again by id when the reply arrives, since the list may have changed
                // while the request was under way.
                if (place->id() == favoriteId) place->set_snapshot(icon);
            }
        });
    // Started right after the request is sent, not after its reply.
    RemoteImageManager::getInstance()->loadImage(icon, {});
}

}  // namespace Quillmoor
