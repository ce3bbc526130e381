// The map's native methods that open panels, answer taps and price the stay, as the Java map's threads call them.

#include <jni.h>

#include <atomic>
#include <thread>

#include "core/containers/ObjectVector.h"
#include "core/script/LuaManager.h"
#include "game/map/MapManager.h"
#include "game/map/poi/PetPOIModel.h"
#include "platform/android/MapEntries.h"
#include "platform/android/MapFigures.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using Quillmoor::BasicPOIModel;
using Quillmoor::MapFigures;
using Quillmoor::MapManager;
using Quillmoor::PetPOIModel;

MapManager& map() {
    return *MapManager::getInstance();
}

// Returns once the entry has, so whatever the entry left for the main thread is still waiting when
// the test goes on.
template <class Entry>
void onJavaThread(Entry entry) {
    std::thread{entry}.join();
}

MapManager::Location placeIn(const std::string& province, double latitude, double longitude) {
    MapManager::Location place;
    place.provinceName = province;
    place.latitude = latitude;
    place.longitude = longitude;
    return place;
}

class MapEntriesPanelsTest : public GameTest {
protected:
    MapEntriesPanelsTest() { standInFor("gui.ui.lbs.Pet"); }

    // Replaces the places with a single pet. Marker 501 stands for the first place of a push, so
    // it fits every round and only the name tells the rounds apart.
    static void push(const std::string& name) {
        Quillmoor::ObjectVector* places = Quillmoor::ObjectVector::create();
        places->push(
            PetPOIModel::createWithString(R"({"lat": 1, "lng": 2, "mpid": "1001", "poiname": ")" + name + R"("})"));
        map().updatePOI(places);
    }
};

/// Calls from a thread of Java's while the main thread works; these also run under ThreadSanitizer.
class MapEntriesPanelsThreads : public MapEntriesPanelsTest {};

TEST_F(MapEntriesPanelsThreads, TapsFromAJavaThreadDuringPushesOpenThePlaceOfTheLatestPush) {
    push("first");
    std::atomic<bool> pushing = true;
    std::thread java{[&pushing] {
        // Stops early once the pushes are over, which may be before the first tap.
        for (int tap = 0; tap < 40 && pushing; ++tap) {
            Java_cn_orvelle_app_UIFragment_onMarkClick(nullptr, nullptr, 501);
            std::this_thread::yield();
        }
        // Makes sure of one tap after the loop, however the two threads were scheduled.
        Java_cn_orvelle_app_UIFragment_onMarkClick(nullptr, nullptr, 501);
    }};
    for (int round = 0; round < 20; ++round) push("round " + std::to_string(round));
    pushing = false;
    // Joined before the panel is looked for, so that no tap is still under way.
    java.join();
    EXPECT_FALSE(argumentsOfPanel("gui.ui.lbs.Pet")) << "The taps wait for the main thread";

    runFor(0.3);
    EXPECT_TRUE(argumentsOfPanel("gui.ui.lbs.Pet"));
    const auto* shown = dynamic_cast<PetPOIModel*>(Quillmoor::LuaManager::getInstance()->getObject("[model]POI"));
    ASSERT_NE(shown, nullptr);
    // The place is looked up when the main thread handles the tap, not when Java makes it. By then
    // the last of the 20 pushes, round 19, has replaced the others.
    EXPECT_EQ(shown->poiName(), "round 19");
}

TEST_F(MapEntriesPanelsTest, ThePanelsOfTheButtonsWaitForTheMainThread) {
    signInAsAdvanced();
    struct Case {
        void (*entry)(JNIEnv*, jobject);
        const char* panel;
    };
    const Case cases[] = {
        {Java_cn_orvelle_app_MapViewNormal_nativeShowWork, "gui.ui.lbs.work.WorkPetList"},
        {Java_cn_orvelle_app_MapViewNormal_nativeShowNest, "gui.ui.lbs.NestAll"},
        {Java_cn_orvelle_app_MapViewNormal_nativePlane, "gui.ui.lbs.PlaneTransfer"},
        {Java_cn_orvelle_app_MapViewNormal_nativeShowMission, "gui.ui.lbs.mission.MissionList"},
        {Java_cn_orvelle_app_MapViewNormal_nativeShowBoss, "gui.ui.lbs.boss.SummonBoss"},
        {Java_cn_orvelle_app_MapViewNormal_nativeShowScanTip, "gui.ui.lbs.hunt.HuntPanel"},
    };
    // Each entry must return without opening its panel. The first run carries out the queued work,
    // and the second lets a panel open that waited for a server reply.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        onJavaThread([&c] { c.entry(nullptr, nullptr); });
        EXPECT_FALSE(argumentsOfPanel(c.panel));
        runFor(0.3);
        awaitReplies();
        runFor(0.3);
        EXPECT_TRUE(argumentsOfPanel(c.panel));
    }

    // The same rule holds for a request: none leaves before the main thread has run its frames.
    onJavaThread([] { Java_cn_orvelle_app_UIFragment_nativeReloadMapData(nullptr, nullptr); });
    EXPECT_TRUE(server_.requests("scan/all").empty());
    runFrames();
    awaitReplies();
    EXPECT_EQ(server_.requests("scan/all").size(), 1U);
}

TEST_F(MapEntriesPanelsTest, TheStaysPriceIsReadFromThePublishedCopyAndIsNoneWithoutAPlayer) {
    runFrames();
    // A value that no expectation uses, so the 0 below must come from the entry.
    int cost = -5;
    onJavaThread([&cost] { cost = Java_cn_orvelle_app_MapViewFlying_nativeGetAddTimeCost(nullptr, nullptr); });
    EXPECT_EQ(cost, 0);

    signInAsAdvanced(R"({"stage": [1]})");
    // Each row holds an upper bound and a price per unit. A distance of 12,000 counts as 12 units:
    // the first 10 cost 5 each and the other 2 cost 3 each, 56 in all.
    setSetting(10049, "[[10, 5], [100, 3]]");
    java_.answer("getFavoriteDistance", 12000.0F);
    map().set_physicalPos(placeIn("疊嶺省", 25, 121));
    map().set_virtualPos(placeIn("無名省", 24, 120));
    // Publishes by hand, since no frame runs between setting the figures and asking for the price.
    MapFigures::publish();
    onJavaThread([&cost] { cost = Java_cn_orvelle_app_MapViewFlying_nativeGetAddTimeCost(nullptr, nullptr); });
    EXPECT_EQ(cost, 10 * 5 + 2 * 3);

    // Becomes 500 units, beyond the last bound of 100, and the answer is 0. Nothing is published
    // in between, so the distance is asked for anew at each call.
    java_.answer("getFavoriteDistance", 500000.0F);
    onJavaThread([&cost] { cost = Java_cn_orvelle_app_MapViewFlying_nativeGetAddTimeCost(nullptr, nullptr); });
    EXPECT_EQ(cost, 0) << "Refused";

    // The distance is still the refused one, so the province decides first and gives the fixed
    // ticket price.
    map().set_virtualPos(placeIn("羽澤省", 24, 120));
    onJavaThread([&cost] { cost = Java_cn_orvelle_app_MapViewFlying_nativeGetAddTimeCost(nullptr, nullptr); });
    EXPECT_EQ(cost, MapManager::kPlaneTicket);
}

}  // namespace
}  // namespace Testing
