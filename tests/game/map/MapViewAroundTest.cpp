/*
 * Checks what the map tells its Java classes about the player's surroundings: players nearby, the
 * province's dojo, the place types and missions around a long press, and a warning about rare
 * pets. Outgoing calls are recorded as text, and told() picks out the ones to compare, in order.
 * Server replies are prepared or refused beforehand and then awaited. Some view methods are called
 * from a second thread, as Java calls them, so the data they read has to be set up before that
 * thread starts.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "core/containers/ObjectVector.h"
#include "core/tables/UIInfoModel.h"
#include "game/map/MapManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/view/MapView.h"
#include "game/pets/tables/RaceModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Does not sign in by itself. Tests that need a player or the server do so first, and one test
// depends on there being no player.
class MapViewAroundTest : public GameTest {
protected:
    static MapManager& map() { return *MapManager::getInstance(); }
    static MapView& view() { return *MapView::getInstance(); }

    /// What the map's classes are told, leaving out the ways to the fragment and the panels.
    std::vector<std::string> told() const {
        std::vector<std::string> calls;
        for (const std::string& call : java_.calls()) {
            if (!call.starts_with("TavinActivity.") && call.find(".get") == std::string::npos) calls.push_back(call);
        }
        return calls;
    }

    /// A picture on the device, as a cached avatar is.
    std::string pictureOnDevice(const std::string& name) const {
        const std::string path = inLibrary(name);
        // Opening a file for writing does not create its folder, so the folder comes first.
        std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // its path is returned.
        std::ofstream{path} << "picture";
        return path;
    }

    // Sets the position in force. The coordinates are the ones that the request for nearby players
    // is later expected to carry.
    static void standIn(const std::string& province) {
        MapManager::Location here;
        here.provinceName = province;
        here.latitude = 25.04;
        here.longitude = 121.56;
        map().set_physicalPos(here);
    }

    /// Pushes pet places of these species.
    static void pushPets(std::initializer_list<const char*> species) {
        ObjectVector* places = ObjectVector::create();
        for (const char* race : species) {
            // Doubled braces are literal ones to fmt. All places lie on one spot, since only the
            // species matters to these tests.
            places->push(PetPOIModel::createWithString(fmt::format(R"({{"lat": 1, "lng": 2, "mpid": "{}"}})", race)));
        }
        map().updatePOI(places);
    }

    /// What the Java thread reads.
    static std::string warningOnJavaThread() {
        std::string warning;
        // The thread is joined within the same statement, so the local it writes to outlives it
        // and holds the answer before being returned.
        std::thread{[&warning] { warning = view().getCheckPOIString(); }}.join();
        return warning;
    }
};

TEST_F(MapViewAroundTest, NearPlayersAreStackedInOrderAndShownOnceWhenEveryAvatarHasAnswered) {
    const std::string cached = pictureOnDevice("avatar.png");
    Json::Value users = json(R"([{"id": "u0", "sex": 1, "lastPosition": {"lat": 25.1, "lng": 121.5}},
                                 {"id": "u1"}, {"id": "u2", "icon": "no-such-picture"}, {"id": "u3"},
                                 {"id": "u4", "icon": "no-such-picture"}])");
    // Players 0, 1 and 3 get a picture that exists, while 2 and 4 keep a name that leads to none.
    for (const int drawn : {0, 1, 3}) users[drawn]["icon"] = cached;
    map().showUsersOnMap(users);

    // The order is 300.1 plus the player's index in the list, not the number drawn so far: u3 gets
    // 303.1 and the place of u2 stays free. A player without "sex" is drawn as not male, and one
    // without a position at 0, 0.
    const auto drawnAs = [&cached](float order, bool male, const char* id, double latitude, double longitude) {
        return fmt::format(R"(UIFragment.createUserByHandler({}, "{}", {}, "{}", {}, {}))", order, cached, male, id,
                           latitude, longitude);
    };
    EXPECT_THAT(told(), ElementsAre(drawnAs(300.1F, true, "u0", 25.1, 121.5), drawnAs(301.1F, false, "u1", 0, 0),
                                    drawnAs(303.1F, false, "u3", 0, 0), "UIFragment.showUsersByHandler()"))
        << "A player whose avatar is missing is not drawn, also the last; the others are shown once";

    java_.forgetCalls();
    map().showUsersOnMap(json("[]"));
    EXPECT_THAT(told(), IsEmpty()) << "Nobody to show";
}

TEST_F(MapViewAroundTest, TheServerNamesThePlayersNearThePositionInForceOnceUntilTheyAreCleared) {
    signInAsAdvanced();
    standIn("羽澤省");
    lua("qm.MapManager:getInstance():showNearUser()");
    awaitReplies();
    // The avatars are fetched after the list has arrived, so waiting for the replies is not
    // enough. The test runs on until the closing call has been made.
    ASSERT_TRUE(runUntil([this] { return !java_.callsTo("showUsersByHandler").empty(); }, 5));
    EXPECT_EQ(sent("friend/near").parameter("lat"), "25.040000");
    EXPECT_EQ(sent("friend/near").parameter("lng"), "121.560000");
    const std::vector<std::string> calls = told();
    ASSERT_EQ(calls.size(), 4U) << "Three players whose avatars were downloaded, then the showing";
    for (const JavaRecorder::Call& drawn : java_.callsTo("createUserByHandler")) {
        // The second argument is the path of the avatar, which has to be on the device by the time
        // the player is drawn.
        EXPECT_TRUE(std::filesystem::exists(std::get<std::string>(drawn.arguments.at(1))));
    }
    EXPECT_EQ(calls.back(), "UIFragment.showUsersByHandler()");

    server_.forgetArrivals();
    map().showNearUser();
    awaitReplies();
    EXPECT_THAT(server_.requests("friend/near"), IsEmpty()) << "They are on the map already";

    // Clearing the players is what allows the next press to ask the server again.
    map().clearUsers();
    refuseNext("friend/near", 7, "稍後");
    java_.forgetCalls();
    map().showNearUser();
    awaitReplies();
    EXPECT_THAT(told(), IsEmpty());
    map().showNearUser();
    awaitReplies();
    // Arrivals were forgotten before the press that asked nothing, so the two are the refused
    // request and the one after it.
    EXPECT_EQ(server_.requests("friend/near").size(), 2U) << "A refusal shows nobody, and the next press asks again";
}

TEST_F(MapViewAroundTest, TheDojoOfTheProvinceInForceStandsBesideItsCapital) {
    /// The dojo calls of a full reload.
    const auto dojoCalls = [this] {
        java_.forgetCalls();
        map().loadMapData();
        awaitReplies();
        std::vector<std::string> calls = told();
        // The capital letter is left out of the search text so that names with "Daoguan" and
        // "daoguan" both match.
        std::erase_if(calls, [](const std::string& call) { return call.find("aoguan") == std::string::npos; });
        return calls;
    };
    const std::string picture = pictureOnDevice("owner.png");
    struct Case {
        std::string ownerIcon;
        std::vector<std::string> calls;
    };
    // The capital's point and the setting's offset are single precision.
    const std::string beside =
        fmt::format(R"(true, "d1", {}, {}))", double{25.033F + 0.01F}, double{121.5654F + 0.01F});
    // An owner without a picture is still drawn, with an empty path. An owner whose picture cannot
    // be had is not drawn at all. The old dojo is taken off first in each case.
    const Case cases[] = {
        {picture, {"UIFragment.removeDaoguan()", "UIFragment.addDaoguanBayHandler(\"" + picture + "\", " + beside}},
        {"", {"UIFragment.removeDaoguan()", "UIFragment.addDaoguanBayHandler(\"\", " + beside}},
        {"no-such-picture", {"UIFragment.removeDaoguan()"}},
    };
    signInAsAdvanced();
    standIn("羽澤省");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownerIcon);
        Json::Value dojos = json(R"({"private": {"dojos": [{"id": "d1", "province": 1, "owner": {"sex": 1}}]}})");
        // Set on the parsed value and not pasted into the JSON text, so a path needs no escaping.
        dojos["private"]["dojos"][0]["owner"]["icon"] = c.ownerIcon;
        changeOnServer(compactJson(dojos));
        EXPECT_EQ(dojoCalls(), c.calls);
    }

    standIn("無名省");
    EXPECT_THAT(dojoCalls(), ElementsAre("UIFragment.removeDaoguan()")) << "A province that no row names has no dojo";

    // Without the row not even the removal is sent, unlike for an unknown province.
    setRows<UIInfoModel>("[]");
    EXPECT_THAT(dojoCalls(), IsEmpty()) << "Without the feature's row no dojo is drawn";
}

TEST_F(MapViewAroundTest, WithoutAPlayerNoDojoIsDrawn) {
    // Puts a dojo in for province 1 by hand, so that the lack of a player is what keeps it from
    // being drawn.
    map().daoguans()["1"] = {"d1", "", true, false};
    standIn("羽澤省");
    map().refreshDaoGuanAnnotations();
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(MapViewAroundTest, ALongPressNamesThePlaceTypesAroundUntilTheTextIsLongAndTellsTheMissionsOfEveryType) {
    signInAsAdvanced();
    // Two missions without a target, one of them with progress, one with a target, and one that
    // has no row in the table. A target's point is written longitude first.
    LBSMissionManager::getInstance()->initWithJson(json(R"({"task": [
        {"id": 5001, "count": 3}, {"id": 5002, "count": 3, "num": 1},
        {"id": 5003, "count": 2, "taskpoi": ["2301", "潮聲碼頭", [121.57, 25.05]]},
        {"id": 777, "count": 1, "taskpoi": ["9", "無名", [121, 25]]}]})"));
    // The distance Java reports for the targeted mission, in metres; the bubble shows it as 1.5
    // kilometres.
    java_.answer("getFavoriteDistance", 1500.0F);
    // 9999 has no row; 2101 comes once the text has passed 39 bytes.
    answerNext("scan/poiinfo", R"({"poiIds": [2201, 9999, 2301, 2102, 2101]})");
    // The six numbers are the pressed latitude and longitude, then the lowest and highest
    // latitude, then the lowest and highest longitude.
    view().setMarkerAroundInfo({25.04, 121.56, 25.0, 25.1, 121.5, 121.6}, "霧港市", "羽澤省");
    awaitReplies();

    const Sandbox::Request asked = sent("scan/poiinfo");
    for (const auto& [name, value] : {std::pair{"lat", "25.040000"},
                                      {"lng", "121.560000"},
                                      {"minlat", "25.000000"},
                                      {"maxlat", "25.100000"},
                                      {"minlng", "121.500000"},
                                      {"maxlng", "121.600000"},
                                      {"city", "霧港市"},
                                      {"pid", "1"}}) {
        EXPECT_EQ(asked.parameter(name), value) << name;
    }
    // The lead-in takes 10 bytes and each name 12, plus a space between names. That makes 22, 35
    // and then 48 bytes. At 35 another name is still added, and at 48 the text is past 39, so type
    // 2101 is not named. Type 9999 is skipped without a gap.
    EXPECT_THAT(told(), ElementsAre(R"(MapLongClick.setAroundInfo("附近有:石階步道 潮聲碼頭 夜市街口"))"));
    EXPECT_TRUE(LBSMissionManager::getInstance()->getMission("5001")->isScannable()) << "Its type came past the text";

    // The bubble: the scannable missions by progress, then the targeted ones with their distances.
    java_.forgetCalls();
    const Java::Ref bubble = JavaRecorder::object("MissionQiPaoView");
    std::thread{[&bubble] { view().setMissionQiPao(bubble); }}.join();
    // Mission 5002 comes before 5001 although it was listed second, because it already has
    // progress. The call that shows the bubble comes after all its lines.
    EXPECT_THAT(told(), ElementsAre(R"(MissionQiPaoView.addTextViewByHandler("夜市尋味"))",
                                    R"(MissionQiPaoView.addTextViewByHandler("濕地巡禮"))",
                                    R"(MissionQiPaoView.addTextViewByHandler("碼頭送信", "1.5公里"))",
                                    "UIFragment.addMissionQiPaoByHandler()"))
        << "A mission without its row has no line";

    refuseNext("scan/poiinfo", 7, "稍後再試");
    java_.forgetCalls();
    view().setMarkerAroundInfo({25.04, 121.56, 25.0, 25.1, 121.5, 121.6}, "", "");
    awaitReplies();
    EXPECT_EQ(sent("scan/poiinfo").parameter("pid"), "") << "No province of that name";
    // A refusal is shown as a message, and the text of the long press is left alone.
    EXPECT_THAT(told(), ElementsAre(R"(MapViewNormal.showMessage("稍後再試"))"));
}

TEST_F(MapViewAroundTest, TheServerNamesEachTypeOfTheScansPlacesWithinTheBoundsOnce) {
    signInAsAdvanced();
    // Around the player at 25.033, 121.5654: two pet places and a treasure lie inside, the others west of it.
    view().setMarkerAroundInfo({25.035, 121.567, 25.03, 25.04, 121.565, 121.57}, "", "羽澤省");
    awaitReplies();
    // Three places lie inside but only two names appear, since two of the places share a type.
    EXPECT_THAT(told(), ElementsAre(R"(MapLongClick.setAroundInfo("附近有:蘆葦濕地 夜市街口"))"));
}

TEST_F(MapViewAroundTest, TheBubbleIsEmptyWithoutMissionsAndFollowsThemFrameByFrame) {
    signInAsAdvanced();
    const Java::Ref bubble = JavaRecorder::object("MissionQiPaoView");
    pushPets({"1001"});
    java_.forgetCalls();
    view().setMissionQiPao(bubble);
    // With no missions there is not even the call that shows the bubble.
    EXPECT_THAT(told(), IsEmpty());

    LBSMissionManager::getInstance()->initWithJson(
        json(R"({"task": [{"id": 5003, "count": 2, "taskpoi": ["2301", "潮聲碼頭", [121.57, 25.05]]}]})"));
    // The view answers from a copy of the missions that is renewed as frames run, so a change has
    // to be followed by frames before it can be seen.
    runFrames();
    view().setMissionQiPao(bubble);
    // One line for the mission and one call to show the bubble.
    EXPECT_EQ(told().size(), 2U) << "The copy follows the missions";

    // A mission that the table lacks has no line, yet the bubble is still there to be shown.
    LBSMissionManager::getInstance()->initWithJson(
        json(R"({"task": [{"id": 9999, "count": 2, "taskpoi": ["2301", "無名", [121.57, 25.05]]}]})"));
    runFrames();
    java_.forgetCalls();
    view().setMissionQiPao(bubble);
    ASSERT_EQ(told().size(), 1U);
    EXPECT_THAT(told()[0], ::testing::HasSubstr("addMissionQiPaoByHandler"));
}

TEST_F(MapViewAroundTest, TheBubbleShowsTheMissionsAsSoonAsTheMapIsEnteredBeforeAnyPush) {
    signInAsAdvanced();
    LBSMissionManager::getInstance()->initWithJson(
        json(R"({"task": [{"id": 5003, "count": 2, "taskpoi": ["2301", "潮聲碼頭", [121.57, 25.05]]}]})"));
    map().enterLBS();
    // Drops what entering the map recorded. No frame is run and no places are pushed before the
    // bubble is asked for, so entering itself has to make the copy.
    java_.forgetCalls();
    std::thread{[] { view().setMissionQiPao(JavaRecorder::object("MissionQiPaoView")); }}.join();
    EXPECT_EQ(told().size(), 2U);
}

TEST_F(MapViewAroundTest, ARarePetLeftOnTheMapWarnsBeforeTheNextScan) {
    struct Case {
        int quality;
        std::string warning;
    };
    // Quality 3 gives no warning and 4 does. Qualities above the last named colour use that
    // colour, so 9 reads like 6.
    const Case cases[] = {{3, ""},
                          {4, "紫色特产精灵 燈芯仔 尚未抓捕，是否继续扫描？"},
                          {6, "紅色特产精灵 燈芯仔 尚未抓捕，是否继续扫描？"},
                          {9, "紅色特产精灵 燈芯仔 尚未抓捕，是否继续扫描？"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        // Replaces the species table in each round, so the pet's quality is the one of the current
        // case.
        setRows<RaceModel>(fmt::format(R"([{{"id": 1001, "quality": 1}},
                                           {{"id": 1002, "quality": {}, "chinesename": "燈芯仔"}}])",
                                       c.quality));
        // Species 9999 has no row. It stands before the rare one, so it has to be skipped without
        // ending the search.
        pushPets({"1001", "9999", "1002"});
        EXPECT_EQ(warningOnJavaThread(), c.warning);
    }
    // The last case left a warning behind; a push without a rare pet has to clear it.
    pushPets({"1001"});
    EXPECT_EQ(warningOnJavaThread(), "") << "The next push has no rare pet";
}

}  // namespace
}  // namespace Testing
