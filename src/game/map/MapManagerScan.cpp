#include <algorithm>
#include <array>
#include <cmath>

#include "core/containers/ObjectVector.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "core/sdk/Statistic.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "core/utils/Encoding.h"
#include "core/utils/Random.h"
#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/poi/EventPOIModel.h"
#include "game/map/poi/MallPOIModel.h"
#include "game/map/poi/MissionPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/pets/PetManager.h"
#include "game/player/CurrentUser.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/vip/VipTables.h"
#include "game/social/wishes/WishManager.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

constexpr SettingId kDojoBattles{10132};
constexpr int kUsualDojoBattles = 5;

constexpr const char* kHuntPanel = "gui/ui/lbs/hunt/HuntPanel.lua";

/// A market of this type opens at once; any other asks the player first.
constexpr int kMarketOpensAtOnce = 0;

constexpr const char* kUpdateWishButtonState = "UpdateWishButtonState";

/// The provinces as the server numbers them, each in its traditional, simplified and English spelling. A name is
/// looked for inside each text, blanks and all.
constexpr std::array<const char*, 16> kProvinceCodes = {
    "高雄市高雄市Kaohsiung City",
    "花蓮縣     花莲市        Hualien County",
    "基隆市     基隆          Keelung City",
    "嘉義市     嘉义          Chiayi City",
    "苗栗縣     苗栗县     Miaoli County",
    "南投縣     南投          Nantou County",
    "屏東縣     屏东          Pingtung County",
    "台北市     台北市     Taipei City",
    "台東縣     台东县     Taitung County",
    "台南縣     台南市     Tainan City",
    "台中市     台中市     Taichung City",
    "桃園市 桃园市      Taoyuan City",
    "新竹市     新竹          Hsinchu City",
    "宜蘭縣     宜兰县     Yilan County",
    "雲林縣     云林          Yunlin County",
    "彰化縣     彰化县   Chuanghua County",
};

// The key of the envelope around "sparam": 10 to 19 bytes, none of them 0 or 255.
constexpr int kShortestKey = 10;
constexpr int kKeyLengthsEnd = 20;
constexpr int kLowestKeyByte = 1;
constexpr int kKeyBytesEnd = 255;

// Two places closer than this, in metres, would hide each other on the map.
constexpr double kCrowdedDistance = 100;
constexpr double kLatitudeStep = 0.0005;
constexpr double kLongitudeStep = 0.001;
constexpr int kDispersalPasses = 2;
/// Longitudes closer than this, in degrees, count as one.
constexpr double kSameLongitude = 0.000001;

using PlaceFactory = BasicPOIModel* (*)(const Json::Value&);

template <class T>
BasicPOIModel* makePlace(const Json::Value& value) {
    return T::createWithJson(value);
}

/// The reply's lists of places, in the order in which they are read.
struct PlaceKind {
    const char* key;
    PlaceFactory make;
};
const std::array<PlaceKind, 11> kPlaceKinds = {{
    {"eventList", makePlace<EventPOIModel>},
    {"mall", makePlace<MallPOIModel>},
    {"market", makePlace<MarketPOIModel>},
    {"nest", makePlace<NestPOIModel>},
    {"petList", makePlace<PetPOIModel>},
    {"shopList", makePlace<WorkPOIModel>},
    {"soulList", makePlace<BossPOIModel>},
    {"task", makePlace<MissionPOIModel>},
    {"taskpoi", makePlace<MissionPOIModel>},
    {"trainList", makePlace<PetTrainPOIModel>},
    {"treasures", makePlace<TreasurePOIModel>},
}};

/// East to west, and north to south on one longitude. Longitudes within the tolerance count as one, so this is no
/// strict ordering; the list's own sort is a merge sort that stays within the list whatever it is given.
bool goesBefore(const BasicPOIModel* first, const BasicPOIModel* second) {
    const double apart = std::fabs(first->longitude() - second->longitude());
    if (apart < kSameLongitude) return first->latitude() > second->latitude();
    return first->longitude() > second->longitude();
}

void sortPlaces(ObjectVector* list) {
    list->sort<BasicPOIModel>(goesBefore);
}

/// The first province whose spelling the test accepts; "" for none.
template <class Accept>
std::string provinceIdWhere(Accept accept) {
    for (const ProvinceModel* province : DataManager::getInstance()->getAll<ProvinceModel>()) {
        if (accept(*province)) return province->id();
    }
    return {};
}

std::string provinceIdNamed(const std::string& provinceName) {
    return provinceIdWhere([&](const ProvinceModel& province) { return province.amapName() == provinceName; });
}

std::string provinceIdContaining(const std::string& provinceName) {
    return provinceIdWhere(
        [&](const ProvinceModel& province) { return province.amapName().find(provinceName) != std::string::npos; });
}

float minX(const Rect& region) {
    return std::min(region.left(), region.right());
}
float maxX(const Rect& region) {
    return std::max(region.left(), region.right());
}
float minY(const Rect& region) {
    return std::min(region.bottom(), region.top());
}
float maxY(const Rect& region) {
    return std::max(region.bottom(), region.top());
}

/// What both the region scan and its enciphered copy say of the place and the region.
Json::Value placeAndRegion(const MapManager::Location& place, const Rect& region) {
    Json::Value params{Json::objectValue};
    params["lat"] = place.latitude;
    params["lng"] = place.longitude;
    params["minlat"] = double{minX(region)};
    params["maxlat"] = double{maxX(region)};
    params["minlng"] = double{minY(region)};
    params["maxlng"] = double{maxY(region)};
    params["city"] = place.cityName;
    return params;
}

std::string freshKey() {
    std::string key(static_cast<std::size_t>(Utils::Random::randomInt(kShortestKey, kKeyLengthsEnd)), '\0');
    for (char& byte : key) byte = static_cast<char>(Utils::Random::randomInt(kLowestKeyByte, kKeyBytesEnd));
    return key;
}

std::string oneLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

// Asking

void MapManager::scanPOI() {
    scanPOI(scanRange());
}

std::string MapManager::encodeScanParams() const {
    return encodeScanParams(scanRange());
}

void MapManager::scanTip() {
    scanTip(location());
}

void MapManager::scanTip(const Location& place) {
    scanTip(place, scanRange());
}

void MapManager::scanPOI(const Rect& region) {
    const Location physical = physicalPos();
    const Location virtual_ = virtualPos();
    logLine("_mode = %d, phy = %f %f  %s, vir = %f %f  %s", static_cast<int>(mode()), physical.latitude,
            physical.longitude, physical.provinceName, virtual_.latitude, virtual_.longitude, virtual_.provinceName);
    const Location place = location();
    logLine("provinceName = %s", place.provinceName);

    Json::Value params = placeAndRegion(place, region);
    params["province"] = provinceCode(place.provinceName);
    params["sparam"] = encodeScanParams(region);
    logLine("%s", styledJson(params));
    NetworkManager::getInstance()->get("scan/event", RequestParams{params},
                                       [this](NetworkResponse* reply) { readScanReply(reply); });
    Utils::Statistic::setEvent("LBS_Scan_Map");
}

std::string MapManager::encodeScanParams(const Rect& region) const {
    const Location place = location();
    Json::Value params = placeAndRegion(place, region);
    // Unlike the parameter "province", the enciphered one takes the provinces table's spelling only, and whole.
    params["province"] = provinceIdNamed(place.provinceName);
    // The request layer encodes the form once more; the server undoes both.
    return Utils::Encoding::urlEncoding(Utils::Encoding::encrypt(oneLine(compactJson(params)), freshKey()));
}

std::string MapManager::provinceCode(const std::string& provinceName) {
    for (std::size_t code = 0; code < kProvinceCodes.size(); ++code) {
        if (std::string_view{kProvinceCodes[code]}.find(provinceName) != std::string_view::npos) {
            return std::to_string(code + 1);
        }
    }
    for (const ProvinceModel* province : DataManager::getInstance()->getAll<ProvinceModel>()) {
        logLine("amapNAme = %s  provinceName = %s", province->amapName(), provinceName);
        const bool contains = province->amapName().find(provinceName) != std::string::npos;
        logLine("isValid b = %d", static_cast<int>(contains));
        if (contains) return province->id();
    }
    return {};
}

// Replies

void MapManager::readScanReply(NetworkResponse* reply) {
    const JsonView data = reply->data();
    logLine("%s", styledJson(data));
    Retained<ObjectVector> places = ObjectVector::create();
    extractPoi(data, places);
    showPlaces(places);
    readNewMarket(data["market"]);
    readTrainCounts(data["trainList"]);
}

/// A market that a region scan finds opens only when none is open and the player need not be asked first.
void MapManager::readNewMarket(JsonView markets) {
    const JsonView found = markets[0];
    MarketManager* market = MarketManager::getInstance();
    if (markets.isNull() || found["type"].integer() != kMarketOpensAtOnce || market->isMarketVisible()) return;
    market->initWithJson(found["data"]);
    ObserverManager::postMessage(kShowMarket);
}

void MapManager::readMapData(NetworkResponse* reply) {
    const JsonView data = reply->data();
    // A failed reload must not empty the nests and dojos or give back the battles of the day; Java still hears
    // that the push is over.
    if (!data.isObject()) return updatePOI(Retained<ObjectVector>{ObjectVector::create()});

    replaceNests(data["nest"]);
    Retained<ObjectVector> places = ObjectVector::create();
    extractPoi(data["scanList"], places);
    showPlaces(places);
    readTrainCounts(data["scanList"]["trainList"]);
    MarketManager::getInstance()->initWithJson(data["market"]);
    ObserverManager::postMessage(kShowMarket);
    loadFavoritePlaces(data["favoriteList"]);
    LBSMissionManager::getInstance()->initWithJson(data["task"]);
    ObserverManager::postMessage(LBSMissionManager::kRefreshMissionButton);
    workPlaceNumber_ = data["shopList"].size();
    BossManager::getInstance()->initWithJson(data["boss"]);

    const VipModel* vip = findRow<VipModel>(std::to_string(currentVipLevel() + 1));
    nestFightLeftCount_ = saturated(std::int64_t{vip ? vip->nestFightNumber() : 0} - data["nestcount"].integer());

    if (!data["wish"].isNull()) WishManager::getInstance()->readOwnWish(data);
    ObserverManager::postMessage(kUpdateWishButtonState);

    const int battled = replaceDaoguans(data["daoguan"]);
    daoguanBattleLeftNumber_ = SettingModel::paramsOf(kDojoBattles)[0].integer(kUsualDojoBattles) - battled;
    refreshDaoGuanAnnotations();
    refreshMapUI();
}

void MapManager::showPlaces(ObjectVector* places) {
    dispersePOIs(places, [](float longitude1, float latitude1, float longitude2, float latitude2) {
        return distance(longitude1, latitude1, longitude2, latitude2);
    });
    updatePOI(places);
}

void MapManager::readTrainCounts(JsonView trainList) {
    for (const JsonView place : trainList) {
        PetManager::getInstance()->setPetTrainCount(place["id"].decimal(), place["num"].integer());
    }
}

// Places

void MapManager::extractPoi(JsonView data, ObjectVector* list) {
    if (!data.isObject()) return;
    for (const PlaceKind& kind : kPlaceKinds) {
        const JsonView places = data[kind.key];
        if (!places.isArray()) continue;
        const bool nests = std::string_view{kind.key} == "nest";
        for (const JsonView element : places) {
            BasicPOIModel* place = kind.make(element);
            if (!place) continue;
            list->push(place);
            if (nests) myNests_->push(place);
        }
    }
    sortPlaces(list);
    if (data["nest"].isArray()) ObserverManager::postMessage(kMyNestUpdate);
}

void MapManager::dispersePOIs(ObjectVector* list, const Distance& distance) {
    for (int pass = 0; pass < kDispersalPasses; ++pass) {
        sortPlaces(list);
        const RetainedVector<BasicPOIModel> places = list->all<BasicPOIModel>();
        for (std::size_t first = 0; first < places.size(); ++first) {
            const BasicPOIModel& fixed = *places[first];
            for (std::size_t later = first + 1; later < places.size(); ++later) {
                BasicPOIModel& moved = *places[later];
                const double metres =
                    distance(static_cast<float>(fixed.longitude()), static_cast<float>(fixed.latitude()),
                             static_cast<float>(moved.longitude()), static_cast<float>(moved.latitude()));
                if (metres >= kCrowdedDistance) continue;
                const bool south = fixed.latitude() > moved.latitude();
                moved.set_latitude(moved.latitude() + (south ? -kLatitudeStep : kLatitudeStep));
                moved.set_longitude(moved.longitude() - kLongitudeStep);
            }
        }
    }
}

// The hunt panel

void MapManager::scanTip(const Location& place, const Rect& region) {
    showTavin(false);
    logLine("city = %s", place.cityName);
    const std::string provinceId = provinceIdContaining(place.provinceName);
    // Names travel as values: a quote in a city's name must not end up in script text.
    Node* panel = LuaManager::getInstance()->loadNodeFromFile(
        kHuntPanel, {place.longitude, place.latitude, double{minX(region)}, double{maxX(region)}, double{minY(region)},
                     double{maxY(region)}, provinceId, place.cityName});
    if (panel) Stage::getInstance()->runningScene()->addChild(panel);
}

}  // namespace Quillmoor
