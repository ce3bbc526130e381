#include "platform/android/MapFigures.h"

#include <atomic>
#include <mutex>

#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "core/tables/UIInfoModel.h"
#include "engine/base/MainThread.h"
#include "engine/base/Scheduler.h"
#include "game/map/MapManager.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/poi/BasicPOIModel.h"
#include "game/map/tables/AirPortModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"

namespace Quillmoor {
namespace {

constexpr SettingId kEnergyPeriod{10026};
constexpr SettingId kPositionWithoutFix{10076};

std::mutex figuresLock;
MapFigures published;
std::atomic<bool> publishing = false;

MapFigures gather() {
    MapFigures figures;
    MapManager& map = *MapManager::getInstance();
    if (const UserModel* user = currentUser()) {
        if (const UserExperienceModel* experience = user->exp()) {
            figures.level = experience->level();
            figures.power = experience->energy();
            figures.powerMax = experience->maxEnergy();
        }
        figures.gold = user->getReputation(Reputation::kGold);
        figures.diamond = user->getReputation(Reputation::kDiamonds);
        figures.planeTickets = MapManager::planeTicketNumber();
        figures.player = true;
    }
    figures.energyPeriod = SettingModel::paramsOf(kEnergyPeriod)[0].integer();
    if (const AirPortModel* airPort = map.airPort()) {
        MapManager::Location home;
        home.latitude = airPort->coordinate().x;
        home.longitude = airPort->coordinate().y;
        home.provinceName = airPort->province();
        home.cityName = airPort->city();
        home.address = airPort->name();
        figures.airPort = home;
    }
    if (const SettingModel* setting = SettingModel::find(kPositionWithoutFix)) {
        // Longitude first, as the designers write a point.
        const JsonView point{setting->params()};
        MapManager::Location device;
        device.latitude = point[1].real();
        device.longitude = point[0].real();
        figures.positionWithoutFix = device;
    }
    if (const ObjectVector* nests = map.myNests()) {
        for (const BasicPOIModel* nest : nests->all<BasicPOIModel>()) {
            figures.nestDisappearTimes.push_back(nest->disappearTime());
        }
    }
    if (const ObjectVector* places = map.favoritePlaces()) {
        for (const FavoritePlaceModel* place : places->all<FavoritePlaceModel>()) {
            figures.favoriteTargets.push_back(MapManager::favoriteTarget(*place));
        }
    }
    for (const UIInfoModel* feature : DataManager::getInstance()->getAll<UIInfoModel>()) {
        figures.featureLevels.emplace(feature->id(), feature->level());
    }
    figures.travelPrices = MapManager::TravelPrices::current();
    return figures;
}

void store() {
    MapFigures figures = gather();
    const std::lock_guard lock{figuresLock};
    published = std::move(figures);
}

}  // namespace

MapFigures MapFigures::latest() {
    if (!publishing.exchange(true)) MainThread::post(publish);
    const std::lock_guard lock{figuresLock};
    return published;
}

void MapFigures::publish() {
    publishing = true;
    store();
    static const char tag = 0;
    if (!Scheduler::getInstance()->isScheduled(&tag, "publish")) {
        Scheduler::getInstance()->everyFrame(&tag, "publish", [](float) { store(); });
    }
}

bool MapFigures::canPay(int cost) const {
    if (!player) return false;
    if (cost == MapManager::kPlaneTicket) return planeTickets >= 1;
    return gold >= cost;
}

}  // namespace Quillmoor

namespace Quillmoor {

int MapFigures::featureLevel(const std::string& featureId) const {
    const auto found = featureLevels.find(featureId);
    return found == featureLevels.end() ? 0 : found->second;
}

bool MapFigures::isUnlocked(const std::string& featureId) const {
    const auto found = featureLevels.find(featureId);
    return player && found != featureLevels.end() && level >= found->second;
}

}  // namespace Quillmoor
