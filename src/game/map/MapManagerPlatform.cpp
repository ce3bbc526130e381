/*
 * Carries the manager's decisions to the native map and the view: entering and leaving the map,
 * moving between positions, measuring distances and pushing places. A push goes through updatePOI,
 * which clears the old data, announces the new count, then hands each place to pushMarker, where
 * its kind selects a helper. A helper's answer decides whether updatePOI also registers the place
 * with the view. The flags isOnMap_ and canEnterLBS_ change together on entry and exit, while
 * showing or hiding the tavin in between leaves both alone.
 */
#include <algorithm>
#include <chrono>

#include "core/config/Config.h"
#include "core/containers/ObjectVector.h"
#include "core/seams/Shell.h"
#include "core/services/SoundManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "core/tables/UIInfoModel.h"
#include "engine/base/Clock.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapData.h"
#include "game/map/bridge/MapJava.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/missions/LBSMissionModels.h"
#include "game/map/places/NestTables.h"
#include "game/map/places/TrainModel.h"
#include "game/map/places/WorkPlaceModel.h"
#include "game/map/poi/MissionPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/view/MapView.h"
#include "game/pets/tables/RaceModel.h"
#include "game/social/bosses/BossTables.h"

namespace Quillmoor {
namespace {

using namespace std::chrono_literals;

// The native side receives these as plain integers, so the numbers matter: enterLBS sends 0, and
// hideTavin sends 1 when it brings the map back.
enum class EnterMapFlag : int { Entering = 0, Returning = 1 };

/// Java knows each place of a push by this plus its position in the list.
constexpr int kFirstMarker = 501;
/// Markers appear one by one, each with a sound.
constexpr auto kPauseAfterPlace = 150ms;
constexpr int kLastSpeciality = 7;

constexpr const char* kMarketIcon = "LBS/market/ShiCaiShangRenTuBiao.png";
/// The market's and the missions' bubbles name no file type; Java finds the picture by this name.
constexpr const char* kPetBubble = "ui/images/iOS/QiPao/JingLing/";
constexpr const char* kMarketBubbleColour = "Zi";
constexpr const char* kTrainingBubble = "ui/images/iOS/QiPao/XunLian/";

/// The word of a quality in picture names; a quality outside 1 to 6 takes the nearest.
std::string colourOf(int quality) {
    // The list must hold at least one word, since clamp needs an upper bound no lower than 1.
    // Quality 1 reads words[0]; with six words, quality 9 is cut to 6 and reads words[5].
    const auto& words = Config::Pet::QualityColorNamesPinYin;
    return words[std::clamp<int>(quality, 1, static_cast<int>(words.size())) - 1];
}

MapData& mapData() {
    return *MapData::getInstance();
}

bool pushPet(const PetPOIModel& place, int index) {
    const RaceModel* race = findRow<RaceModel>(place.majorPetRaceId());
    if (!race) {
        logLine("race is nullptr");
        return false;
    }
    // A speciality from 1 to 7 is passed on as it is; any other, such as 8 or -1, goes out as 0.
    const int speciality = place.speciality();
    mapData().setPetPOI(place.latitude(), place.longitude(), race->quality(), race->icon(),
                        speciality >= 1 && speciality <= kLastSpeciality ? speciality : 0, place.specialityTypeName(),
                        place.mission(), index);
    return true;
}

/// A nest makes no marker and keeps no annotation, but the nest button and its animation hear of it.
bool pushNest(NestPOIModel& place, int index) {
    MapView* view = MapView::getInstance();
    view->refreshNest();
    view->updatePOI(&place, index);
    view->runNestAnimation(&place);
    // The view was already told above. Answering true would make updatePOI register the same nest
    // a second time.
    return false;
}

bool pushMarket(const BasicPOIModel& place, int index) {
    // The cast serves only as a check that the object really is a market; nothing of the derived
    // class is read.
    if (!dynamic_cast<const MarketPOIModel*>(&place)) return false;
    mapData().setMarketPOI(findResource(ResourceKind::OtherPicture, kMarketIcon),
                           std::string{kPetBubble} + kMarketBubbleColour, place.latitude(), place.longitude(), index);
    return true;
}

// Serves both ends of a mission: a delivery shows the sendnpc picture and the target label,
// otherwise the acceptnpc picture and the plain label. Without a config row there is no marker.
bool pushMission(const MissionPOIModel& place, bool delivery, int index) {
    const LBSMissionConfigModel* row = findRow<LBSMissionConfigModel>(place.missionId());
    if (!row) return false;
    const std::string icon =
        findResource(ResourceKind::PlaceIcon, formatText("%s.png", delivery ? row->sendnpc() : row->acceptnpc()));
    mapData().setMissionPOI(delivery ? "任务目标" : "任务", icon, kPetBubble + colourOf(row->star()), place.latitude(),
                            place.longitude(), index);
    return true;
}

bool pushTraining(const PetTrainPOIModel& place, int index) {
    const TrainModel* row = findRow<TrainModel>(place.trainId());
    if (!row) return false;
    mapData().setPetTrainPOI(kTrainingBubble + row->name() + ".png", place.latitude(), place.longitude(), index);
    return true;
}

bool pushWorkPlace(const WorkPOIModel& place, int index) {
    const WorkPlaceModel* row = findRow<WorkPlaceModel>(place.placeId());
    if (!row) return false;
    mapData().setWorkPOI(row->mapIconImage(), place.latitude(), place.longitude(), index);
    return true;
}

bool pushBossSoul(const BasicPOIModel& place, int index) {
    const auto* bossPlace = dynamic_cast<const BossPOIModel*>(&place);
    // Each step yields null if the one before it did, so the single check below covers a wrong
    // class, a missing soul and a missing boss row.
    const BossSoulModel* soul = bossPlace ? bossPlace->bossSoulModel() : nullptr;
    const BossConfigModel* boss = soul ? findRow<BossConfigModel>(soul->boss()) : nullptr;
    if (!boss) return false;
    mapData().setBossPOI(formatText("resource/images/LBS/boss/%s.png", soul->iconName()),
                         formatText("ui/images/iOS/QiPao/JingLing/%s.png", colourOf(soul->quality())), place.latitude(),
                         place.longitude(), index,
                         formatText("resource/images/LBS/boss/POI%s.png", boss->pinYinName()));
    return true;
}

/// The marker of one place, if its kind and its rows allow one; answers whether it made one.
bool pushMarker(BasicPOIModel& place, int index) {
    switch (place.modelType()) {
        case POIModelType::None: logLine("*************** poi is null"); return false;
        case POIModelType::Pet: {
            const auto* pet = dynamic_cast<const PetPOIModel*>(&place);
            return pet && pushPet(*pet, index);
        }
        // Event, mall and treasure markers need only coordinates and index, so no table lookup can
        // turn them down.
        case POIModelType::Event: mapData().setEventPOI(place.latitude(), place.longitude(), index); return true;
        case POIModelType::Nest: {
            auto* nest = dynamic_cast<NestPOIModel*>(&place);
            return nest && pushNest(*nest, index);
        }
        case POIModelType::Mall: mapData().setMallPOI(place.latitude(), place.longitude(), index); return true;
        case POIModelType::Market: return pushMarket(place, index);
        case POIModelType::Mission:
        // Both kinds share one model class; only the model type tells whether this is the delivery
        // end.
        case POIModelType::MissionDelivery: {
            const auto* mission = dynamic_cast<const MissionPOIModel*>(&place);
            return mission && pushMission(*mission, place.modelType() == POIModelType::MissionDelivery, index);
        }
        case POIModelType::PetTrain: {
            const auto* training = dynamic_cast<const PetTrainPOIModel*>(&place);
            return training && pushTraining(*training, index);
        }
        case POIModelType::WorkPlace: {
            const auto* work = dynamic_cast<const WorkPOIModel*>(&place);
            return work && pushWorkPlace(*work, index);
        }
        case POIModelType::BossSoul: return pushBossSoul(place, index);
        case POIModelType::Treasure: mapData().setTreasurePOI(place.latitude(), place.longitude(), index); return true;
    }
    // Each case returns, so only a value outside the listed kinds gets here, and it makes no
    // marker.
    return false;
}

constexpr FeatureId kDojoFeature{1901};

}  // namespace

void MapManager::enterLBS() {
    logLine("MapManager enterLBS()");
    // The view registers its notifications as it is made: here, on the main thread, before Java can ask it anything.
    MapView::getInstance();
    canEnterLBS_ = false;
    isOnMap_ = true;
    Shell::get().setHomeVisible(false);
    Shell::get().setTavinVisible(false);
    mapData().native_enterLBS(static_cast<int>(EnterMapFlag::Entering));
    SoundManager::getInstance()->playMusic(Sound::kMapMusic);
}

void MapManager::exitLBS(bool toHome) {
    // A call while the map is not open changes nothing, so it cannot restart the home music or
    // show the home screen.
    if (!isOnMap_) return;
    mapData().exitMapForHome();
    // When toHome is false, the home screen stays hidden and the music is left as it is; the tavin
    // is shown in both cases.
    if (toHome) {
        Shell::get().setHomeVisible(true);
        SoundManager::getInstance()->playMusic(Sound::kHomeMusic);
    }
    Shell::get().setTavinVisible(true);
    canEnterLBS_ = true;
    isOnMap_ = false;
}

// Leaves isOnMap_ set, so the visit to the map goes on and hideTavin can resume it. The callback
// runs last, once the tavin has been made visible, and may be empty.
void MapManager::showTavin(bool /*flag*/, const std::function<void()>& callback) {
    MapView::getInstance()->exitMapForMarker();
    Shell::get().setTavinVisible(true);
    if (callback) callback();
}

void MapManager::hideTavin() {
    Shell::get().setTavinVisible(false);
    mapData().native_enterLBS(static_cast<int>(EnterMapFlag::Returning));
    refreshMapUI();
    MapView::getInstance()->showMissionFinishView();
}

void MapManager::gotoPhysicalPosition() {
    mode_ = Mode::Physical;
    const Location position = physicalPos();
    mapData().gotoPhysicalPosition(position.latitude, position.longitude);
}

void MapManager::gotoVirtualPosition() {
    mode_ = Mode::Virtual;
    const Location position = virtualPos();
    mapData().gotoVirtualPosition(position.latitude, position.longitude);
}

void MapManager::cancelBrowse() {
    // Browsing ends at the virtual position while time remains on it; at exactly zero the player
    // goes back to the physical one.
    virtualTimeLeft() > 0 ? gotoVirtualPosition() : gotoPhysicalPosition();
}

void MapManager::showLocation(const Vec2& point) {
    MapJava::showLocation(point.x, point.y);
}

void MapManager::retrieveCityInfo(const std::function<void()>& /*callback*/) {
    const Location physical = physicalPos();
    const Location virtualPosition = virtualPos();
    MapJava::setAllCityInfo(physical.latitude, physical.longitude, virtualPosition.latitude, virtualPosition.longitude);
}

Rect MapManager::scanRange() const {
    // The rectangle holds latitude on its x axis and longitude on its y axis, with the spans as
    // its size. The scan code relies on this when it reads minlat and maxlat from x, so swapping
    // the axes would corrupt each request.
    const MapData::Region region = mapData().visibleRegion();
    return {{static_cast<float>(region.latitude), static_cast<float>(region.longitude)},
            {static_cast<float>(region.latitudeSpan), static_cast<float>(region.longitudeSpan)}};
}

double MapManager::distance(const Location& from, const Location& to) {
    return MapJava::getFavoriteDistance(from.latitude, from.longitude, to.latitude, to.longitude);
}

// Takes longitude before latitude, the order in which dispersePOIs passes them; assigning by field
// name keeps the pairs from being swapped on the way to the other overload.
double MapManager::distance(float longitude1, float latitude1, float longitude2, float latitude2) {
    Location from;
    from.latitude = latitude1;
    from.longitude = longitude1;
    Location to;
    to.latitude = latitude2;
    to.longitude = longitude2;
    return distance(from, to);
}

void MapManager::refreshEnergy() {
    MapView::getInstance()->refreshEnergy();
}

void MapManager::refreshMapUI() {
    mapData().nativeRefreshUI();
}

void MapManager::refreshDaoGuanAnnotations() {
    // While the dojo feature is locked the entries stay stored but undrawn; a later call after the
    // unlock shows them.
    if (UIInfoModel::isUnlocked(kDojoFeature)) MapView::getInstance()->refreshDaoGuan(daoguans_);
}

void MapManager::transferToFavoritePlace(const FavoritePlaceModel* place, int cost) {
    if (!place) return;
    Location target = favoriteTarget(*place);
    // Set on the local target only, so the favourite keeps its own data.
    target.directGovernedCity = false;
    confirmTransfer(target, cost, [](NetworkResponse* /*reply*/) {});
}

// Shows a new list of places in place of the previous one. A null or empty list leaves the old
// markers standing and only reports that the response has arrived.
void MapManager::updatePOI(ObjectVector* places) {
    const int count = places ? places->size() : 0;
    if (count > 0) {
        mapData().clearMapData();
        MapView::getInstance()->clearPoiVector();
        mapData().initMapData(count);
        int slot = 0;
        for (int position = 0; position < count; ++position) {
            auto* place = dynamic_cast<BasicPOIModel*>(places->at(position));
            if (!place) {
                logLine("poi is nullptr");
                continue;
            }
            // The index follows the list position, the slot only the places that exist. If the
            // second of three entries is no place, the third gets index 503 but slot 1.
            const int index = kFirstMarker + position;
            if (pushMarker(*place, index)) MapView::getInstance()->updatePOI(place, index);
            // Done even when no marker was made, so a nest or a place without its table row still
            // takes a slot with its name and disappearing time.
            mapData().setPOI(slot++, place->poiName(), place->disappearTime());
            SoundManager::getInstance()->playEffect(Sound::kPlaceAppears);
            // The pause comes after each place, markers or not, so a list of 20 takes at least 3
            // seconds to push.
            Clock::sleep(kPauseAfterPlace);
        }
    }
    // Stays outside the count check because readMapData passes an empty list after a failed reload
    // just to reach this signal.
    MapView::getInstance()->setIsGetResponse(true);
}

}  // namespace Quillmoor
