// Taps on the map's markers, the panels over the map, the travel panel's texts and the favourite save.

#include <fmt/format.h>

#include "core/containers/ObjectVector.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "core/tables/SettingModel.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapData.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/poi/EventPOIModel.h"
#include "game/map/poi/MallPOIModel.h"
#include "game/map/poi/MissionPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/view/MapView.h"
#include "game/player/rewards/RewardList.h"
#include "game/player/user/Reputation.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/wishes/WishManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using Location = MapManager::Location;

// The expected texts spell this number out, as in UIFragment.removePOI(501), so they have to
// change together with it.
constexpr int kFirstMarker = 501;

// Fixture for tests that drive the map's view and manager directly and read the outcome from three
// places: the Java calls recorded in java_, the requests kept by server_, and the script panels
// found in the scene.
class MapViewTest : public GameTest {
protected:
    MapViewTest() {
        for (const char* panel : {"gui.ui.lbs.Pet", "gui.ui.lbs.mission.MissionDialog",
                                  "gui.ui.lbs.mission.DeliverMissionFinish", "gui.ui.lbs.Favorite_Save"}) {
            standInFor(panel);
        }
    }

    static MapManager& map() { return *MapManager::getInstance(); }
    static MapView& view() { return *MapView::getInstance(); }

    /// Pushes the places, as a scan reply would, so that their markers start at 501.
    static void push(std::initializer_list<BasicPOIModel*> places) {
        // Numbering begins again at 501 with each push, because the new list replaces the old one.
        // That is why a loop can push one place per row and keep tapping kFirstMarker.
        ObjectVector* list = ObjectVector::create();
        for (BasicPOIModel* place : places) list->push(place);
        map().updatePOI(list);
    }

    /// A tap on the marker, and the frames in which its loading run opens the panel and its requests are answered.
    void tap(int marker = kFirstMarker) {
        view().didSelectAnnotationView(marker);
        // The order of the waits matters. The tap only starts a loading run, which needs frames
        // before its request goes out; the second wait serves panels that open from a reply, such
        // as the sweep's.
        runFor(0.3);
        awaitReplies();
        runFor(0.3);
    }

    // Counts what was recorded since the test began or since the last forgetCalls, so a check for
    // an exact number has to forget the earlier calls first.
    std::size_t callsTo(std::string_view method) const { return java_.callsTo(method).size(); }

    static Object* registered(const std::string& key) { return LuaManager::getInstance()->getObject(key); }

    static int gold() { return currentUser()->getReputation(Reputation::kGold); }

    static Location placeIn(const std::string& province, double latitude, double longitude) {
        Location place;
        place.provinceName = province;
        // The city's name is derived from the province, so 疊嶺省 gives 疊嶺省城. The two therefore
        // differ, and a test can tell which of them a panel was handed.
        place.cityName = province + "城";
        place.latitude = latitude;
        place.longitude = longitude;
        return place;
    }

    /// The map measures every distance as this many metres.
    void measure(double metres) { java_.answer("getFavoriteDistance", static_cast<float>(metres)); }
};

TEST_F(MapViewTest, ATapOpensThePanelOfItsKindOfPlaceOverTheMapWithItsValues) {
    // The delivery row below carries no taskpoi of its own. The name 潮聲碼頭 that its panel is handed
    // can come only from this mission, matched by the id 5003.
    LBSMissionManager::getInstance()->initWithJson(
        json(R"({"task": [{"id": 5003, "taskpoi": ["2301", "潮聲碼頭", [121.5641, 25.0345]]}]})"));
    struct Case {
        const char* story;
        // Holds a reference, because the places are all created before the loop starts and each
        // waits for its turn outside any pushed list.
        Retained<BasicPOIModel> place;
        const char* panel;
        const char* arguments;
        /// Where the panel finds its place; none for those that are handed values.
        const char* key;
    };
    // The expected arguments show how names travel to the scripts: single quotes are dropped, so
    // 渡口 'a' arrives as 渡口 a and 石階' as 石階, while double quotes stay. The work place is known to
    // its panel by its id 44, not by its wid 1.
    const Case cases[] = {
        {"a pet that is fought", PetPOIModel::createWithString(R"({"lat": 1, "lng": 2, "mpid": "1001", "star": 1})"),
         "gui.ui.lbs.Pet", "", "[model]POI"},
        {"an event", EventPOIModel::createWithString(R"({"lat": 1, "lng": 2, "poiname": "市集"})"), "gui.ui.lbs.Event",
         "", "[model]EventPOI"},
        {"a mystery mall", MallPOIModel::createWithString(R"({"lat": 3, "lng": 4})"), "gui.ui.mall.MysteryMall", "",
         "[model]MallPOI"},
        {"a mission offered, its names as values",
         MissionPOIModel::createWithString(R"({"id": 5001, "type": 2, "lat": 5, "lng": 6, "poiname": "渡口 'a'",
                                               "taskpoi": ["2301", "潮聲 \"碼頭\"", [121.5, 25.25]]})"),
         "gui.ui.lbs.mission.MissionDialog", "1, 5001, 渡口 a, 潮聲 \"碼頭\", 121.5, 25.25", nullptr},
        {"a mission's delivery", MissionPOIModel::createWithString(R"({"id": 5003, "type": 1, "lat": 5, "lng": 6})"),
         "gui.ui.lbs.mission.DeliverMissionFinish", "5003, 潮聲碼頭", nullptr},
        {"a training place", PetTrainPOIModel::createWithString(R"({"id": 1, "lat": 7, "lng": 8, "poiname": "石階'"})"),
         "gui.ui.lbs.pettrain.TrainBasePanel", "1, 石階", nullptr},
        {"a work place", WorkPOIModel::createWithString(R"({"id": 44, "wid": 1, "lat": 9, "lng": 10})"),
         "gui.ui.lbs.work.WorkPlace", "44", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        push({c.place});
        // Forgotten after the push, so that the counts below belong to the tap alone.
        java_.forgetCalls();
        tap();
        // A panel opened without arguments gives an empty text, while one that never opened gives
        // no value at all. The rows that expect an empty text therefore still prove that their
        // panel opened.
        EXPECT_EQ(argumentsOfPanel(c.panel), c.arguments);
        if (c.key) {
            // Compares the object itself, so a copy with equal values would not pass.
            EXPECT_EQ(registered(c.key), c.place);
        }
        EXPECT_EQ(callsTo("exitMapForMark"), 1U) << "The engine's view comes over the map first";
        EXPECT_EQ(view().selectedPoiIndex(), kFirstMarker);
        // Taken down before the next row, so that each panel opens without the previous one in the
        // scene.
        scene()->find(c.panel)->removeFromParent();
    }

    // A market opens its panel, or asks first.
    push({MarketPOIModel::createWithString(R"({"type": 0, "data": {"id": 5, "lat": 25, "lng": 113}})")});
    tap();
    EXPECT_NE(scene()->find("LBSMarket"), nullptr);
    push({MarketPOIModel::createWithString(R"({"type": 1, "data": {"id": 5, "lat": 25, "lng": 113}})")});
    tap();
    EXPECT_EQ(callsTo("showAskMarketDialogByHandler"), 1U);

    // A nest keeps no annotation, so its marker's tap finds nothing; nor does an index that no push gave.
    push({NestPOIModel::createWithString(R"({"nid": 1, "lat": 1, "lng": 2})")});
    java_.forgetCalls();
    // The first marker belongs to the nest just pushed and 777 to nothing, and neither may make
    // the map step aside.
    for (const int marker : {kFirstMarker, 777}) tap(marker);
    EXPECT_EQ(callsTo("exitMapForMark"), 0U);
    // The 501 was selected by the earlier taps. If an unknown marker were selected too, 777 would
    // stand here.
    EXPECT_EQ(view().selectedPoiIndex(), kFirstMarker) << "Only a tap on a marker of a place selects it";
}

TEST_F(MapViewTest, TheTappedPlaceOutlivesThePushThatReplacesItUntilItsPanelIsOpen) {
    // Both places get the marker 501 and share their mpid, so the name is what tells the old place
    // from the new one.
    push({PetPOIModel::createWithString(R"({"lat": 1, "lng": 2, "mpid": "1001", "poiname": "舊"})")});
    // No frame runs between this tap and the next push, so the loading run is still waiting when
    // the list that held the old place is replaced. The run has to keep the tapped place itself
    // and not look the marker up again.
    view().didSelectAnnotationView(kFirstMarker);
    push({PetPOIModel::createWithString(R"({"lat": 3, "lng": 4, "mpid": "1001", "poiname": "新"})")});
    runFor(0.3);
    auto* shown = dynamic_cast<PetPOIModel*>(registered("[model]POI"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->poiName(), "舊");
    EXPECT_TRUE(argumentsOfPanel("gui.ui.lbs.Pet"));
}

TEST_F(MapViewTest, AManyStarredPetIsSweptWhenTheSettingsConditionsHoldAndOtherwiseOffersTheQuickBuy) {
    signInAsAdvanced(R"({"user": {"gold": 1000}})");
    // Builds a new place at each call, so the check of its kind below and the pushed place use
    // separate objects.
    const auto sweepable = [] {
        return PetPOIModel::createWithString(
            R"({"lat": 1, "lng": 2, "mpid": "1009", "star": 4, "aid": 3, "scanId": "s503"})");
    };
    // Ends the test here if the place is of another kind, since every step below depends on its
    // being swept.
    ASSERT_EQ(sweepable()->sweepType(), PetPOIModel::SweepType::ManyStarsCommon);

    // The player holds 1000 gold. With 5000 as the row's last number the tap ends at the quick buy
    // and sends nothing to the server; with 500, further down, the same marker is swept.
    setSetting(10012, "[[2, 1, 3, 5000]]");
    push({sweepable()});
    tap();
    EXPECT_EQ(argumentsOfPanel("gui.ui.buy.QuickBuy"), "2");
    EXPECT_TRUE(server_.requests("scan/sweep").empty());
    EXPECT_FALSE(argumentsOfPanel("gui.ui.lbs.Pet")) << "A swept place opens no battle";

    setSetting(10012, "[[2, 1, 3, 500]]");
    // No new push is needed, because the quick buy left the marker and its place as they were.
    tap();
    EXPECT_EQ(sent("scan/sweep").parameter("aid"), "3");
    EXPECT_EQ(sent("scan/sweep").parameter("scanId"), "s503");
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.Sweep"), "true");
    EXPECT_NE(dynamic_cast<RewardList*>(registered("[model]LBSSweepReward")), nullptr);
    // The balance was 1000, so the sweep leaves the player 300 richer. The cases below use 1300 as
    // their baseline.
    EXPECT_EQ(gold(), 1300) << "The sample sweep's gold";
    EXPECT_EQ(callsTo("removePOI"), 0U) << "A sweep leaves the marker";
    // Removed so that the cases below, which expect no sweep panel, do not start with this one.
    scene()->find("gui.ui.lbs.Sweep")->removeFromParent();

    struct Case {
        const char* story;
        std::function<void()> reply;
    };
    // Both failures end without a panel, a message on the map or a change of gold.
    const Case silent[] = {
        {"the server refuses", [this] { refuseNext("scan/sweep", 9, "這裡不能掃蕩"); }},
        {"the reply holds no reward", [this] { answerNext("scan/sweep", R"({"reward": "none"})"); }},
    };
    for (const Case& c : silent) {
        SCOPED_TRACE(c.story);
        // Prepared before the tap, because the tap sends the request that this reply answers.
        c.reply();
        tap();
        EXPECT_FALSE(argumentsOfPanel("gui.ui.lbs.Sweep"));
        EXPECT_EQ(callsTo("showMessage"), 0U);
        EXPECT_EQ(gold(), 1300);
    }

    // With the table emptied there is no row 10012, and the sweep goes ahead at once instead of
    // being held back.
    setRows<SettingModel>("[]");
    tap();
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.Sweep"), "true") << "Without the setting nothing is asked first";
}

// Follows one soul from the tap through the server's reply to the boss, the panel and the marker,
// then repeats the tap, and last tries a soul that the server refuses.
TEST_F(MapViewTest, ASoulJoinsTheBossAndLeavesTheMapAndARefusalIsToldOnTheMap) {
    signInAsAdvanced();
    push({BossPOIModel::createWithString(R"({"id": 11, "lat": 11, "lng": 12})")});
    tap();
    EXPECT_EQ(sent("boss/addSoul").parameter("soul"), "11");
    const BossModel* boss = BossManager::getInstance()->getBossById("b1");
    ASSERT_NE(boss, nullptr);
    // The same count is handed to the panel as its second argument, after the soul's id.
    EXPECT_EQ(boss->getSoul("11"), 2);
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.boss.SoulInfo"), "11, 2");
    // An assertion that ends the test, because the next line reads element 0 of the same list.
    ASSERT_EQ(callsTo("removePOI"), 1U);
    EXPECT_EQ(java_.callsTo("removePOI")[0].text(), "UIFragment.removePOI(501)");

    // The marker's number is unchanged, but its place was dropped when the soul was taken. The
    // requests add up over the whole test, so a count of 1 means that this tap sent none.
    tap();
    EXPECT_EQ(server_.requests("boss/addSoul").size(), 1U) << "The taken soul's marker does nothing";
    EXPECT_TRUE(hasLogged("didSelectAnnotationView basic_poi is nullptr"));

    // A new push gives the marker 501 a place again. The sample server refuses the soul 31, so the
    // marker has to stay.
    push({BossPOIModel::createWithString(R"({"id": 31, "lat": 11, "lng": 12})")});
    java_.forgetCalls();
    tap();
    ASSERT_EQ(callsTo("showMessage"), 1U);
    EXPECT_EQ(java_.callsTo("showMessage")[0].text(), R"(MapViewNormal.showMessage("這個魂不屬於你的BOSS"))");
    EXPECT_EQ(callsTo("removePOI"), 0U);
}

TEST_F(MapViewTest, ATreasureIsAskedForOnceAndItsRewardsShownOrWhatWentWrongTold) {
    signInAsAdvanced(R"({"user": {"gold": 100}})");
    // Kept by the test because the object is looked at again after the tap, when the map may no
    // longer hold it.
    const Retained<TreasurePOIModel> found =
        TreasurePOIModel::createWithString(R"({"id": "t801", "lat": 25.1, "lng": 121})");
    push({found});
    tap();
    EXPECT_EQ(sent("union/findTreasure").parameter("id"), "t801");
    // The tap writes to the very object that was pushed: its latitude was 25.1 before.
    EXPECT_EQ(found->latitude(), 0);
    EXPECT_TRUE(argumentsOfPanel("gui.ui.guild.TreasureReward"));
    EXPECT_NE(dynamic_cast<RewardList*>(registered("[model]LBSTreasureReward")), nullptr);
    // Starting from 100, the sample treasure brings 800 gold.
    EXPECT_EQ(gold(), 900);
    EXPECT_EQ(callsTo("removePOI"), 1U);

    struct Case {
        const char* story;
        const char* id;
        std::function<void()> reply;
        // A null here means that the row checks no message on the map. The field after it must
        // never be null, because the loop reads its first character; an empty text means no toast
        // to check.
        const char* mapToast;
        const char* gameToast;
    };
    // The first row relies on the dig above, after which the sample server treats t801 as taken.
    // The last row asks for t801 as well, but its prepared reply takes the place of the server's
    // own answer.
    const Case cases[] = {
        {"dug up already", "t801", [] {}, "寶藏已經被挖走了", ""},
        {"no treasure of that id", "t999", [] {}, "寶藏不存在", ""},
        {"no rewards in the reply", "t801", [this] { answerNext("union/findTreasure", "{}"); }, nullptr, "数据出错"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // The doubled braces are how fmt writes a literal brace, so only the inner pair takes the
        // id. The latitude of -3 is a valid one south of the equator, and the first tap on it must
        // still send its request.
        auto* treasure =
            TreasurePOIModel::createWithString(fmt::format(R"({{"id": "{}", "lat": -3, "lng": 1}})", c.id));
        push({treasure});
        java_.forgetCalls();
        c.reply();
        tap();
        if (c.mapToast) {
            ASSERT_EQ(callsTo("showMessage"), 1U);
            EXPECT_EQ(java_.callsTo("showMessage")[0].text(),
                      fmt::format(R"(MapViewNormal.showMessage("{}"))", c.mapToast));
        }
        if (*c.gameToast) {
            EXPECT_EQ(toast(), c.gameToast);
        }
        EXPECT_EQ(callsTo("removePOI"), 0U);
        EXPECT_EQ(gold(), 900);

        // Read just before the second tap, because the requests of all rows add up and no fixed
        // number would fit each of them.
        const std::size_t asked = server_.requests("union/findTreasure").size();
        tap();
        EXPECT_EQ(server_.requests("union/findTreasure").size(), asked) << "The second tap sends nothing";
    }
}

TEST_F(MapViewTest, ATapThatOpensNoPanelGivesTheMapBackUnlessThePlayerHasLeftIt) {
    signInAsAdvanced();
    // Without the settings the sweep in the last row goes straight to the server and meets the
    // refusal prepared for it, with no quick buy coming first.
    setRows<SettingModel>("[]");
    // The map is given back only to a player who is on it, so the rows need this call first; the
    // end of the test shows the other side.
    map().enterLBS();
    struct Case {
        const char* story;
        Retained<BasicPOIModel> place;
        std::function<void()> reply;
        bool opensAPanel;
    };
    const Case cases[] = {
        {"an event, whose panel opens", EventPOIModel::createWithString(R"({"lat": 1, "lng": 2})"), [] {}, true},
        {"a market that neither opens nor asks",
         MarketPOIModel::createWithString(R"({"type": 2, "data": {"id": 5, "lat": 25, "lng": 113}})"), [] {}, false},
        {"a soul that is not the player's", BossPOIModel::createWithString(R"({"id": 31, "lat": 11, "lng": 12})"),
         [] {}, false},
        {"a treasure that is not there", TreasurePOIModel::createWithString(R"({"id": "t999", "lat": -3, "lng": 1})"),
         [] {}, false},
        {"a refused sweep",
         PetPOIModel::createWithString(R"({"lat": 1, "lng": 2, "mpid": "1009", "star": 4, "aid": 3, "scanId": "s5"})"),
         [this] { refuseNext("scan/sweep", 9, "這裡不能掃蕩"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        push({c.place});
        c.reply();
        java_.forgetCalls();
        tap();
        // The map steps aside in every row, even where nothing opens afterwards. That is why a tap
        // without a panel has to bring it back.
        EXPECT_EQ(callsTo("exitMapForMark"), 1U);
        EXPECT_EQ(callsTo("enterMap"), c.opensAPanel ? 0U : 1U);
    }

    // The same refused soul as in the loop, but now off the map: calling enterMap here would pull
    // the player back to a map already left.
    map().exitLBS(true);
    push({BossPOIModel::createWithString(R"({"id": 31, "lat": 11, "lng": 12})")});
    java_.forgetCalls();
    tap();
    EXPECT_EQ(callsTo("enterMap"), 0U) << "The refusal comes after the player has gone home";
}

TEST_F(MapViewTest, ThePanelsOfTheButtonsOpenOverTheMapEachInARunOfItsOwn) {
    signInAsAdvanced();
    struct Case {
        // A pointer to a member function, so that the loop can press each button twice through the
        // same code.
        void (MapView::*open)();
        const char* panel;
    };
    const Case cases[] = {
        {&MapView::showWork, "gui.ui.lbs.work.WorkPetList"},
        {&MapView::showNest, "gui.ui.lbs.NestAll"},
        {&MapView::plane, "gui.ui.lbs.PlaneTransfer"},
        {&MapView::showMissionList, "gui.ui.lbs.mission.MissionList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        java_.forgetCalls();
        (view().*c.open)();
        (view().*c.open)();
        // One wait covers both presses, since each has started a run of its own.
        runFor(0.3);
        EXPECT_EQ(callsTo("exitMapForMark"), 2U) << "Two presses, two runs";
        EXPECT_EQ(argumentsOfPanel(c.panel), "");
    }
    view().showMarket();
    runFor(0.3);
    EXPECT_NE(scene()->find("LBSMarket"), nullptr);

    // A panel whose script fails gives the map back, and so does a purchase of energy.
    map().enterLBS();
    for (const char* panel : {"gui.ui.lbs.NestAll", "gui.ui.buy.QuickBuy"}) {
        SCOPED_TRACE(panel);
        // Lua's require looks in package.loaded first and then in package.preload. The loaded
        // entry has to be cleared, or a panel that was already loaded would open and the failing
        // loader would never run.
        lua<bool>(formatText(R"(package.loaded["%s"] = nil
                                package.preload["%s"] = function() error("broken") end
                                return true)",
                             panel, panel));
    }
    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // have different types and the braced list could not be formed.
    for (void (*open)() : {+[] { view().showNest(); }, +[] { MapData::getInstance()->buyEnergy(); }}) {
        java_.forgetCalls();
        open();
        runFor(0.3);
        EXPECT_EQ(callsTo("exitMapForMark"), 1U);
        // The failure comes after the map has stepped aside, so the run itself must bring it back,
        // which takes the enterLBS call made above.
        EXPECT_EQ(callsTo("enterMap"), 1U);
        EXPECT_THAT(takeScriptErrors(), ::testing::HasSubstr("broken"));
    }

    view().showUserInfo("9001'");
    // The single quote survives here, unlike in the names handed to the mission panel. No frames
    // are run before the check either: this panel and the next are open as soon as the call
    // returns.
    EXPECT_EQ(argumentsOfPanel("gui.ui.friend.OtherUserInfo"), "9001', true, true");
    view().showDaoguan("d1");
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.DaoGuan"), "d1");
    java_.forgetCalls();
    view().showDaoguan("");
    ASSERT_EQ(callsTo("showMessage"), 1U);
    EXPECT_EQ(java_.callsTo("showMessage")[0].text(), R"(MapViewNormal.showMessage("道馆信息有误, 请刷新游戏"))");
    EXPECT_EQ(callsTo("exitMapForMark"), 0U);
}

TEST_F(MapViewTest, TheBossButtonShowsTheBossThatHasPetsAndOtherwiseTheSummons) {
    // Nobody has signed in yet, so there is no boss with pets and the button falls back to the
    // summons.
    view().showBoss();
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.boss.SummonBoss"), "");
    signInAsAdvanced();
    // Hands the manager the bosses that the sample server keeps for the player, after which the
    // same button shows a boss.
    BossManager::getInstance()->initWithJson(playerOnServer()["private"]["boss"]);
    view().showBoss();
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.boss.BossInfo"), "");
}

TEST_F(MapViewTest, ANewMarketOpensAndTakesTheMarkerButARefusalKeepsBoth) {
    signInAsAdvanced();
    push({MarketPOIModel::createWithString(R"({"type": 1, "data": {"id": 5, "lat": 25, "lng": 113}})")});
    // This tap selects the marker 501. The renewal below is given no marker, so the selection is
    // what tells it which one to remove.
    tap();

    // The refusal applies to the next request only, so the second showNewMarket below gets the
    // server's ordinary answer.
    refuseNext("scan/setmarket", 9, "商人還沒來");
    java_.forgetCalls();
    view().showNewMarket();
    awaitReplies();
    EXPECT_EQ(scene()->find("LBSMarket"), nullptr);
    EXPECT_EQ(callsTo("removePOI"), 0U);
    // Reading with at makes an empty list throw, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(java_.callsTo("showMessage").at(0).text(), R"(MapViewNormal.showMessage("商人還沒來"))");

    view().showNewMarket();
    awaitReplies();
    runFrames();
    const Node* panel = scene()->find("LBSMarket");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->localZOrder(), 1000);
    EXPECT_EQ(java_.callsTo("removePOI").at(0).text(), "UIFragment.removePOI(501)");
    // The panel's growth takes time, so its scale is checked only after half a second has passed.
    runFor(0.5);
    EXPECT_FLOAT_EQ(panel->scaleX(), 1) << "Grown from nothing";
}

TEST_F(MapViewTest, TheTravelPanelsTextsPriceTheStayFromTheDevice) {
    signInAsAdvanced(R"({"stage": [1]})");
    downloadBelongings();
    // The prices go by bands of distance in kilometres. At 3000 m the stay costs 3 × 5 = 15. At
    // 500000 m the first 10 km cost 10 × 5 = 50 and the next 90 cost 90 × 3 = 270, together 320;
    // what lies beyond 100 km adds nothing.
    setSetting(10049, "[[10, 5], [100, 3]]");
    map().set_physicalPos(placeIn("疊嶺省", 25, 121));

    struct Case {
        const char* story;
        const char* to;
        double metres;
        // The price in gold, or -1 where the trip takes a ticket instead.
        int cost;
        const char* text;
    };
    // A short trip is paid in gold even into another province, and a long one is too if it stays
    // within the player's own. Only a long trip into another province takes a ticket.
    const Case cases[] = {
        {"near, for gold", "羽澤省", 3000, 15, "漫游消耗: 15金币"},
        {"far within the province, for gold", "疊嶺省", 500000, 320, "漫游消耗: 320金币"},
        {"far, into a province passed", "羽澤省", 500000, -1, "漫游消耗: 1张机票(拥有2张)"},
        {"far, and refused", "無名省", 500000, -1, "漫游消耗: 1张机票(拥有2张)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // Set to 7, a price that no row yields, so that a kept value can be told from a newly
        // written one.
        map().set_lastCost(7);
        map().set_virtualPos(placeIn(c.to, 24, 120));
        // The distance comes from this prepared answer, so the coordinates given to placeIn have
        // no influence on the price.
        measure(c.metres);
        EXPECT_EQ(view().getTransferCost(map().physicalPos(), map().virtualPos()), c.cost);
        EXPECT_EQ(view().getBrowseCostString(), c.text);
        EXPECT_EQ(map().lastCost(), c.cost == -1 ? 7 : c.cost) << "Only a price in gold is kept";
    }
    EXPECT_TRUE(hasLogged("MapView getTransferCost from:疊嶺省, to:無名省"));
}

TEST_F(MapViewTest, BuyingAStayTellsTheTravelPanelHowItWent) {
    signInAsAdvanced(R"({"user": {"gold": 500}})");
    view().buyTime(placeIn("疊嶺省", 24, 120), 100);
    awaitReplies();
    EXPECT_EQ(java_.callsTo("confirmBrowse").size(), 1U);
    // The price passed to buyTime, 100, is taken from the 500 held.
    EXPECT_EQ(gold(), 400);

    refuseNext("scan/travel", 9, "太遠了");
    view().buyTime(placeIn("疊嶺省", 24, 120), 100);
    awaitReplies();
    ASSERT_EQ(java_.callsTo("setResponse").size(), 1U);
    EXPECT_EQ(java_.callsTo("setResponse")[0].text(), "MapViewFlying.setResponse(true)");
    // The calls were not forgotten in between, so this 1 is still the first purchase; the refused
    // one confirms nothing.
    EXPECT_EQ(java_.callsTo("confirmBrowse").size(), 1U);
}

TEST_F(MapViewTest, TheSavePanelIsHandedThePlaceAsValuesAndOnlyTheNewestAnswersItsSaving) {
    Location here = placeIn("羽澤省", 25, 121);
    here.cityName = "蘆灣市";
    map().set_physicalPos(here);
    // The name carries quotes and a backslash on purpose: it is passed as a value, not pasted into
    // script text, and arrives unchanged.
    view().showSaveFavoritePanel(25.5, 121.25, "湖邊 'quoted' \\");
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.Favorite_Save"),
              "湖邊 'quoted' \\, [25.5, 121.25], 羽澤省, 蘆灣市, " + MapManager::favoriteSnapshotFile());
    EXPECT_TRUE(hasLogged("MapView showSaveFavortitePanel snap : " + MapManager::favoriteSnapshotFile()));
    // The first panel goes without any word of its saving, so the second one has to take over the
    // handler for kSaveFavoriteDone.
    scene()->find("gui.ui.lbs.Favorite_Save")->removeFromParent();

    // During a stay the panel names where the player stands in it.
    Location stay = placeIn("疊嶺省", 24, 120);
    // For such a city the province's name stands in for the city's: the panel is handed 疊嶺省 twice,
    // although the place's own city name is 疊嶺省城.
    stay.directGovernedCity = true;
    map().set_virtualPos(stay);
    // The stay must still be running for the panel to use the virtual position. Its end lies 60 s
    // after the start time, and no time is let pass before the panel opens.
    map().setVirtualTimeDue(static_cast<int>(kStartTime) + 60);
    view().showSaveFavoritePanel(24, 120, "山口");
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.Favorite_Save"),
              "山口, [24, 120], 疊嶺省, 疊嶺省, " + MapManager::favoriteSnapshotFile());

    for (const char* saved : {R"({"id": "f2"})", R"({"id": "f3"})"}) {
        // Cleared for each message, so that the search below finds only the toast of the present
        // one.
        clearLog();
        java_.forgetCalls();
        ObserverManager::postMessage(MapView::kSaveFavoriteDone, std::string{saved});
        EXPECT_EQ(toast(), "收藏成功");
        const std::string logged = log();
        const auto first = logged.find("收藏成功");
        ASSERT_NE(first, std::string::npos);
        // With a handler left over from the first panel, the toast would be logged twice for a
        // single message.
        EXPECT_EQ(logged.find("收藏成功", first + 1), std::string::npos) << "One handler for the two panels";
        ASSERT_EQ(java_.callsTo("asyncUploadFavorite").size(), 1U);
        EXPECT_EQ(java_.callsTo("asyncUploadFavorite")[0].text(),
                  fmt::format("MapViewNormal.asyncUploadFavorite(\"{}\")", std::string{saved}));
    }
}

TEST_F(MapViewTest, TheViewsNotificationsRedrawTheJavaPanelOnlyWhileOnTheMapWhereTheyAskIt) {
    signInAsAdvanced();
    // A finished mission and a granted wish are what turn the red points and the wish text on in
    // the table below.
    LBSMissionManager::getInstance()->initWithJson(json(R"({"task": [{"id": 5002}]})"));
    LBSMissionManager::getInstance()->finishMission("5002");
    WishManager::getInstance()->readOwnWish(json(R"({"wish": {"id": 1, "finish": 1}})"));
    push({PetPOIModel::createWithString(R"({"lat": 1, "lng": 2, "mpid": "1001"})")});
    // Selects the marker that RemovePOI takes away; the message itself carries no number.
    view().didSelectAnnotationView(kFirstMarker);
    // What the panels are told, leaving out the ways to them.
    const auto told = [this] {
        std::vector<std::string> calls;
        for (const std::string& call : java_.calls()) {
            // Drops the calls to the activity and the getters that only fetch a panel, so the rows
            // list nothing but what the panel is told.
            if (!call.starts_with("TavinActivity.") && call.find(".get") == std::string::npos) calls.push_back(call);
        }
        return calls;
    };
    struct Case {
        const char* name;
        // Without a text the message is posted through the overload that takes the name alone.
        std::optional<std::string> text;
        bool onlyOnTheMap;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"MissionAccept",
         "5002",
         true,
         {R"(MapViewNormal.showMissionTip(0, "夜市尋味", "icon/lbsmission/npc_cook.png"))"}},
        {"RefreshMissionButton", std::nullopt, true, {"MapViewNormal.setRedPointByHandler(true)"}},
        {"MissionFinished", "5002", true, {"MapViewNormal.setRedPointByHandler(true)"}},
        {"New_Notification", "霧起了", true, {R"(MapViewNormal.setBroadcastTextByHandler("霧起了"))"}},
        {"updateLBSNearFriendRedPoint", std::nullopt, true, {"MapViewNormal.setFriendRedPointByHandler(true)"}},
        {"UpdateWishButtonState",
         std::nullopt,
         false,
         {R"(MapViewNormal.setWishTextByHandler("已完成"))", "MapViewNormal.setFriendRedPointByHandler(true)"}},
        {"MapView_ShowUsers", std::nullopt, false, {"UIFragment.showUsersByHandler()"}},
        {"RemovePOI", std::nullopt, false, {"UIFragment.removePOI(501)"}},
    };
    // The pass off the map has to come first, since enterLBS is not undone within this test.
    for (const bool onTheMap : {false, true}) {
        if (onTheMap) map().enterLBS();
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} {}", c.name, onTheMap ? "on the map" : "off it"));
            // Comes after enterLBS, so that the calls made on entering the map are not counted for
            // the first row.
            java_.forgetCalls();
            if (c.text) {
                ObserverManager::postMessage(c.name, *c.text);
            } else {
                ObserverManager::postMessage(c.name);
            }
            // Off the map, a message marked onlyOnTheMap must reach no panel at all, while the
            // others make the same calls in both passes.
            EXPECT_EQ(told(), onTheMap || !c.onlyOnTheMap ? c.calls : std::vector<std::string>{});
        }
    }

    // Without a wish of the player's own, and with one not yet granted.
    WishManager::getInstance()->deleteWish();
    java_.forgetCalls();
    ObserverManager::postMessage("UpdateWishButtonState");
    EXPECT_THAT(told(), ::testing::ElementsAre(R"(MapViewNormal.setWishTextByHandler("空缺中"))",
                                               "MapViewNormal.setFriendRedPointByHandler(false)"));
    // The red point follows the granting, not the wish: finish 1 gave true above, while finish 0
    // gives false, just as having no wish does.
    WishManager::getInstance()->readOwnWish(json(R"({"wish": {"id": 1, "finish": 0}})"));
    java_.forgetCalls();
    ObserverManager::postMessage("UpdateWishButtonState");
    EXPECT_THAT(told(), ::testing::ElementsAre(R"(MapViewNormal.setWishTextByHandler(""))",
                                               "MapViewNormal.setFriendRedPointByHandler(false)"));
}

}  // namespace
}  // namespace Testing
