/*
 * Drives MapManager and compares the calls it makes to Java, which java_ records as text, with the
 * calls expected. A push of places through updatePOI is the central path: it fills the slots of
 * MapData, places markers, plays sounds, waits after each place and ends by telling Java. MapData
 * is shared with Java's threads, which fetch names and times from it and report the visible
 * region. Tests usually call forgetCalls right before the step they look at, so that told lists
 * that step alone, and read time from a clock that they control.
 */
#include <thread>

#include "core/containers/ObjectVector.h"
#include "core/seams/Shell.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapData.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/missions/LBSMissionModels.h"
#include "game/map/poi/EventPOIModel.h"
#include "game/map/poi/MallPOIModel.h"
#include "game/map/poi/MissionPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/tables/CityModel.h"
#include "game/social/bosses/BossTables.h"
#include "server/Wire.h"
#include "support/GameTest.h"
#include "support/RecordedSounds.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

/// What the shell is told about its views.
class ViewsShell : public Shell {
public:
    // Constructing the shell connects it and destroying it disconnects it, so it must live as long
    // as the calls that need it. Copying is barred because destroying a copy would disconnect the
    // original.
    ViewsShell() { connect(this); }
    ViewsShell(const ViewsShell&) = delete;
    ~ViewsShell() override { connect(nullptr); }

    void setHomeVisible(bool visible) override { homeVisible = visible; }
    bool isTavinVisible() const override { return tavinVisible; }
    void setTavinVisible(bool visible) override { tavinVisible = visible; }

    // Both views start out visible, so that hiding them leaves a trace.
    bool homeVisible = true;
    bool tavinVisible = true;
};

class JavaMapTest : public GameTest {
protected:
    static MapManager& map() { return *MapManager::getInstance(); }
    static MapData& data() { return *MapData::getInstance(); }

    /// What the map's classes are told, leaving out the ways to the fragment and the panels.
    std::vector<std::string> told() const {
        std::vector<std::string> calls;
        for (const std::string& call : java_.calls()) {
            // Of the activity's calls only enterMap passes. Getters are dropped as well, which
            // includes getFavoriteDistance, so tests that care about distances ask callsTo
            // instead.
            const bool toTheMap = !call.starts_with("TavinActivity.") || call.starts_with("TavinActivity.enterMap");
            if (toTheMap && call.find(".get") == std::string::npos) calls.push_back(call);
        }
        return calls;
    }

    // The order of the arguments is the order of the push, and with it decides the markers'
    // numbers.
    static ObjectVector* listOf(std::initializer_list<BasicPOIModel*> places) {
        ObjectVector* list = ObjectVector::create();
        for (BasicPOIModel* place : places) list->push(place);
        return list;
    }

    RecordedSounds sounds_;
};

TEST_F(JavaMapTest, APushPlacesOneMarkerAPlaceAtItsIndexAndEndsByTellingJava) {
    // There is a place of each kind that gets a marker, with two missions of different type. The
    // one at index i gets the number 501 + i.
    ObjectVector* places = listOf({
        PetPOIModel::createWithString(R"({"lat": 22.5, "lng": 114, "mpid": "1001", "poiname": "a", "time": 100})"),
        EventPOIModel::createWithString(R"({"lat": 22.6, "lng": 114.1, "poiname": "b", "time": 200})"),
        NestPOIModel::createWithString(R"({"nid": 1, "lat": 1, "lng": 2})"),
        MallPOIModel::createWithString(R"({"lat": 3, "lng": 4})"),
        MarketPOIModel::createWithString(R"({"type": 1, "data": {"id": 5, "lat": 25, "lng": 113}})"),
        MissionPOIModel::createWithString(R"({"id": 5001, "type": 2, "lat": 5, "lng": 6})"),
        MissionPOIModel::createWithString(R"({"id": 5003, "type": 1, "lat": 5.5, "lng": 6.5})"),
        PetTrainPOIModel::createWithString(R"({"id": 1, "lat": 7, "lng": 8})"),
        WorkPOIModel::createWithString(R"({"wid": 1, "lat": 9, "lng": 10})"),
        BossPOIModel::createWithString(R"({"id": 11, "lat": 11, "lng": 12})"),
        TreasurePOIModel::createWithString(R"({"id": "tr1", "lat": 13, "lng": 14})"),
    });
    const auto start = time_.wallTime();
    map().updatePOI(places);

    const std::vector<std::string> calls = told();
    // Ten places make one call each, the nest makes two, and the end of the push adds one, 13 in
    // all.
    ASSERT_EQ(calls.size(), 13U);
    EXPECT_EQ(calls[0], R"(UIFragment.setPetPOI(22.5, 114, 3, "Kettlet.png", 0, "", false, 501))");
    EXPECT_EQ(calls[1], "UIFragment.setEventPOI(22.6, 114.1, 502)");
    EXPECT_EQ(calls[2], "MapViewNormal.setNestBtn()");
    EXPECT_THAT(calls[3], MatchesRegex(R"re(MapViewNormal.runNestAnimationByHandler\(".*nest1.png"\))re"));
    // The nest before it has used up 503, although its own calls carry no number, so the mall is
    // 504.
    EXPECT_EQ(calls[4], "UIFragment.setMallPOI(3, 4, 504)");
    EXPECT_THAT(calls[5], MatchesRegex(R"re(UIFragment.setMarketPOI\("[^"]*", )re"
                                       R"re("ui/images/iOS/QiPao/JingLing/Zi", 25, 113, 505\))re"));
    EXPECT_THAT(calls[6], MatchesRegex(R"re(UIFragment.setMissionPOI\("任务", ".*npc_warden.png", )re"
                                       R"re("ui/images/iOS/QiPao/JingLing/Lv", 5, 6, 506\))re"));
    // A mission of type 1 points at its target: it has another title and another person's picture
    // than the one of type 2 above, and another bubble.
    EXPECT_THAT(calls[7], MatchesRegex(R"re(UIFragment.setMissionPOI\("任务目标", ".*npc_ferryman.png", )re"
                                       R"re("ui/images/iOS/QiPao/JingLing/Zi", 5.5, 6.5, 507\))re"));
    EXPECT_EQ(calls[8], R"(UIFragment.setPetTrainPOI("ui/images/iOS/QiPao/XunLian/濕地跑道.png", 7, 8, 508))");
    EXPECT_THAT(calls[9], MatchesRegex(R"re(UIFragment.setWorkPOI\(".*ferry_mapicon.png", 9, 10, 509\))re"));
    EXPECT_EQ(calls[10],
              R"(UIFragment.setBossPOI("resource/images/LBS/boss/霧之魂.png", "ui/images/iOS/QiPao/JingLing/Lan.png", )"
              R"(11, 12, 510, "resource/images/LBS/boss/POIZhaoZeWuWang.png"))");
    EXPECT_EQ(calls[11], "UIFragment.setTreasurePOI(13, 14, 511)");
    EXPECT_EQ(calls[12], "MapViewNormal.setIsGetResponse(true)");

    // One sound is played for each of the 11 places.
    EXPECT_EQ(sounds_.effects.size(), 11U);
    // The push itself waits, and 11 places at 150 ms make 1650 ms on the test's clock.
    EXPECT_EQ(time_.wallTime() - start, std::chrono::milliseconds{1650}) << "150 ms after each place";
    EXPECT_EQ(data().poiCount(), 11);
    EXPECT_EQ(data().poiNames()[1], "b");
    // Places that state no time hold 0, so the times still line up with the places by index.
    EXPECT_THAT(data().takePOITimes(), ::testing::ElementsAre(100, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(data().takePOITimes(), IsEmpty()) << "The times are handed over once a push";
}

TEST_F(JavaMapTest, APlaceWhoseRowsAreMissingGetsNoMarkerAndThePushGoesOn) {
    // The first seven find no row for their id or have no kind of their own. The last one is
    // complete and shows that the push got past them.
    ObjectVector* places = listOf({
        PetPOIModel::createWithString(R"({"mpid": "99999", "poiname": "no race"})"),
        NestPOIModel::createWithString(R"({"nid": 99})"),
        MissionPOIModel::createWithString(R"({"id": 9999, "type": 2})"),
        PetTrainPOIModel::createWithString(R"({"id": 99})"),
        WorkPOIModel::createWithString(R"({"wid": 77})"),
        BossPOIModel::createWithString(R"({"id": 77})"),
        BasicPOIModel::createWithString(R"({"poiname": "nothing"})"),
        PetPOIModel::createWithString(R"({"lat": 1, "lng": 2, "mpid": "1002", "aid": 61})"),
    });
    const auto start = time_.wallTime();
    map().updatePOI(places);

    const std::vector<std::string> calls = told();
    // These are the nest's button, the one pet that has a row, and the end of the push.
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0], "MapViewNormal.setNestBtn()") << "A nest of no known kind has no animation";
    EXPECT_THAT(calls[1], ::testing::StartsWith("UIFragment.setPetPOI(1, 2, 4, \"Glimwick.png\""));
    // The pet stands at index 7 and gets 508: numbers follow the place in the push and not the
    // count of markers placed.
    EXPECT_THAT(calls[1], ::testing::EndsWith(", 508)"));
    EXPECT_EQ(calls[2], "MapViewNormal.setIsGetResponse(true)");
    // Places without a marker still sound and still take their 150 ms, 8 times 150 being 1200.
    EXPECT_EQ(sounds_.effects.size(), 8U);
    EXPECT_EQ(time_.wallTime() - start, std::chrono::milliseconds{1200});
    // The name is written to its slot even though the place gets no marker.
    EXPECT_EQ(data().poiNames()[0], "no race");
    EXPECT_TRUE(hasLogged("race is nullptr"));
    EXPECT_TRUE(hasLogged("*************** poi is null"));
}

TEST_F(JavaMapTest, BubbleColoursTakeTheNearestQualityOfTheSix) {
    // Stars 1 and 6 are the ends of the range, and 0 and 9 lie outside it. They are drawn as 1 and
    // 6, and so are the boss qualities -3 and 7 below.
    addRows<LBSMissionConfigModel>(
        R"([{"id": 5901, "acceptnpc": "a", "star": 0}, {"id": 5902, "acceptnpc": "a", "star": 1},
        {"id": 5903, "acceptnpc": "a", "star": 6}, {"id": 5904, "acceptnpc": "a", "star": 9}])");
    addRows<BossSoulModel>(R"([{"id": 91, "boss": 1, "quality": -3}, {"id": 92, "boss": 1, "quality": 7}])");
    ObjectVector* places = ObjectVector::create();
    for (const char* id : {"5901", "5902", "5903", "5904"}) {
        places->push(MissionPOIModel::createWithString(formatText(R"({"id": %s, "type": 2})", id)));
    }
    for (const char* id : {"91", "92"}) places->push(BossPOIModel::createWithString(formatText(R"({"id": %s})", id)));
    map().updatePOI(places);

    // The calls are collected by method, missions before bosses. The bubble is the third argument
    // for a mission and the second for a boss, and only the boss's path ends in .png.
    std::vector<std::string> bubbles;
    for (const JavaRecorder::Call& call : java_.callsTo("setMissionPOI"))
        bubbles.push_back(std::get<std::string>(call.arguments.at(2)));
    for (const JavaRecorder::Call& call : java_.callsTo("setBossPOI"))
        bubbles.push_back(std::get<std::string>(call.arguments.at(1)));
    EXPECT_THAT(bubbles, ElementsAre("ui/images/iOS/QiPao/JingLing/Hui", "ui/images/iOS/QiPao/JingLing/Hui",
                                     "ui/images/iOS/QiPao/JingLing/Hong", "ui/images/iOS/QiPao/JingLing/Hong",
                                     "ui/images/iOS/QiPao/JingLing/Hui.png", "ui/images/iOS/QiPao/JingLing/Hong.png"));
}

TEST_F(JavaMapTest, AnEmptyPushKeepsTheSlotsAndOnlyEndsThePush) {
    map().updatePOI(listOf({EventPOIModel::createWithString(R"({"poiname": "kept"})")}));
    // The first push is there to fill a slot, and its calls are not part of the comparison.
    java_.forgetCalls();
    map().updatePOI(ObjectVector::create());
    // Null counts as an empty push: Java is told of the end in both cases, and the slot with
    // "kept" stays.
    map().updatePOI(nullptr);
    EXPECT_THAT(told(), ElementsAre("MapViewNormal.setIsGetResponse(true)", "MapViewNormal.setIsGetResponse(true)"));
    EXPECT_EQ(data().poiCount(), 1);
    EXPECT_THAT(data().poiNames(), ElementsAre("kept"));
}

TEST_F(JavaMapTest, WithoutAFragmentOrPanelNothingIsCalledOnNullAndThePushStillPaces) {
    // With empty answers, both the fragment and the panels come back to the game as null.
    java_.answer("getUIFragment", {});
    java_.answer("getInstance", {});
    const auto start = time_.wallTime();
    map().updatePOI(listOf({EventPOIModel::createWithString("{}"), TreasurePOIModel::createWithString("{}")}));
    map().refreshMapUI();
    map().refreshEnergy();
    map().gotoPhysicalPosition();

    // Even the end of the push goes untold, as there is no panel to tell.
    EXPECT_THAT(told(), IsEmpty());
    // Two places still take 2 times 150 ms without anything to draw them on.
    EXPECT_EQ(time_.wallTime() - start, std::chrono::milliseconds{300});
    // The log lines are compared letter by letter, including the spelling of the second one.
    EXPECT_TRUE(hasLogged("getUIFragment for setEventPOI"));
    EXPECT_TRUE(hasLogged("getUIFragment fo refreshUI"));
    EXPECT_EQ(MapManager::distance(1, 2, 3, 4), 0) << "No fragment measures nothing";
}

TEST_F(JavaMapTest, AHandOverOfTheTimesInTheMiddleOfAPushLeavesThePushWhole) {
    std::vector<double> handedOver;
    // This runs in the middle of the push, while the second place is being drawn, and takes the
    // times at that moment.
    java_.answerWith("setEventPOI", [&handedOver](const JavaRecorder::Call&) {
        handedOver = data().takePOITimes();
        return Java::Value{};
    });
    map().updatePOI(listOf({MallPOIModel::createWithString(R"({"time": 5})"),
                            EventPOIModel::createWithString(R"({"time": 6, "poiname": "e"})"),
                            MallPOIModel::createWithString(R"({"time": 7, "poiname": "m"})")}));
    // The list already has room for all three places. The second place's 6 is not in it yet,
    // because a time is written after its marker.
    EXPECT_THAT(handedOver, ElementsAre(5, 0, 0)) << "Only what was written so far";
    EXPECT_THAT(data().poiNames(), ElementsAre("", "e", "m"));
    // The later places don't bring a new list into being once the times have been handed over, but
    // their names are all kept.
    EXPECT_THAT(data().takePOITimes(), IsEmpty());
    EXPECT_EQ(told().back(), "MapViewNormal.setIsGetResponse(true)");
}

/// Calls from a thread of Java's while the main thread works; these also run under ThreadSanitizer.
class JavaMapThreads : public JavaMapTest {};

TEST_F(JavaMapThreads, JavasThreadReadsTheSlotsAndWritesTheRegionWhileAPushRuns) {
    // Both threads use this flag, so it has to be atomic.
    std::atomic<bool> pushing = true;
    std::thread javaThread{[&pushing] {
        for (int report = 0; pushing; ++report) {
            // The origin and the height are the same in all reports, and only the width changes,
            // from 0 to 0.06. The main thread can therefore check the constant ones whichever
            // report it happens to read.
            data().setVisibleRegion({22.5, 114, 0.01 * (report % 7), 0.02});
            (void)data().takePOITimes();
            (void)data().poiNames();
        }
    }};
    // The checks in this loop are EXPECT and not ASSERT. An ASSERT would leave the test with the
    // thread still running, and destroying a joinable std::thread ends the program.
    for (int push = 0; push < 20; ++push) {
        map().updatePOI(listOf(
            {EventPOIModel::createWithString(R"({"time": 1})"), MallPOIModel::createWithString(R"({"time": 2})")}));
        const Rect region = map().scanRange();
        EXPECT_FLOAT_EQ(region.origin.x, 22.5F);
        EXPECT_FLOAT_EQ(region.size.height, 0.02F);
    }
    // The flag must fall before the join, or the thread would loop on and the join would wait
    // forever.
    pushing = false;
    javaThread.join();
    EXPECT_EQ(data().poiCount(), 2);
}

TEST_F(JavaMapTest, EnteringShowingHidingAndLeavingTheMapMoveTheViewsAndTellJava) {
    ViewsShell shell;
    // Leaving without having entered must do nothing, neither to the views nor towards Java.
    map().exitLBS(true);
    EXPECT_THAT(told(), IsEmpty()) << "Not on the map";

    map().enterLBS();
    EXPECT_FALSE(map().canEnterLBS());
    EXPECT_TRUE(map().isOnMap());
    EXPECT_FALSE(shell.homeVisible);
    EXPECT_FALSE(shell.tavinVisible);
    EXPECT_THAT(told(), ElementsAre("TavinActivity.enterMap(0)"));

    java_.forgetCalls();
    bool panelOpened = false;
    // Opened from Lua and from C++, the panel takes the same way, so exitMapForMark is told twice
    // below.
    lua("qm.MapManager:getInstance():showTavin(false, function() qm_panel_opened = true end)");
    // The callback stores whether the view was visible at the moment it ran, which proves the
    // order and not just the final state.
    map().showTavin(true, [&panelOpened, &shell] { panelOpened = shell.tavinVisible; });
    EXPECT_TRUE(panelOpened) << "The panel opens over the engine's view";
    EXPECT_TRUE(lua<bool>("return qm_panel_opened"));
    map().hideTavin();
    EXPECT_FALSE(shell.tavinVisible);
    // Hiding the engine's view leads back to the map and doesn't leave it. Java hears enterMap(1)
    // here and enterMap(0) at the first entry.
    EXPECT_TRUE(map().isOnMap());
    EXPECT_THAT(told(), ElementsAre("UIFragment.exitMapForMark()", "UIFragment.exitMapForMark()",
                                    "TavinActivity.enterMap(1)", "MapViewNormal.refreshUI()"));

    java_.forgetCalls();
    map().exitLBS(true);
    EXPECT_TRUE(shell.homeVisible);
    EXPECT_TRUE(shell.tavinVisible);
    EXPECT_TRUE(map().canEnterLBS());
    EXPECT_FALSE(map().isOnMap());
    EXPECT_THAT(told(), ElementsAre("UIFragment.exitMapForHome()"));
    // Two tracks are started in the whole test, so opening and closing a panel over the map
    // doesn't restart the music.
    ASSERT_EQ(sounds_.music.size(), 2U);
    EXPECT_THAT(sounds_.music[0], ::testing::HasSubstr("2006"));
    EXPECT_THAT(sounds_.music[1], ::testing::HasSubstr("2003"));
}

TEST_F(JavaMapTest, ThePositionsTheCitiesAndTheRegionGoBetweenTheGameAndJava) {
    map().setPhysicalCoordinate(22.5, 114);
    map().setVirtualCoordinate(31.2, 121.4);
    // The stay at the virtual position ended one second before the test's clock starts.
    map().setVirtualTimeDue(static_cast<int>(kStartTime) - 1);

    lua("qm.MapManager:getInstance():beginBrowse()");
    EXPECT_EQ(map().mode(), MapManager::Mode::Virtual);
    // Browsing shows the virtual position in either case. Cancelling it goes back to the device's
    // position when the stay is over, and with 600 seconds left, as set next, to the virtual one.
    map().cancelBrowse();
    EXPECT_EQ(map().mode(), MapManager::Mode::Physical) << "The stay is over";
    map().setVirtualTimeDue(static_cast<int>(kStartTime) + 600);
    map().cancelBrowse();
    map().retrieveCityInfo();
    map().showLocation({30.5F, 120.25F});
    EXPECT_THAT(
        told(),
        ElementsAre("UIFragment.gotoVirtualPosition(31.2, 121.4)", "UIFragment.gotoPhysicalPosition(22.5, 114)",
                    "UIFragment.gotoVirtualPosition(31.2, 121.4)", "UIFragment.setAllCityInfo(22.5, 114, 31.2, 121.4)",
                    "UIFragment.showLocation(30.5, 120.25)"));

    // The fake distance turns its four arguments into digits, so 1, 2, 3, 4 give 1234, and any
    // swapped pair would give another number.
    java_.answerWith("getFavoriteDistance", [](const JavaRecorder::Call& call) {
        const auto at = [&call](int index) { return std::get<double>(call.arguments.at(index)); };
        return Java::Value{static_cast<float>(at(0) * 1000 + at(1) * 100 + at(2) * 10 + at(3))};
    });
    MapManager::Location from;
    from.latitude = 1;
    from.longitude = 2;
    MapManager::Location to;
    to.latitude = 3;
    to.longitude = 4;
    EXPECT_EQ(MapManager::distance(from, to), 1234);
    // This overload takes longitude before latitude, unlike the calls to Java, and has to swap
    // them to reach the same 1234.
    EXPECT_EQ(MapManager::distance(2, 1, 4, 3), 1234) << "Longitude first";

    // In the rectangle x is the latitude and y the longitude, with their spans as width and
    // height. The spans are exact in binary, so they can be compared for equality.
    data().setVisibleRegion({22.5, 114, 0.25, 0.5});
    const Rect region = map().scanRange();
    EXPECT_EQ(std::tuple(region.left(), region.bottom(), region.size.width, region.size.height),
              std::tuple(22.5F, 114.0F, 0.25F, 0.5F));
}

TEST_F(JavaMapTest, EveryReloadAndScanEndsItsPushAndARefusedReloadOnlyEndsIt) {
    signInAsAdvanced();
    // Signing in may talk to Java too, and those calls are not part of the reload.
    java_.forgetCalls();
    map().loadMapData();
    awaitReplies();
    std::vector<std::string> calls = told();
    // How many places the server sends is left open, so the first and last calls are checked by
    // position and the others by presence.
    ASSERT_GE(calls.size(), 3U);
    EXPECT_THAT(calls[0], ::testing::StartsWith("UIFragment.set"));
    EXPECT_THAT(calls[0], ::testing::EndsWith(", 501)"));
    EXPECT_THAT(calls, ::testing::Contains("MapViewNormal.setIsGetResponse(true)"));
    EXPECT_THAT(calls, ::testing::Contains("UIFragment.removeDaoguan()"));
    EXPECT_EQ(calls.back(), "MapViewNormal.refreshUI()");
    EXPECT_FALSE(java_.callsTo("getFavoriteDistance").empty()) << "Places are spread by the map's distances";

    refuseNext("scan/all", 7, "later");
    java_.forgetCalls();
    map().loadMapData();
    awaitReplies();
    // A refused reload must still end the push, but it places no marker and removes nothing.
    EXPECT_THAT(told(), ElementsAre("MapViewNormal.setIsGetResponse(true)"));
    EXPECT_EQ(map().myNests()->size(), 2) << "The nests are kept";

    data().setVisibleRegion({25.5, 121.25, 0.25, 0.5});
    java_.forgetCalls();
    lua("qm.MapManager:getInstance():scanPOI()");
    awaitReplies();
    EXPECT_EQ(sent("scan/event").parameter("minlat"), "25.500000");
    // The upper limit is the origin plus the span: 121.25 + 0.5 = 121.75, sent with six decimals.
    EXPECT_EQ(sent("scan/event").parameter("maxlng"), "121.750000");
    EXPECT_EQ(told().back(), "MapViewNormal.setIsGetResponse(true)");
}

TEST_F(JavaMapTest, EnteringTheMapLooksAtThePositionInForce) {
    struct Case {
        const char* story;
        int stayEnds;
        std::vector<std::string> told;
    };
    // A due time of 0 stands for no stay. One that ran out a second ago still opens at the virtual
    // position, the same as one with a minute left.
    const Case cases[] = {
        {"no stay", 0, {"UIFragment.gotoPhysicalPosition(22.5, 114)"}},
        {"a stay whose time is up",
         static_cast<int>(kStartTime) - 1,
         {"UIFragment.gotoVirtualPosition(31.2, 121.4)", "UIFragment.setAllCityInfo(22.5, 114, 31.2, 121.4)"}},
        {"a stay",
         static_cast<int>(kStartTime) + 60,
         {"UIFragment.gotoVirtualPosition(31.2, 121.4)", "UIFragment.setAllCityInfo(22.5, 114, 31.2, 121.4)"}},
    };
    signInAsAdvanced();
    map().setPhysicalCoordinate(22.5, 114);
    map().setVirtualCoordinate(31.2, 121.4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        map().setVirtualTimeDue(c.stayEnds);
        java_.forgetCalls();
        map().onEnter();
        // Checked before the replies are awaited, because the loaded places would add calls of
        // their own.
        EXPECT_EQ(told(), c.told);
        awaitReplies();
        // Entering also asks for the places around the player, whichever position is shown.
        EXPECT_EQ(sent("scan/all").path, "scan/all");
    }
}

TEST_F(JavaMapTest, PanelsOverTheMapBringTheGamesViewFirst) {
    ViewsShell shell;
    signInAsAdvanced();
    const std::function<void()> panels[] = {
        [] { map().scanUser(); },
        [this] { lua("qm.MapManager:getInstance():scanTip()"); },
        [] { map().showAirPort(); },
    };
    for (const auto& open : panels) {
        // The panel opened in the pass before has left the view visible, so it is hidden again
        // first.
        shell.tavinVisible = false;
        java_.forgetCalls();
        open();
        EXPECT_TRUE(shell.tavinVisible);
        ASSERT_FALSE(told().empty());
        // Handing the screen over must come first, before anything that the panel itself tells
        // Java.
        EXPECT_EQ(told().front(), "UIFragment.exitMapForMark()");
    }
}

TEST_F(JavaMapTest, ARefusedMarketRenewalSaysWhyOnTheMap) {
    signInAsAdvanced();
    // The first request gets a market. The second follows at once and is refused, and that refusal
    // is the one looked at.
    MarketManager::getInstance()->getNewMarket(nullptr);
    awaitReplies();
    java_.forgetCalls();
    MarketManager::getInstance()->getNewMarket(nullptr);
    awaitReplies();
    EXPECT_THAT(told(), ElementsAre(R"(MapViewNormal.showMessage("市集還沒有新貨，請稍後再來"))"));
    // The refusal leaves the market fetched before in place. Passing null as the callback is
    // allowed.
    EXPECT_TRUE(MarketManager::getInstance()->isMarketVisible());
}

TEST_F(JavaMapTest, FavouritesAndTripsArePricedByTheMapsDistance) {
    signInAsAdvanced();
    map().loadMapData();
    awaitReplies();
    double metres = 0;
    // The answer reads metres by reference each time it is asked, so setting the variable is
    // enough to change the map's distance.
    java_.answerWith("getFavoriteDistance",
                     [&metres](const JavaRecorder::Call&) { return Java::Value{static_cast<float>(metres)}; });

    // The limit of 40 metres itself is already too far: 39.5 counts as being at the favourite,
    // 40.0 does not.
    for (const auto& [distance, near] : {std::pair{39.5, true}, std::pair{40.0, false}}) {
        metres = distance;
        EXPECT_EQ(map().isPlaceInFavorite(25.0401, 121.5702), near) << distance;
    }
    EXPECT_EQ(lua<bool>("return qm.MapManager:getInstance():isPlaceInFavorite(25, 121)"), false);

    const FavoritePlaceModel* favourite = map().favoritePlaces()->all<FavoritePlaceModel>().front();
    const MapManager::Location from = map().locationForCost();
    // The last is a distance that the map could not measure.
    for (const double distance : {2500.0, 12000.0, 90000.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(distance);
        metres = distance;
        // The expected price is worked out from the distance given here, while the method under
        // test has to ask Java for it.
        const auto toFavourite = MapManager::getTransferCost(from, MapManager::favoriteTarget(*favourite), distance);
        // A trip that is not allowed is written as "false" in place of a price; toPlaceCost below
        // returns -1 for it.
        EXPECT_EQ(map().getFavoriteTransferCost(favourite),
                  toFavourite.allowed ? std::to_string(toFavourite.cost) : "false");
        MapManager::Location point = from;
        point.latitude = 25.1F;
        point.longitude = 121.6F;
        const auto toPoint = MapManager::getTransferCost(from, point, distance);
        // Longitude comes first here, although the favourites' check above takes latitude first.
        EXPECT_EQ(lua<int>("return qm.MapManager:getInstance():toPlaceCost(121.6, 25.1)"),
                  toPoint.allowed ? toPoint.cost : -1);
    }
    const auto calls = java_.callsTo("getFavoriteDistance");
    // The latitude passes through a float, so it is compared with 25.1F widened to double, which
    // differs slightly from 25.1.
    EXPECT_EQ(std::get<double>(calls.back().arguments.at(2)), double{25.1F}) << "Latitude first towards Java";

    // A stay whose time is up prices from the device's position, and the point lies in that position's province.
    MapManager::Location elsewhere = map().virtualPos();
    // The altered province makes the two positions differ, so pricing from the virtual one would
    // not go unnoticed.
    elsewhere.provinceName = map().physicalPos().provinceName + "外";
    map().set_virtualPos(elsewhere);
    map().set_mode(MapManager::Mode::Virtual);
    map().setVirtualTimeDue(1);
    metres = 90000;
    const MapManager::Location physical = map().physicalPos();
    // Without an allowed trip the cost would say nothing, so this is settled before the
    // comparison.
    ASSERT_TRUE(MapManager::getTransferCost(physical, physical, metres).allowed);
    EXPECT_EQ(map().toPlaceCost(121.6F, 25.1F), MapManager::getTransferCost(physical, physical, metres).cost);
}

TEST_F(JavaMapTest, ATripMovesTheMapToWhereThePlayerEndsUp) {
    signInAsAdvanced();
    map().setPhysicalCoordinate(25.04, 121.56);
    MapManager::Location target;
    // The target differs from the device's position in both coordinates, so the calls show which
    // of the two the map moved to.
    target.latitude = 24.15;
    target.longitude = 120.67;

    java_.forgetCalls();
    map().confirmTransfer(target, 0);
    awaitReplies();
    EXPECT_THAT(told(), ElementsAre("MapViewNormal.refreshUI()", "UIFragment.gotoVirtualPosition(24.15, 120.67)"))
        << "The money paid is shown before the map moves";
    // The percent encoding is the outer layer and has to come off before the envelope can be
    // opened.
    const auto envelope = Sandbox::Wire::percentDecoded(sent("scan/travel").parameter("sparam"));
    ASSERT_TRUE(envelope);
    const auto scanParameters = Sandbox::Wire::openEnvelope(*envelope);
    ASSERT_TRUE(scanParameters) << "The trip carries the scan parameters, enciphered";
    // The parameters carry the latitude the player starts from, 25.04, and not the target's 24.15.
    EXPECT_EQ(JsonView{json(*scanParameters)}["lat"].real(), 25.04);

    refuseNext("scan/travel", 9, "太遠了");
    java_.forgetCalls();
    map().confirmTransfer(target, 0);
    awaitReplies();
    // After a refusal the map returns to the device's position, and the energy and money display
    // is not refreshed.
    EXPECT_THAT(told(), ElementsAre("UIFragment.gotoPhysicalPosition(25.04, 121.56)"));

    java_.forgetCalls();
    map().planeToCity(findRow<CityModel>("110"));
    map().backPhysical();
    // Three moves are asked for and two are told, since no row has the id 99.
    map().moveToAirPort("99");
    const std::vector<std::string> calls = told();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_THAT(calls[0], ::testing::StartsWith("UIFragment.showLocation(25.03"));
    EXPECT_EQ(calls[1], "UIFragment.gotoPhysicalPosition(25.04, 121.56)") << "An airport without a row moves nothing";
    // The moves may have sent requests, and their replies are taken in before the test ends.
    awaitReplies();
}

TEST_F(JavaMapTest, BackOnTheMapTheMissionsFinishedMeanwhileAreToldOneByOne) {
    signInAsAdvanced();
    LBSMissionManager::getInstance()->initWithJson(json(R"({"task": [{"id": 5001}, {"id": 5002}]})"));
    // The tips follow the order of finishing, 5002 before 5001, and not the order of the list. The
    // id 9999 is no mission of the player's and gives no tip.
    for (const char* id : {"5002", "5001", "9999"}) LBSMissionManager::getInstance()->finishMission(id);
    java_.forgetCalls();
    map().hideTavin();
    EXPECT_THAT(told(),
                ElementsAre("TavinActivity.enterMap(1)", "MapViewNormal.refreshUI()",
                            R"(MapViewNormal.showMissionTip(1, "夜市尋味", "icon/lbsmission/npc_cook.png"))",
                            R"(MapViewNormal.showMissionTip(1, "濕地巡禮", "icon/lbsmission/npc_warden.png"))"));
    java_.forgetCalls();
    map().hideTavin();
    // What remains are the two calls that any return to the map makes, enterMap and refreshUI.
    EXPECT_EQ(told().size(), 2U) << "Each tip is shown once";
}

TEST_F(JavaMapTest, TheMapsEnergyIsRedrawnWhenAnEventChangesItOnTheMap) {
    // Off the map the new energy is taken in silently. The second event, with 4 instead of 5,
    // finds the map open and leads to a single redraw.
    applyEvents(R"([{"eventType": 23, "params": {"capacity": 5, "capacityCD": {"lct": 60}}}])");
    EXPECT_THAT(told(), IsEmpty()) << "Not on the map";
    map().enterLBS();
    java_.forgetCalls();
    applyEvents(R"([{"eventType": 23, "params": {"capacity": 4, "capacityCD": {"lct": 30}}}])");
    EXPECT_THAT(told(), ElementsAre("MapViewNormal.initEnergyInfo()"));
    EXPECT_EQ(map().energyCount(), 4);
}

}  // namespace
}  // namespace Testing
