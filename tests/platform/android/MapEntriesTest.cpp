// The map's native methods as the Java map's threads call them. None of these reads its JNI environment.

#include <jni.h>

#include <limits>
#include <thread>

#include "core/containers/ObjectVector.h"
#include "core/tables/SettingModel.h"
#include "engine/base/Clock.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapData.h"
#include "platform/android/MapEntries.h"
#include "platform/android/MapFigures.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using Quillmoor::MapFigures;
using Quillmoor::MapManager;

MapManager& map() {
    return *MapManager::getInstance();
}

/// As a Java thread calls it: elsewhere than on the main thread, and answered before the main thread runs again.
template <class Entry>
auto onJavaThread(Entry entry) {
    // The join ends the thread before answer is read, so the two never touch it at the same time.
    // An entry has to return something to be stored here, which is why callers that only set
    // figures return 0.
    std::invoke_result_t<Entry> answer{};
    std::thread{[&] { answer = entry(); }}.join();
    return answer;
}

/// Every one of these also runs under ThreadSanitizer.
class MapEntriesThreads : public GameTest {};

TEST_F(MapEntriesThreads, EnergyIsKeptBetweenNoneAndTheMaximum) {
    map().set_energyMax(10);
    // A count outside the range is accepted but shown at the nearer end: -3 as 0 and 12 as the
    // maximum of 10.
    for (const auto& [count, shown] : {std::pair{-3, 0}, {0, 0}, {7, 7}, {10, 10}, {12, 10}}) {
        map().set_energyCount(count);
        EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetEnergy(nullptr, nullptr), shown) << count;
    }
}

TEST_F(MapEntriesThreads, WithoutPlayerOrSettingTheFiguresAreNone) {
    // Empties the setting table, so the recharge time has no row to come from; no player is signed
    // in either.
    setRows<Quillmoor::SettingModel>("[]");
    runFrames();
    EXPECT_EQ(onJavaThread([] { return Java_cn_orvelle_app_MapViewNormal_nativeGetLevel(nullptr, nullptr); }), 0);
    runFrames();
    // Asked again after frames have run: the figures must stay at 0 once there was time to publish
    // them, not just before.
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetLevel(nullptr, nullptr), 0);
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetGold(nullptr, nullptr), 0);
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCD(nullptr, nullptr), 0);
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCDMax(nullptr, nullptr), 0);
    EXPECT_EQ(Java_cn_orvelle_app_MapViewFlying_nativeGetTicketNum(nullptr, nullptr), 0);
    // Even a cost of 0 is refused without a player, so the answer is more than a comparison with
    // the gold.
    EXPECT_FALSE(Java_cn_orvelle_app_UIFragment_nativeCheckTravelCost(nullptr, nullptr, 0));
}

TEST_F(MapEntriesThreads, TheJavaThreadReadsThePlayerAsTheMainThreadLastPublishedIt) {
    setSetting(10026, "[240]");
    UserModel* user = signInAsAdvanced(R"({"user": {"gold": 500, "level": 12}})");
    // The first read asks for the figures; from the next frame on they are there.
    onJavaThread([] { return Java_cn_orvelle_app_MapViewNormal_nativeGetGold(nullptr, nullptr); });
    runFrames();
    EXPECT_EQ(onJavaThread([] { return Java_cn_orvelle_app_MapViewNormal_nativeGetGold(nullptr, nullptr); }), 500);
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetLevel(nullptr, nullptr), 12);
    // The price may use up the gold exactly: 500 is enough for 500 but not for 501.
    EXPECT_TRUE(Java_cn_orvelle_app_UIFragment_nativeCheckTravelCost(nullptr, nullptr, 500));
    EXPECT_FALSE(Java_cn_orvelle_app_UIFragment_nativeCheckTravelCost(nullptr, nullptr, 501));

    // One feature at the player's level of 12 and one just above it. A name without a level
    // answers 0 and still counts as locked, although 12 is more than 0.
    setFeatureLevel(9901, 12);
    setFeatureLevel(9902, 13);
    runFrames();
    const MapFigures figures = MapFigures::latest();
    for (const auto& [feature, level, unlocked] :
         {std::tuple{"9901", 12, true}, {"9902", 13, false}, {"no such feature", 0, false}}) {
        EXPECT_EQ(figures.featureLevel(feature), level) << feature;
        EXPECT_EQ(figures.isUnlocked(feature), unlocked) << feature;
    }

    user->subReputation(Reputation::kGold, 100);
    // The entry reads the published copy, so the spent gold shows only after the main thread has
    // run: 500 less 100 is 400.
    runFrames();
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetGold(nullptr, nullptr), 400);

    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCDMax(nullptr, nullptr), 240);
    // A negative time left is kept as 0.
    Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCDLeft(nullptr, nullptr, -4);
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCD(nullptr, nullptr), 0);
    Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCDLeft(nullptr, nullptr, 42);
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCD(nullptr, nullptr), 42);
    Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCount(nullptr, nullptr, 5);
    EXPECT_EQ(map().energyCount(), 5);
    // Setting the count puts the time left at the largest 32-bit number. The entry caps it at the
    // full recharge time, so Java sees 240.
    EXPECT_EQ(map().energyCDLeft(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCD(nullptr, nullptr), 240);
}

TEST_F(MapEntriesThreads, NestsAndFavouritesAreCountedFromThePublishedCopy) {
    const double now = static_cast<double>(Clock::now());
    struct Case {
        std::vector<double> offsets;
        double soonest;
    };
    // The soonest nest is the next one still to come: times that have passed are skipped, and 0 is
    // the answer when none is left. So -20 and 50 give 50, while -20 and -1 give 0.
    const Case cases[] = {{{}, 0}, {{90, 30}, 30}, {{-20, 50}, 50}, {{-20, -1}, 0}};
    for (const Case& c : cases) {
        Json::Value nests{Json::arrayValue};
        for (const double offset : c.offsets) nests.append(json(R"({"time": )" + std::to_string(now + offset) + "}"));
        map().replaceNests(nests);
        MapFigures::publish();
        // The size still counts the nests whose time has passed, 2 in the last case.
        EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetNestsSize(nullptr, nullptr), c.offsets.size());
        // Allows a second for the clock moving on since now was read.
        EXPECT_NEAR(Java_cn_orvelle_app_MapViewNormal_nativeGetNestTime(nullptr, nullptr), c.soonest, 1);
    }

    // Five favourites fill the list; four leave room.
    for (const auto& [count, full] : {std::pair{4, false}, {5, true}}) {
        Json::Value places{Json::arrayValue};
        for (int i = 0; i < count; ++i) places.append(json(R"({"poiname": "湖邊"})"));
        map().loadFavoritePlaces(places);
        runFrames();
        EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeGetFavoriteSize(nullptr, nullptr), count);
        EXPECT_EQ(Java_cn_orvelle_app_MapViewNormal_nativeIsFullFavorite(nullptr, nullptr), full) << count;
    }
}

TEST_F(MapEntriesThreads, PlainFiguresAreSetAtOnceAndWorkWaitsForTheMainThread) {
    // No frame runs between these calls and the checks below, so the values must be in place when
    // the entries return.
    onJavaThread([] {
        Java_cn_orvelle_app_MapViewNormal_nativeSetScreenVisible(nullptr, nullptr, 22.5, 114, 0.5, 0.25);
        Java_cn_orvelle_app_MapViewNormal_nativeSetPhysicalPosition(nullptr, nullptr, 25, 121.5);
        Java_cn_orvelle_app_MapViewFlying_nativeSetVirtualTime(nullptr, nullptr, 0);
        return 0;
    });
    const Quillmoor::MapData::Region region = Quillmoor::MapData::getInstance()->visibleRegion();
    // The outer parentheses keep the commas inside the braces from being taken as further
    // arguments of the macro.
    EXPECT_EQ((std::vector{region.latitude, region.longitude, region.latitudeSpan, region.longitudeSpan}),
              (std::vector<double>{22.5, 114, 0.5, 0.25}));
    EXPECT_EQ(map().physicalPos().latitude, 25);
    EXPECT_EQ(map().physicalPos().longitude, 121.5);
    // A virtual time of 0 is answered with -1, not with 0 left.
    EXPECT_EQ(Java_cn_orvelle_app_MapViewFlying_nativeGetVirtualTimeLeft(nullptr, nullptr), jlong{-1});

    map().set_mode(MapManager::Mode::Virtual);
    // The due time lies well ahead, so the stay cannot end by itself while the test waits for the
    // cancel.
    map().setVirtualTimeDue(static_cast<int>(Clock::now()) + 600);
    onJavaThread([] {
        Java_cn_orvelle_app_MapViewNormal_nativeCancelBrowse(nullptr, nullptr);
        return 0;
    });
    // The entry has returned, but the mode changes only when the main thread runs.
    EXPECT_TRUE(map().isVirtual());
    ASSERT_TRUE(runUntil([] { return !map().isVirtual(); }, 5));
}

}  // namespace
}  // namespace Testing
