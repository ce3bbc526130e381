/*
 * Keeps the map's state for the running player and decides which of two positions counts. The mode
 * selects the physical or the virtual one, while a separate due time says how long a virtual stay
 * lasts, so the mode can still be virtual after the time is up. init builds the lists that later
 * calls use without a null test, and clearData empties them in place at logout. Positions and the
 * pending scan each have their own mutex, because other threads touch them.
 */
#include "game/map/MapManager.h"

#include <algorithm>

#include "core/containers/ObjectVector.h"
#include "core/script/LuaManager.h"
#include "core/services/TimeManager.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Stage.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/tables/AirPortModel.h"
#include "game/player/conditions/BasicCondition.h"
#include "game/player/conditions/ConditionList.h"
#include "game/social/wishes/WishManager.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

constexpr SettingId kNestCosts{10033};
constexpr SettingId kPositionWithoutFix{10076};
constexpr SettingId kSweep{10093};

constexpr const char* kOwnWishPanel = "gui/ui/friend/wish/MyWishInfo.lua";
constexpr const char* kWishWall = "gui/ui/friend/wish/WishWall.lua";

// Negative, to stand apart from 0, which means a stay that has run out.
constexpr int kNoStay = -1;

/// Metres within which a point is a favourite place already.
constexpr double kSameFavoritePlace = 40;

}  // namespace

MapManager::~MapManager() = default;

bool MapManager::init() {
    mode_ = Mode::Physical;
    set_physicalPos({});
    set_virtualPos({});
    myNests_ = ObjectVector::create();
    pois_ = ObjectVector::create();
    favoritePlaces_ = ObjectVector::create();
    allTags_ = ObjectVector::create();
    isGuiding_ = false;
    isEnergyReady_ = false;
    const SettingModel* nestCosts = SettingModel::find(kNestCosts);
    // Null without the setting; getNestCost then answers null for every index.
    nestCostList_ = nestCosts ? nestCosts->getConditionList() : nullptr;
    canEnterLBS_ = true;
    workPlaceNumber_ = 0;
    isOnMap_ = false;
    airPortShown_ = false;
    nearUsersShown_ = false;
    sdkKey_.clear();
    energyCDTimeMax_ = 0;
    return true;
}

// Entering the map

void MapManager::onEnter() {
    loadMapData();
    // Only "no stay" is negative, so this path is for a player who has none.
    if (virtualTimeLeft() < 0) return gotoPhysicalPosition();
    // Also after a stay whose time is up.
    gotoVirtualPosition();
    retrieveCityInfo();
}

void MapManager::loadMapData() {
    NetworkManager::getInstance()->get("scan/all", {}, [this](NetworkResponse* reply) { readMapData(reply); });
    // clearData keeps the tags, so a later login finds the list filled and does not add every row
    // twice.
    if (allTags_->empty()) {
        for (FavoriteTagModel* tag : DataManager::getInstance()->getAll<FavoriteTagModel>()) allTags_->push(tag);
    }
}

void MapManager::clearData() {
    canEnterLBS_ = true;
    mode_ = Mode::Physical;
    lastCost_ = 0;
    virtualTimeDue_ = 0;
    {
        // The inner block releases the lock before the rest of the reset.
        const std::scoped_lock lock{scanLock_};
        scanPending_ = false;
    }
    workPlaceNumber_ = 0;
    pois_->clear();
    myNests_->clear();
    favoritePlaces_->clear();
    isGuiding_ = false;
    isOnMap_ = false;
    airPort_.reset();
}

// Positions

MapManager::Location MapManager::physicalPos() const {
    // The copy is made before the lock is released. The mutex is not recursive, so code that holds
    // it must read the fields directly and not call these accessors.
    const std::scoped_lock lock{positionLock_};
    return physicalPos_;
}

MapManager::Location MapManager::virtualPos() const {
    const std::scoped_lock lock{positionLock_};
    return virtualPos_;
}

void MapManager::set_physicalPos(const Location& location) {
    const std::scoped_lock lock{positionLock_};
    physicalPos_ = location;
}

void MapManager::set_virtualPos(const Location& location) {
    const std::scoped_lock lock{positionLock_};
    virtualPos_ = location;
}

void MapManager::setPhysicalCoordinate(double latitude, double longitude) {
    // One lock covers both numbers, so a reader never gets the latitude of one point with the
    // longitude of another. Names and flags stay as they were.
    const std::scoped_lock lock{positionLock_};
    physicalPos_.latitude = latitude;
    physicalPos_.longitude = longitude;
}

void MapManager::setVirtualCoordinate(double latitude, double longitude) {
    const std::scoped_lock lock{positionLock_};
    virtualPos_.latitude = latitude;
    virtualPos_.longitude = longitude;
}

MapManager::Location MapManager::location() const {
    return isVirtual() ? virtualPos() : physicalPos();
}

MapManager::Location MapManager::locationForCost() const {
    // Differs from location() once a stay has run out: with the mode still virtual and 0 seconds
    // left, location() gives the virtual place and this gives the physical one.
    return isVirtual() && virtualTimeLeft() > 0 ? virtualPos() : physicalPos();
}

std::string MapManager::getCurrentPlaceName() const {
    return location().address;
}

Vec2 MapManager::getVirtualLocation() const {
    const Location place = isVirtual() ? virtualPos() : physicalPos();
    return {static_cast<float>(place.latitude), static_cast<float>(place.longitude)};
}

Vec2 MapManager::getUserLocation_Lua() const {
    const Location place = physicalPos();
    return {static_cast<float>(place.latitude), static_cast<float>(place.longitude)};
}

void MapManager::setPositionByNoLocation() {
    // Without the setting the physical position is left as it is.
    const SettingModel* setting = SettingModel::find(kPositionWithoutFix);
    if (!setting) return;
    // Longitude first, as the designers write a point.
    const JsonView point{setting->params()};
    setPhysicalCoordinate(point[1].real(), point[0].real());
}

int MapManager::virtualTimeLeft() const {
    // Read once, so the test and the subtraction see the same value even if another thread sets it
    // in between.
    const int due = virtualTimeDue_;
    if (due == 0) return kNoStay;
    // Subtracts in 64 bits to avoid overflow. With a due time of 1000, a clock at 940 gives 60,
    // and one at 1060 gives -60, which is raised to 0.
    const std::int64_t left = std::int64_t{due} - TimeManager::getInstance()->now();
    return saturated(std::max<std::int64_t>(left, 0));
}

bool MapManager::isProvinceBrowseTimeUp() const {
    // Exactly 0 is a stay that has ended; -1, no stay at all, also leaves here.
    if (virtualTimeLeft() != 0) return false;
    // Both names are compared under one lock, read straight from the fields because the getters
    // would lock again.
    const std::scoped_lock lock{positionLock_};
    return virtualPos_.provinceName != physicalPos_.provinceName;
}

void MapManager::set_airPort(AirPortModel* airPort) {
    airPort_ = airPort;
}

// Scanning

void MapManager::pendScan() {
    if (isVirtual()) return;
    const std::scoped_lock lock{scanLock_};
    scanPending_ = true;
}

bool MapManager::checkScan() const {
    const std::scoped_lock lock{scanLock_};
    // Asking does not use up the request: the flag stays set until clearData resets it.
    return scanPending_;
}

int MapManager::sweepLevel() {
    // The third value of the first entry: [[5, 6, 30]] would give 30.
    return SettingModel::paramsOf(kSweep)[0][2].integer();
}

// Nests and dojos

BasicCondition* MapManager::getNestCost(int index) const {
    if (!nestCostList_) return nullptr;
    const auto& costs = nestCostList_->conditions();
    // Indexes start at 0, so a list of three costs accepts 0 to 2. The sign is tested before the
    // cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= costs.size()) return nullptr;
    return costs[static_cast<std::size_t>(index)];
}

std::string MapManager::daoguanForPet(const std::string& petId) const {
    // Uses find because operator[] cannot be used in a const method and would add an entry for
    // each pet asked about.
    const auto guard = petsForDaoGuan_.find(petId);
    return guard == petsForDaoGuan_.end() ? std::string{} : guard->second;
}

void MapManager::setDaoguanForPet(const std::string& petId, const std::string& dojoId) {
    // Adds or overwrites. Storing "" keeps an entry, which reads the same as a missing one.
    petsForDaoGuan_[petId] = dojoId;
}

void MapManager::scanUser() {
    // Brings the engine's view over the map first, since the panel is added to the engine's
    // running scene.
    showTavin(false);
    Node* panel =
        LuaManager::getInstance()->loadNodeFromFile(WishManager::getInstance()->myWish() ? kOwnWishPanel : kWishWall);
    if (panel) Stage::getInstance()->runningScene()->addChild(panel);
}

// Favourite places

bool MapManager::isPlaceInFavorite(double latitude, double longitude) const {
    Location point;
    point.latitude = latitude;
    point.longitude = longitude;
    // Stops at the first match; an empty list gives false. The comparison is strict, so a place
    // exactly 40 m away does not count.
    return std::ranges::any_of(favoritePlaces_->all<FavoritePlaceModel>(), [&point](const FavoritePlaceModel* place) {
        return distance(favoriteTarget(*place), point) < kSameFavoritePlace;
    });
}

void MapManager::set_favoritePlaces(ObjectVector* places) {
    // The list is walked and emptied without a test.
    favoritePlaces_ = places ? places : ObjectVector::create();
}

void MapManager::loadFavoritePlaces(JsonView places) {
    // Tested before the clear, so a wrong type costs nothing, while an empty array does empty the
    // list.
    if (!places.isArray()) return;
    favoritePlaces_->clear();
    for (const JsonView place : places) favoritePlaces_->push(FavoritePlaceModel::createWithJson(place));
}

bool MapManager::initWithFavoritePlacesString(const std::string& text) {
    const auto places = parseJson(text);
    if (!places) return false;
    loadFavoritePlaces(*places);
    // True means only that the text parsed: "{}" gives true and still leaves the list unchanged.
    return true;
}

std::string MapManager::favoriteSnapshotFile() {
    // The name is fixed, so there is one such file for whichever place is being saved.
    return formatText("%s/favorite_snapshot.jpg", DataManager::getInstance()->cachePath());
}

}  // namespace Quillmoor
