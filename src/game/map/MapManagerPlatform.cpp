#include <algorithm>
#include <chrono>

#include "core/config/Config.h"
#include "core/containers/ObjectVector.h"
#include "core/seams/Shell.h"
#include "core/services/SoundManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "core/tables/SettingModel.h"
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
#include "game/map/tables/CityModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/social/bosses/BossTables.h"
#include "net/RemoteImageManager.h"

namespace Quillmoor {
namespace {

using namespace std::chrono_literals;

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
    const auto& words = Config::Pet::QualityColorNamesPinYin;
    return words[std::clamp<int>(quality, 1, static_cast<int>(words.size())) - 1];
}

MapData& mapData() {
    return *MapData::getInstance();
}

void pushPet(const PetPOIModel& place, int index) {
    const RaceModel* race = findRow<RaceModel>(place.majorPetRaceId());
    if (!race) return logLine("race is nullptr");
    const int speciality = place.speciality();
    mapData().setPetPOI(place.latitude(), place.longitude(), race->quality(), race->icon(),
                        speciality >= 1 && speciality <= kLastSpeciality ? speciality : 0, place.specialityTypeName(),
                        place.mission(), index);
}

void pushNest(const NestPOIModel& place) {
    MapJava::setNestBtn();
    if (const NestPOIDataModel* kind = place.data()) MapJava::runNestAnimationByHandler(kind->mapIcon());
}

void pushMarket(const BasicPOIModel& place, int index) {
    if (!dynamic_cast<const MarketPOIModel*>(&place)) return;
    mapData().setMarketPOI(findResource(ResourceKind::OtherPicture, kMarketIcon),
                           std::string{kPetBubble} + kMarketBubbleColour, place.latitude(), place.longitude(), index);
}

void pushMission(const MissionPOIModel& place, bool delivery, int index) {
    const LBSMissionConfigModel* row = findRow<LBSMissionConfigModel>(place.missionId());
    if (!row) return;
    const std::string icon =
        findResource(ResourceKind::PlaceIcon, formatText("%s.png", delivery ? row->sendnpc() : row->acceptnpc()));
    mapData().setMissionPOI(delivery ? "任务目标" : "任务", icon, kPetBubble + colourOf(row->star()), place.latitude(),
                            place.longitude(), index);
}

void pushTraining(const PetTrainPOIModel& place, int index) {
    const TrainModel* row = findRow<TrainModel>(place.trainId());
    if (!row) return;
    mapData().setPetTrainPOI(kTrainingBubble + row->name() + ".png", place.latitude(), place.longitude(), index);
}

void pushWorkPlace(const WorkPOIModel& place, int index) {
    const WorkPlaceModel* row = findRow<WorkPlaceModel>(place.placeId());
    if (!row) return;
    mapData().setWorkPOI(row->mapIconImage(), place.latitude(), place.longitude(), index);
}

void pushBossSoul(const BasicPOIModel& place, int index) {
    const auto* bossPlace = dynamic_cast<const BossPOIModel*>(&place);
    const BossSoulModel* soul = bossPlace ? bossPlace->bossSoulModel() : nullptr;
    const BossConfigModel* boss = soul ? findRow<BossConfigModel>(soul->boss()) : nullptr;
    if (!boss) return;
    mapData().setBossPOI(formatText("resource/images/LBS/boss/%s.png", soul->iconName()),
                         formatText("ui/images/iOS/QiPao/JingLing/%s.png", colourOf(soul->quality())), place.latitude(),
                         place.longitude(), index,
                         formatText("resource/images/LBS/boss/POI%s.png", boss->pinYinName()));
}

/// The marker of one place, if its kind and its rows allow one.
void pushMarker(const BasicPOIModel& place, int index) {
    switch (place.modelType()) {
        case POIModelType::None: return logLine("*************** poi is null");
        case POIModelType::Pet:
            if (const auto* pet = dynamic_cast<const PetPOIModel*>(&place)) pushPet(*pet, index);
            return;
        case POIModelType::Event: return mapData().setEventPOI(place.latitude(), place.longitude(), index);
        case POIModelType::Nest:
            if (const auto* nest = dynamic_cast<const NestPOIModel*>(&place)) pushNest(*nest);
            return;
        case POIModelType::Mall: return mapData().setMallPOI(place.latitude(), place.longitude(), index);
        case POIModelType::Market: return pushMarket(place, index);
        case POIModelType::Mission:
        case POIModelType::MissionDelivery:
            if (const auto* mission = dynamic_cast<const MissionPOIModel*>(&place)) {
                pushMission(*mission, place.modelType() == POIModelType::MissionDelivery, index);
            }
            return;
        case POIModelType::PetTrain:
            if (const auto* training = dynamic_cast<const PetTrainPOIModel*>(&place)) pushTraining(*training, index);
            return;
        case POIModelType::WorkPlace:
            if (const auto* work = dynamic_cast<const WorkPOIModel*>(&place)) pushWorkPlace(*work, index);
            return;
        case POIModelType::BossSoul: return pushBossSoul(place, index);
        case POIModelType::Treasure: return mapData().setTreasurePOI(place.latitude(), place.longitude(), index);
    }
}

enum class MissionTip : int { Accepted = 0, Finished = 1 };

/// The Java map's tip for a mission; none for a mission without a row.
void showMissionTip(const std::string& missionId, MissionTip kind) {
    const LBSMissionConfigModel* row = LBSMissionManager::getMissionConfig(missionId);
    if (!row) return;
    MapJava::showMissionTip(static_cast<int>(kind), row->title(), "icon/lbsmission/" + row->acceptnpc() + ".png");
}

/// The missions finished while the player was away from the map, one tip each, oldest first.
void showMissionFinishTips() {
    LBSMissionManager* missions = LBSMissionManager::getInstance();
    for (std::string id = missions->popMissionFinishEvent(); !id.empty(); id = missions->popMissionFinishEvent()) {
        showMissionTip(id, MissionTip::Finished);
    }
}

constexpr FeatureId kDojoFeature{1901};
/// Where the dojo stands from the capital of its province, in degrees of latitude and longitude.
constexpr SettingId kDojoOffset{10130};

void addDojoMarker(const std::string& ownerIcon, bool ownerMale, const std::string& dojoId, Vec2 position) {
    logLine("createDaoguanIcon >>> iconPath = %s, isMale = %d, id = %s", ownerIcon, static_cast<int>(ownerMale),
            dojoId);
    MapJava::addDaoguanBayHandler(ownerIcon, ownerMale, dojoId, position.x, position.y);
    logLine("createDaoguanIcon >>> end ");
}

/// The dojo of a province beside its capital, with its owner's picture once that has come.
void createDojoMarker(const MapManager::DaoGuan& dojo, const std::string& provinceId) {
    const ProvinceModel* province = findRow<ProvinceModel>(provinceId);
    const CityModel* capital = province ? province->capital() : nullptr;
    if (!capital) return;
    Vec2 position = capital->coordinate();
    if (SettingModel::find(kDojoOffset)) {
        const JsonView offset = SettingModel::paramsOf(kDojoOffset);
        position.x += static_cast<float>(offset[0].real());
        position.y += static_cast<float>(offset[1].real());
    }
    if (dojo.ownerIcon.empty()) {
        logLine("createDaoguanIcon >>> icon is empty");
        return addDojoMarker("", dojo.ownerSex, dojo.id, position);
    }
    RemoteImageManager::getInstance()->loadImage(dojo.ownerIcon, [dojo, position](const std::string& path) {
        if (!path.empty()) addDojoMarker(path, dojo.ownerSex, dojo.id, position);
    });
}

}  // namespace

void MapManager::enterLBS() {
    logLine("MapManager enterLBS()");
    canEnterLBS_ = false;
    isOnMap_ = true;
    Shell::get().setHomeVisible(false);
    Shell::get().setTavinVisible(false);
    mapData().native_enterLBS(static_cast<int>(EnterMapFlag::Entering));
    SoundManager::getInstance()->playMusic(Sound::kMapMusic);
}

void MapManager::exitLBS(bool toHome) {
    if (!isOnMap_) return;
    mapData().exitMapForHome();
    if (toHome) {
        Shell::get().setHomeVisible(true);
        SoundManager::getInstance()->playMusic(Sound::kHomeMusic);
    }
    Shell::get().setTavinVisible(true);
    canEnterLBS_ = true;
    isOnMap_ = false;
}

void MapManager::showTavin(bool /*flag*/, const std::function<void()>& callback) {
    MapJava::exitMapForMark();
    Shell::get().setTavinVisible(true);
    if (callback) callback();
}

void MapManager::hideTavin() {
    Shell::get().setTavinVisible(false);
    mapData().native_enterLBS(static_cast<int>(EnterMapFlag::Returning));
    refreshMapUI();
    showMissionFinishTips();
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
    const MapData::Region region = mapData().visibleRegion();
    return {{static_cast<float>(region.latitude), static_cast<float>(region.longitude)},
            {static_cast<float>(region.latitudeSpan), static_cast<float>(region.longitudeSpan)}};
}

double MapManager::distance(const Location& from, const Location& to) {
    return MapJava::getFavoriteDistance(from.latitude, from.longitude, to.latitude, to.longitude);
}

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
    MapJava::initEnergyInfo();
}

void MapManager::refreshMapUI() {
    mapData().nativeRefreshUI();
}

void MapManager::refreshDaoGuanAnnotations() {
    if (!UIInfoModel::isUnlocked(kDojoFeature)) return;
    MapJava::removeDaoguan();
    const std::string provinceName = location().provinceName;
    const RetainedVector<ProvinceModel> provinces =
        DataManager::getInstance()
            ->getByFilter<ProvinceModel>(
                [&provinceName](const ProvinceModel& province) { return province.amapName() == provinceName; })
            ->all<ProvinceModel>();
    if (provinces.empty()) return;
    const std::string& provinceId = provinces.front()->id();
    if (const auto dojo = daoguans_.find(provinceId); dojo != daoguans_.end())
        createDojoMarker(dojo->second, provinceId);
}

void MapManager::transferToFavoritePlace(const FavoritePlaceModel* place, int cost) {
    if (!place) return;
    Location target = favoriteTarget(*place);
    target.directGovernedCity = false;
    confirmTransfer(target, cost, [](NetworkResponse* /*reply*/) {});
}

void MapManager::updatePOI(ObjectVector* places) {
    const int count = places ? places->size() : 0;
    if (count > 0) {
        mapData().clearMapData();
        mapData().initMapData(count);
        int slot = 0;
        for (int position = 0; position < count; ++position) {
            const auto* place = dynamic_cast<const BasicPOIModel*>(places->at(position));
            if (!place) {
                logLine("poi is nullptr");
                continue;
            }
            pushMarker(*place, kFirstMarker + position);
            mapData().setPOI(slot++, place->poiName(), place->disappearTime());
            SoundManager::getInstance()->playEffect(Sound::kPlaceAppears);
            Clock::sleep(kPauseAfterPlace);
        }
    }
    MapJava::setIsGetResponse(true);
}

}  // namespace Quillmoor
