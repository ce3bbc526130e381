/*
 * Opens the map's panels from their script modules on the running scene, presses their buttons and
 * compares the text shown, the requests the server received and the calls that reached Java. The
 * base fixture signs in, enters the map and clears the recorded calls, so a test starts with an
 * empty record. The pet-place tests go from the panel through the lineup into the battle and share
 * one place, published to scripts as "[model]POI". The mission and favourite tests hand their
 * panels arguments instead. Recorded calls pile up, so they must be cleared again before a later
 * step is compared on its own.
 */
#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/map/MapManager.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/missions/LBSMissionModels.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/view/MapView.h"
#include "game/pets/PetBagModel.h"
#include "game/player/UserModel.h"
#include "screens/battle/FightScene.h"
#include "screens/lineup/EmbattleScene.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The key under which getReputation() keeps the player's gold.
constexpr int kGold = 3;

/// The map's sample panels as the map opens them: over the game's view, each handing the map back when it is done.
class MapSamplesTest : public GameTest {
protected:
    MapSamplesTest() {
        signInAsAdvanced();
        // The view hears "RemovePOI" from its first use on.
        MapView::getInstance();
        MapManager::getInstance()->enterLBS();
        // Comes last so that calls made while signing in and entering the map stay out of
        // mapCalls(), whose lists are compared exactly.
        java_.forgetCalls();
    }

    // Puts the loaded panel on the scene, where the tests then look its nodes up by name. If the
    // module gives no node, nothing is added and null is returned.
    static Node* open(const std::string& module, const Script::Arguments& arguments = {}) {
        Node* panel = LuaManager::getInstance()->loadNodeFromFile(module, arguments);
        if (panel) scene()->addChild(panel);
        return panel;
    }

    // A label that is not on the scene gives a fixed text, so the comparison fails with a readable
    // message and no null pointer is followed.
    static std::string textOf(std::string_view name) {
        const auto* label = scene()->find<Text>(name);
        return label ? label->text() : "no such label";
    }

    /// Whether the map was asked to take the tapped place off and to come back, in that order.
    std::vector<std::string> mapCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : java_.calls()) {
            // Only these two calls are kept. The class name goes with everything up to the first
            // dot, so "X.enterMap(1)" becomes "enterMap(1)". A call without a dot would be kept
            // whole, because npos + 1 wraps round to 0.
            if (call.find("removePOI") != std::string::npos || call.find("enterMap") != std::string::npos)
                calls.push_back(call.substr(call.find('.') + 1));
        }
        return calls;
    }
};

// Adds the lineups and one pet place to the entered map. The place has scan id "s501", appearance
// 1 and a group of one level 12 pet of species 1009.
class PetPlaceTest : public MapSamplesTest {
protected:
    PetPlaceTest() {
        // The base constructor has already signed in, so the lineups can be requested here.
        // Waiting for the replies has them in place before a test reaches the lineup screen.
        EmbattleManager::getInstance()->downloadAll({});
        awaitReplies();
        place_ = PetPOIModel::createWithJson(json(R"({
            "id": 501, "lat": 25.0342, "lng": 121.5706, "poi": 2101, "poiname": "蘆葦濕地", "aid": 1, "mpid": "1009",
            "star": 1, "scanId": "s501", "group": [{"id": "w501", "pid": "1009", "level": 12, "hp": 900, "att": 90,
            "def": 42, "speatt": 88, "spedef": 40, "speed": 45}]})"));
        // The Pet panel is opened without arguments and finds its place under this name.
        LuaManager::getInstance()->pushObject("[model]POI", place_);
    }

    static int bagCount(const std::string& raceId) {
        return static_cast<int>(currentUser()->petBag()->getPetsByRaceId(raceId).size());
    }

    // Searches the scene's direct children by type and gives null when no lineup is open, which
    // fight() and the tests check before using it.
    static EmbattleScene* lineupOnStage() {
        for (Node* child : scene()->children()) {
            if (auto* lineup = dynamic_cast<EmbattleScene*>(child)) return lineup;
        }
        return nullptr;
    }

    /// From the place's panel into the lineup, and on into the battle.
    FightScene* fight() {
        open("gui/ui/lbs/Pet");
        tap("Button_Fight");
        EmbattleScene* lineup = lineupOnStage();
        // The panel has to be gone once the lineup has taken over; only one of the two is on the
        // scene.
        EXPECT_EQ(scene()->find("LBSPet"), nullptr);
        if (!lineup) return nullptr;
        // Runs the lineup's callback directly, which starts the battle with the lineup as it
        // stands. The lookup that follows gives null if no battle was opened.
        lineup->fightCallback()(lineup);
        return scene()->find<FightScene>("FightScene");
    }

    // The fixture's own hold on the place, beside the script entry. Both have to be dropped before
    // the place can go away.
    Retained<PetPOIModel> place_;
};

TEST_F(PetPlaceTest, AWonBattleCatchesTheLeadingPetAndTheMapTakesThePlaceAway) {
    open("gui/ui/lbs/Pet");
    EXPECT_EQ(textOf("Label_Place"), "蘆葦濕地");
    EXPECT_EQ(textOf("Label_Group"), "一群 1 隻，領頭的 12 級");
    scene()->find("LBSPet")->removeFromParent();

    const int before = bagCount("1009");
    // A null panel marks a refused catch: no result panel is expected then, only the toast.
    const struct {
        FightResult result;
        const char* scanId;
        int caught;
        const char* panel;
    } outcomes[] = {{FightResult::Lost, "s501", 0, "Lose"},
                    {FightResult::Won, "s501", 1, "Win"},
                    // A place that the server never handed out, or that has gone, is refused.
                    {FightResult::Won, "s404", 0, nullptr}};
    // The bag carries over from round to round, so the expected gain adds up: 0 after the loss, 1
    // after the win and still 1 after the refusal.
    int caughtSoFar = 0;
    for (const auto& [result, scanId, caught, panel] : outcomes) {
        SCOPED_TRACE(scanId);
        java_.forgetCalls();
        FightScene* battle = fight();
        ASSERT_NE(battle, nullptr);
        FightConfigModel* config = battle->config();
        EXPECT_EQ(config->fightType(), FightType::ScanGrab);
        // The id is the place's "aid" of 1, and it goes back to the server as "aid" when the
        // result is reported.
        EXPECT_EQ(config->fightId(), "1");
        EXPECT_EQ(config->defender()->petMap().size(), 1U);
        EXPECT_EQ(json(config->params()), json(R"({"scanId": "s501"})"));
        // Replaces the scan id that the battle took from the place. The last round therefore asks
        // for "s404" while the place itself is still "s501".
        config->set_params(formatText(R"({"scanId": "%s"})", scanId));

        battle->showResult(result);
        awaitReplies();
        // The result is reported for a lost battle as well, so this holds in all three rounds.
        EXPECT_EQ(sent("scan/grab").parameter("scanId"), scanId);
        EXPECT_EQ(sent("scan/grab").parameter("aid"), "1");
        caughtSoFar += caught;
        EXPECT_EQ(bagCount("1009"), before + caughtSoFar);
        // The reply alone must not touch the map; its calls come only when the player leaves the
        // battle.
        EXPECT_THAT(mapCalls(), ElementsAre());
        if (!panel) {
            EXPECT_EQ(toast(), "精靈已經跑掉了");
            // This round has no result panel with a leave button, so the battle is taken off the
            // scene directly.
            battle->removeFromParent();
            continue;
        }

        // The result panel need not be up as soon as the reply is in, so sixty frames pass before
        // it is looked for.
        runFrames(60);
        ASSERT_NE(scene()->find(panel), nullptr);
        if (caught) {
            // Gold and fruit for any win, and the caught pet's tile.
            const RetainedVector<Node>& tiles = scene()->find("Node_Rewards")->children();
            ASSERT_EQ(tiles.size(), 3U);
            EXPECT_GT(tiles[2]->childCount(), 0);
        }
        tap("Button_Leave");
        EXPECT_EQ(scene()->find("FightScene"), nullptr);
        // Expected after a loss as after a win: a battle with an accepted result uses the place up
        // either way.
        EXPECT_THAT(mapCalls(), ElementsAre("removePOI(-1)", "enterMap(1)"));
    }
}

TEST_F(PetPlaceTest, LeavingThePanelTheLineupOrAnUnfinishedBattleLeavesThePlaceOnTheMap) {
    open("gui/ui/lbs/Pet");
    tap("Button_Close");
    EXPECT_EQ(scene()->find("LBSPet"), nullptr);
    EXPECT_THAT(mapCalls(), ElementsAre("enterMap(1)"));

    java_.forgetCalls();
    open("gui/ui/lbs/Pet");
    tap("Button_Fight");
    ASSERT_NE(lineupOnStage(), nullptr);
    lineupOnStage()->removeFromParent();
    // Exactly one call, although both the panel and the lineup have gone. Passing from the panel
    // to the lineup must not bring the map back by itself.
    EXPECT_THAT(mapCalls(), ElementsAre("enterMap(1)"));

    // A battle that goes before its result takes nothing; after the map has gone, as at a logout, nothing comes back.
    java_.forgetCalls();
    fight()->removeFromParent();
    EXPECT_THAT(mapCalls(), ElementsAre("enterMap(1)"));
    java_.forgetCalls();
    FightScene* battle = fight();
    battle->showResult(FightResult::Won);
    awaitReplies();
    // The order matters: the result is already in, so removing the battle with the map still
    // entered would produce both calls. Leaving the map first has to silence them.
    MapManager::getInstance()->exitLBS(false);
    battle->removeFromParent();
    EXPECT_THAT(mapCalls(), ElementsAre());
}

TEST_F(PetPlaceTest, APlaceThatNewPlacesReplacedWhileTheLineupWasOpenIsNotFoughtAndTheMapComesBack) {
    open("gui/ui/lbs/Pet");
    tap("Button_Fight");
    EmbattleScene* lineup = lineupOnStage();
    ASSERT_NE(lineup, nullptr);
    // As a push of new places does: nothing holds the old one any more.
    LuaManager::getInstance()->popObject("[model]POI");
    // Drops the fixture's hold after the script entry has gone, so the open lineup is left without
    // its place.
    place_.reset();
    runFrames(1);
    java_.forgetCalls();

    // The callback runs after the place has gone. It must start no battle and must still bring the
    // map back, without asking for any place to be taken off.
    lineup->fightCallback()(lineup);
    EXPECT_EQ(scene()->find("FightScene"), nullptr);
    EXPECT_THAT(mapCalls(), ElementsAre("enterMap(1)"));
}

TEST_F(MapSamplesTest, AMissionIsTakenAtItsGiverAndHandedInAtItsReceiver) {
    LBSMissionManager* missions = LBSMissionManager::getInstance();
    missions->downloadMissionList({});
    awaitReplies();
    // The third argument is the name of the tapped place, which comes back in the target label.
    open("gui/ui/lbs/mission/MissionDialog", {1, "5002", "夜市街口", "", 0.0, 0.0});
    EXPECT_EQ(textOf("Label_Title"), "夜市尋味");
    EXPECT_EQ(textOf("Label_Giver"), "夜市廚娘");
    EXPECT_THAT(textOf("Label_Target"), HasSubstr("目標：夜市街口"));
    tap("Button_Accept");
    awaitReplies();
    EXPECT_EQ(sent("task/accept").parameter("id"), "5002");
    ASSERT_NE(missions->getMission("5002"), nullptr);
    EXPECT_EQ(missions->getMission("5002")->targetCount(), 2);
    EXPECT_EQ(scene()->find("MissionDialog"), nullptr);
    // The tip's first argument tells the two events apart: 0 when a mission is taken, 1 further
    // down when it is handed in.
    EXPECT_THAT(java_.callsTo("showMissionTip")[0].text(), HasSubstr("(0, \"夜市尋味\""));
    EXPECT_THAT(mapCalls(), ElementsAre("removePOI(-1)", "enterMap(1)"));

    // A mission already taken is not offered again.
    open("gui/ui/lbs/mission/MissionDialog", {1, "5002", "夜市街口", "", 0.0, 0.0});
    EXPECT_FALSE(scene()->find("Button_Accept")->isVisible());
    tap("Button_Close");

    // Clears what taking the first mission and reopening its panel recorded. Otherwise the tip
    // count of 1 and the exact list of map calls below would include them.
    java_.forgetCalls();
    const int gold = currentUser()->getReputation(kGold);
    // The module name carries its extension here, while the other panels are opened without one;
    // the loader has to accept both.
    open("gui/ui/lbs/mission/DeliverMissionFinish.lua", {"5003", "潮聲碼頭"});
    EXPECT_EQ(textOf("Label_Giver"), "老船夫");
    tap("Button_Deliver");
    awaitReplies();
    EXPECT_EQ(sent("task/deliver").parameter("id"), "5003");
    EXPECT_EQ(missions->getMission("5003"), nullptr);
    EXPECT_EQ(currentUser()->getReputation(kGold), gold + 1500);
    EXPECT_THAT(mapCalls(), ElementsAre("removePOI(-1)", "enterMap(1)"));
    ASSERT_EQ(java_.callsTo("showMissionTip").size(), 1U);
    EXPECT_THAT(java_.callsTo("showMissionTip")[0].text(), HasSubstr("(1, \"碼頭送信\""));

    // Nothing is left there to hand in.
    open("gui/ui/lbs/mission/DeliverMissionFinish.lua", {"5003", "潮聲碼頭"});
    EXPECT_FALSE(scene()->find("Button_Deliver")->isVisible());
}

TEST_F(MapSamplesTest, AFavouriteIsKeptWithItsTagsAndTheMapHearsOfItsSnapshot) {
    std::vector<std::string> done;
    // Declared after the vector that its callback writes to, so it is destroyed first and the
    // captured reference stays valid for as long as the listener exists.
    ObserverListener listener;
    ObserverManager::addObserverString(MapView::kSaveFavoriteDone, &listener,
                                       [&done](const std::string& text) { done.push_back(text); });
    const Script::Arguments arguments{"湖邊", std::vector{25.041, 121.57}, "羽澤省", "蘆灣市", "/cache/snap.jpg"};

    open("gui/ui/lbs/Favorite_Save", arguments);
    // Coordinates are shown with four decimals, so 25.041 reads 25.0410 and 121.57 reads 121.5700.
    EXPECT_EQ(textOf("Label_Where"), "羽澤省 蘆灣市　(25.0410, 121.5700)");
    // An empty name brings a toast and leaves the panel open, since the same field is filled in
    // and saved next.
    scene()->find<TextField>("TextField_Name")->setText("");
    tap("Button_Save");
    EXPECT_EQ(toast(), "請為這個地點取個名字");
    scene()->find<TextField>("TextField_Name")->setText("湖邊小屋");
    tap("Button_Tag_2");
    // Pressing tag 4 twice switches it on and off again, so only tag 2 is sent.
    tap("Button_Tag_4");
    tap("Button_Tag_4");
    tap("Button_Save");
    awaitReplies();

    const Sandbox::Request request = sent("favorite/add");
    EXPECT_EQ(request.parameter("poiname"), "湖邊小屋");
    EXPECT_EQ(json(request.parameter("tags")), json("[2]"));
    const auto places = MapManager::getInstance()->favoritePlaces()->all<FavoritePlaceModel>();
    // The new place is appended to the one already in the list, hence index 1 below.
    ASSERT_EQ(places.size(), 2U);
    // The map is told which place to upload its snapshot for.
    EXPECT_THAT(done, ElementsAre(places[1]->id()));
    EXPECT_EQ(places[1]->poiName(), "湖邊小屋");
    EXPECT_EQ(places[1]->city(), "蘆灣市");
    // Tags travel to the server as numbers but are read back from the model as strings.
    EXPECT_THAT(places[1]->tags(), ElementsAre("2"));
    EXPECT_THAT(mapCalls(), ElementsAre("enterMap(1)"));

    // The server keeps five at most.
    changeOnServer(
        R"({"private": {"map": {"favoriteList": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}]}}})");
    // Saved without typing this time: the name passed as the first argument already fills the
    // field, so the request gets as far as the server's limit.
    open("gui/ui/lbs/Favorite_Save", arguments);
    tap("Button_Save");
    awaitReplies();
    EXPECT_EQ(toast(), "收藏已滿");
    // Still the one entry from the first save. A refused favourite must not set off a snapshot
    // upload.
    EXPECT_EQ(done.size(), 1U);
}

}  // namespace
}  // namespace Testing
