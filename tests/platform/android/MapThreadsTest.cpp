// The map's native methods called as the Java map calls them: on a thread of its own, while the main thread pushes
// places, writes the positions and the region, reloads nests and favourites and publishes the map's figures.
// These run under ThreadSanitizer too (label "threads"); an entry that needs its JNI environment is stood for by what
// lies behind it.

#include <jni.h>

#include <atomic>
#include <thread>

#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapData.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/poi/EventPOIModel.h"
#include "game/map/poi/MallPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/view/MapView.h"
#include "platform/android/MapEntries.h"
#include "platform/android/MapFigures.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using Quillmoor::EventPOIModel;
using Quillmoor::MallPOIModel;
using Quillmoor::MapData;
using Quillmoor::MapFigures;
using Quillmoor::MapManager;
using Quillmoor::MapView;
using Quillmoor::MarketManager;
using Quillmoor::NestPOIModel;
using Quillmoor::PetPOIModel;
using Quillmoor::TreasurePOIModel;

MapManager& map() {
    return *MapManager::getInstance();
}

/// Stands in for the Java map's UI thread: it keeps calling the entries until it is told to stop.
class JavaThread {
public:
    explicit JavaThread(std::function<void(int round)> calls)
        : thread_{[this, calls = std::move(calls)] {
              for (int round = 0; !stopped_; ++round) {
                  calls(round);
                  rounds_ = round + 1;
              }
          }} {}
    JavaThread(const JavaThread&) = delete;
    ~JavaThread() { stop(); }

    /// Waits for the round under way; answers how many were made.
    int stop() {
        stopped_ = true;
        if (thread_.joinable()) thread_.join();
        return rounds_;
    }
    int rounds() const { return rounds_; }

private:
    std::atomic<bool> stopped_ = false;
    std::atomic<int> rounds_ = 0;
    std::thread thread_;
};

/// Every plain figure that the Java map reads or writes, as it does while it draws and follows the device.
void readAndWriteTheFigures(int round, const Java::Ref& bubble) {
    const double drift = 0.0001 * (round % 50);
    Java_cn_orvelle_app_MapViewNormal_nativeSetScreenVisible(nullptr, nullptr, 22.5, 114, 0.01 + drift, 0.02);
    Java_cn_orvelle_app_MapViewNormal_nativeSetPhysicalPosition(nullptr, nullptr, 22.5 + drift, 114);
    Java_cn_orvelle_app_MapViewNormal_nativeSetVirtualPosition(nullptr, nullptr, 25, 121.5 + drift);
    Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCityLocation(nullptr, nullptr, 22.5 + drift, 114);
    Java_cn_orvelle_app_UIFragment_nativeUpdateBrowseCityLocation(nullptr, nullptr, 25, 121.5 + drift);
    Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCity(nullptr, nullptr, nullptr, nullptr, nullptr, false, false,
                                                         false);
    Java_cn_orvelle_app_UIFragment_nativeUpdateBrowseCity(nullptr, nullptr, nullptr, nullptr, nullptr, false, false);
    Java_cn_orvelle_app_UIFragment_nativeSetLocalCityPosition(nullptr, nullptr, nullptr);
    // Without a home airport this offers the choice on the main thread, once a run.
    Java_cn_orvelle_app_UIFragment_nativeSetAirport(nullptr, nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCDLeft(nullptr, nullptr, 100 - round % 100);
    if (round % 10 == 0) Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCount(nullptr, nullptr, 5);
    Java_cn_orvelle_app_MapViewFlying_nativeSetVirtualTime(nullptr, nullptr, round % 2 ? 0 : Clock::now() + 600);

    (void)Java_cn_orvelle_app_UIFragment_nativeCheckTravelCost(nullptr, nullptr, 100);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeCheckUserLevel(nullptr, nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetUserLevel(nullptr, nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetLevel(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetNestTime(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetWorkNum(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetNestsSize(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetEnergy(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyMax(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCD(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCDMax(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetGold(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetDiamond(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetPower(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetPowerMax(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeIsMarketVisible(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetMarketTime(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeGetFavoriteSize(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeIsFullFavorite(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewNormal_nativeIsCollectedSamePlace(nullptr, nullptr, 22.5, 114);
    (void)Java_cn_orvelle_app_MapViewFlying_nativeGetTicketNum(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewFlying_nativeCheckBuyTimeCost(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewFlying_nativeGetVirtualTimeLeft(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewFlying_nativeGetBrowseTime(nullptr, nullptr);
    (void)Java_cn_orvelle_app_MapViewFlying_nativeGetAddTimeCost(nullptr, nullptr);
    (void)Java_cn_orvelle_app_UIFragment_nativeGetTransferCost(nullptr, nullptr, nullptr, nullptr);
    Java_cn_orvelle_app_UIFragment_nativeSetMissionQiPao(nullptr, nullptr, nullptr);

    // What lies behind the entries whose answers are made in Java, and the bubble view that Java passes in.
    (void)MapData::getInstance()->takePOITimes();
    (void)map().physicalPos();
    (void)MapView::getInstance()->getCheckPOIString();
    MapView::getInstance()->setMissionQiPao(bubble);
    (void)MapView::getBrowseCostString(MapFigures::latest().travelPrices);
}

/// Taps and buttons whose work goes to the main thread, each once a run.
void startWork() {
    // An event, a mall and a treasure of the push under way, or of the one before it.
    for (const int marker : {501, 502, 505}) Java_cn_orvelle_app_UIFragment_onMarkClick(nullptr, nullptr, marker);
    Java_cn_orvelle_app_UIFragment_nativeInitMap(nullptr, nullptr);
    Java_cn_orvelle_app_UIFragment_nativeScanTip(nullptr, nullptr);
    Java_cn_orvelle_app_UIFragment_nativeScanTipWithParams(nullptr, nullptr, 22.51, 114.01);
    Java_cn_orvelle_app_MapViewNormal_nativeShowScanTip(nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_nativeShowNearByUser(nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_saoMiao(nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_nativeBuyEnergy(nullptr, nullptr);
    Java_cn_orvelle_app_UIFragment_nativeToBrowse(nullptr, nullptr, 22.6, 114.1, 0);
    Java_cn_orvelle_app_MapViewNormal_nativeCancelBrowse(nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_nativeClearUsers(nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_nativeHideTavin(nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_nativeUploadFavorite(nullptr, nullptr, nullptr, nullptr);
    Java_cn_orvelle_app_MapViewNormal_nativeShowUsers(nullptr, nullptr);
}

/// A push as a scan reply makes it: plain places, pets and nests.
Quillmoor::ObjectVector* places(int count) {
    Quillmoor::ObjectVector* list = Quillmoor::ObjectVector::create();
    for (int place = 0; place < count; ++place) {
        const std::string at = formatText(R"("lat": %f, "lng": 114, "time": %d)", 22.5 + 0.001 * place, 100 + place);
        switch (place % 5) {
            case 0:
                list->push(EventPOIModel::createWithString(formatText(R"({%s, "poiname": "e%d"})", at, place)));
                break;
            case 1: list->push(MallPOIModel::createWithString("{" + at + "}")); break;
            case 2: list->push(NestPOIModel::createWithString(R"({"nid": 1, )" + at + "}")); break;
            case 3: list->push(PetPOIModel::createWithString(R"({"mpid": "1001", )" + at + "}")); break;
            default: list->push(TreasurePOIModel::createWithString(R"({"id": "t", )" + at + "}")); break;
        }
    }
    return list;
}

Json::Value favourites(int count) {
    Json::Value list{Json::arrayValue};
    for (int place = 0; place < count; ++place) {
        list.append(json(formatText(R"({"poiname": "湖邊%d", "lat": 22.5, "lng": %d})", place, 114 + place)));
    }
    return list;
}

class MapThreads : public GameTest {};

TEST_F(MapThreads, TheJavaMapsEntriesAnswerAtOnceWhileTheMainThreadPushesReloadsAndPublishes) {
    setSetting(10026, "[240]");
    UserModel* user = signInAsAdvanced(R"({"user": {"gold": 500, "level": 12}})");
    MapFigures::publish();
    map().set_energyMax(10);
    map().enterLBS();

    const Java::Ref bubble = JavaRecorder::object("MissionBubble");
    std::atomic<bool> workStarted = false;
    JavaThread java{[&workStarted, &bubble](int round) {
        readAndWriteTheFigures(round, bubble);
        if (round == 3) {
            startWork();
            workStarted = true;
        }
    }};
    constexpr int kPushes = 12;
    for (int push = 0; push < kPushes; ++push) {
        map().updatePOI(places(40));
        MapManager::Location city;
        city.provinceName = "廣東省";
        city.cityName = push % 2 ? "深圳市" : "廣州市";
        city.address = formatText("第%d街", push);
        map().updatePhysicalCity(city);
        map().updateVirtualCity(city);
        map().set_virtualPos(city);
        (void)map().scanRange();
        map().loadFavoritePlaces(favourites(push % 6));
        map().refreshNestData();
        // As a configuration update does: the next lookup reads the table again.
        Quillmoor::DataManager::getInstance()->purgeCache<Quillmoor::SettingModel>();
        MarketManager::getInstance()->set_closeTime(static_cast<int>(Clock::now()) + push);
        user->addReputation(Reputation::kGold, 1);
        ASSERT_TRUE(playUntil([&] { return java.rounds() > 0; }, 5));
        if (push == kPushes / 2) {
            ASSERT_TRUE(runUntil([&] { return workStarted.load(); }, 5));
        }
    }
    EXPECT_GT(java.stop(), 3) << "The Java thread answered while the pushes ran";
    playFor(1);

    // The queued work has run on the main thread, each once.
    EXPECT_EQ(java_.callsTo("enterMap").size(), 3U)
        << "Entering, nativeHideTavin, and the map given back after the treasure, which the server does not know";
    for (const char* request : {"scan/travelcancel", "favorite/icon", "friend/near"}) {
        EXPECT_EQ(server_.requests(request).size(), 1U) << request;
    }
    EXPECT_EQ(MapData::getInstance()->poiCount(), 40);
    EXPECT_EQ(MapFigures::latest().gold, 500 + kPushes);
}

}  // namespace
}  // namespace Testing
