// What the view draws around the player: the near players and the dojo of the province; what a long press finds
// around a point; and what the Java threads read of the missions and the places: the bubble and the re-scan warning.

#include <algorithm>

#include "core/config/Config.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "engine/base/Scheduler.h"
#include "game/map/bridge/MapJava.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/missions/LBSMissionModels.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/tables/CityModel.h"
#include "game/map/tables/POIModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/map/view/MapView.h"
#include "game/pets/tables/RaceModel.h"
#include "net/NetworkManager.h"
#include "net/RemoteImageManager.h"

namespace Quillmoor {
namespace {

/// Java stacks the near players by these values, the first player lowest.
constexpr double kFirstUserOrder = 300.1;
/// Where the dojo stands from the capital of its province, in degrees of latitude and longitude.
constexpr SettingId kDojoOffset{10130};
/// The long-press text stops growing once it has passed this many bytes; the missions still hear of every type.
constexpr std::size_t kAroundTextBytes = 39;
/// Pets of a better quality than this are worth a warning before a new scan loses them.
constexpr int kRareQuality = 3;

/// The first province whose map-service name is this one.
const ProvinceModel* provinceNamed(const std::string& name) {
    ObjectVector* found = DataManager::getInstance()->getByFilter<ProvinceModel>(
        [&name](const ProvinceModel& province) { return province.amapName() == name; });
    const RetainedVector<ProvinceModel> provinces = found->all<ProvinceModel>();
    return provinces.empty() ? nullptr : provinces.front().get();
}

/// The colour word of a quality; one outside 1 to 6 takes the nearest.
const char* colourNameOf(int quality) {
    const auto& names = Config::Pet::QualityColorNames;
    return names[std::clamp<int>(quality, 1, static_cast<int>(names.size())) - 1];
}

}  // namespace

// Near players

void MapView::showUsers(JsonView users) {
    const int count = users.size();
    if (!users.isArray() || count == 0) return;
    // Java shows the players once every avatar has answered, drawn or not; a cached one answers at once.
    auto waiting = std::make_shared<int>(count);
    for (int position = 0; position < count; ++position) {
        const JsonView user = users[position];
        const JsonView where = user["lastPosition"];
        const auto order = static_cast<float>(kFirstUserOrder + position);
        RemoteImageManager::getInstance()->loadImage(
            user["icon"].text(),
            [waiting, order, male = user["sex"].boolean(), id = user["id"].text(), latitude = where["lat"].real(),
             longitude = where["lng"].real()](const std::string& path) {
                if (!path.empty()) MapJava::createUserByHandler(order, path, male, id, latitude, longitude);
                if (--*waiting == 0) ObserverManager::postMessage(kShowUsers);
            });
    }
}

// The dojo

void MapView::refreshDaoGuan(const MapManager::DaoGuans& dojos) {
    removeDaoguan();
    const ProvinceModel* province = provinceNamed(MapManager::getInstance()->location().provinceName);
    if (!province) return;
    if (const auto dojo = dojos.find(province->id()); dojo != dojos.end())
        createDaoGuanIcon(dojo->second.ownerIcon, dojo->second.ownerSex, province->id());
}

void MapView::createDaoGuanIcon(const std::string& icon, bool isMale, const std::string& provinceId) {
    const ProvinceModel* province = findRow<ProvinceModel>(provinceId);
    const CityModel* capital = province ? province->capital() : nullptr;
    if (!capital) return;
    Vec2 position = capital->coordinate();
    if (SettingModel::find(kDojoOffset)) {
        const JsonView offset = SettingModel::paramsOf(kDojoOffset);
        position.x += static_cast<float>(offset[0].real());
        position.y += static_cast<float>(offset[1].real());
    }
    const MapManager::DaoGuans& dojos = MapManager::getInstance()->daoguans();
    const auto dojo = dojos.find(provinceId);
    const std::string dojoId = dojo == dojos.end() ? std::string{} : dojo->second.id;
    if (icon.empty()) {
        logLine("createDaoguanIcon >>> icon is empty");
        return createDaoguanIconForJava(icon, isMale, dojoId, position.x, position.y);
    }
    RemoteImageManager::getInstance()->loadImage(icon, [this, isMale, dojoId, position](const std::string& path) {
        if (!path.empty()) createDaoguanIconForJava(path, isMale, dojoId, position.x, position.y);
    });
}

void MapView::createDaoguanIconForJava(const std::string& path, bool isMale, const std::string& dojoId, double latitude,
                                       double longitude) {
    logLine("createDaoguanIcon >>> iconPath = %s, isMale = %d, id = %s", path, static_cast<int>(isMale), dojoId);
    MapJava::addDaoguanBayHandler(path, isMale, dojoId, latitude, longitude);
    logLine("createDaoguanIcon >>> end ");
}

void MapView::removeDaoguan() {
    MapJava::removeDaoguan();
}

// The long press

void MapView::setMarkerAroundInfo(const AroundValues& values, const std::string& city, const std::string& province) {
    const auto [latitude, longitude, minLatitude, maxLatitude, minLongitude, maxLongitude] = values;
    const ProvinceModel* row = provinceNamed(province);
    const RequestParams params{{"lat", latitude},        {"lng", longitude},
                               {"minlat", minLatitude},  {"maxlat", maxLatitude},
                               {"minlng", minLongitude}, {"maxlng", maxLongitude},
                               {"city", city},           {"pid", row ? row->id() : std::string{}}};
    NetworkManager::getInstance()->get("scan/poiinfo", params, [this, latitude, longitude](NetworkResponse* reply) {
        if (!reply->succeeded()) return showMessage(reply->message());
        LBSMissionManager* missions = LBSMissionManager::getInstance();
        missions->clearMissionState();
        missions->updateMissionState("", longitude, latitude);
        std::string text = "附近有:";
        bool first = true;
        for (const JsonView type : reply->data()["poiIds"]) {
            const POITypeModel* kind = findRow<POITypeModel>(type.id());
            if (!kind) continue;
            if (text.size() <= kAroundTextBytes) {
                if (!first) text += ' ';
                text += kind->name();
                first = false;
            }
            missions->updateMissionState(kind->id(), longitude, latitude);
        }
        publishForJava();
        setMarkerAroundInfo(text);
    });
}

void MapView::setMarkerAroundInfo(const std::string& text) {
    MapJava::setAroundInfo(text);
}

// What the Java threads read

void MapView::setMissionQiPao(const Java::Ref& bubble) {
    std::optional<std::vector<BubbleLine>> lines;
    {
        const std::lock_guard lock{javaCopyLock_};
        lines = bubbleCopy_;
    }
    if (!lines) {
        logLine("MapView setMissionQiPao missions.size == 0");
        return;
    }
    for (const BubbleLine& line : *lines) {
        logLine("%s %d", line.title, static_cast<int>(line.distance.empty()));
        if (line.distance.empty()) {
            MapJava::addTextViewByHandler(bubble, line.title);
        } else {
            MapJava::addTextViewByHandler(bubble, line.title, line.distance);
        }
    }
    MapJava::addMissionQiPaoByHandler();
}

std::string MapView::getCheckPOIString() const {
    const std::lock_guard lock{javaCopyLock_};
    return warningCopy_;
}

void MapView::publishForJava() {
    std::optional<std::vector<BubbleLine>> lines = bubbleLines();
    std::string warning = rescanWarning();
    {
        const std::lock_guard lock{javaCopyLock_};
        bubbleCopy_ = std::move(lines);
        warningCopy_ = std::move(warning);
    }
    // Missions change on replies and events that tell the view nothing; the frames keep the copy fresh.
    static const char tag = 0;
    Scheduler* scheduler = Scheduler::getInstance();
    if (!scheduler->isScheduled(&tag, "publishForJava"))
        scheduler->everyFrame(&tag, "publishForJava", [this](float) { publishForJava(); });
}

/// A line for each mission that can be scanned here, and the distance to each one that has a target place.
std::optional<std::vector<MapView::BubbleLine>> MapView::bubbleLines() const {
    const RetainedVector<LBSMissionModel> missions = LBSMissionManager::getInstance()->getMissionState();
    if (missions.empty()) return std::nullopt;
    std::vector<BubbleLine> lines;
    for (const LBSMissionModel* mission : missions) {
        // A mission without its row has no title to show.
        const LBSMissionConfigModel* row = mission->configModel();
        if (!row) continue;
        if (mission->isScannable()) {
            lines.push_back({row->title(), {}});
        } else if (!mission->targetPoiId().empty()) {
            lines.push_back({row->title(), mission->distanceString()});
        }
    }
    return lines;
}

/// The first rare pet on the map, which a new scan would take away.
std::string MapView::rescanWarning() const {
    for (const auto& annotation : annotations_) {
        const auto* place = dynamic_cast<const PetPOIModel*>(annotation->model());
        const RaceModel* race = place ? findRow<RaceModel>(place->majorPetRaceId()) : nullptr;
        if (!race || race->quality() <= kRareQuality) continue;
        return std::string{colourNameOf(race->quality())} + "色特产精灵 " + race->chineseName() +
               " 尚未抓捕，是否继续扫描？";
    }
    return {};
}

}  // namespace Quillmoor
