/*
 * Sends feature numbers through JumpFunction and checks which screen, script panel or Java call
 * answers. Each test first plays to the home screen, except the one on malformed entries, and the
 * refusal test also jumps once before that. Where a jump shows the loading spinner, the test looks
 * for it at once and lets the app settle before it examines the screen. The loops run many
 * features in one app, so each round has to undo what it opened or changed.
 */
#include "app/AppTest.h"
#include "core/tables/UIInfoModel.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "game/map/MapManager.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/JumpFunction.h"
#include "screens/equipment/EquipmentDiBanPanel.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/EquipmentScene.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/skills/SkillFrameworkPanel.h"
#include "screens/skills/SkillScene.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

class FeatureJumpTest : public AppTest {
protected:
    // Builds an entry of three elements, so 101 becomes "[2, 4, 101]", and answers whether the
    // jump was carried out. Only the last element varies in these tests.
    static bool jump(int feature) {
        return JumpFunction::createWithString(formatText("[2, 4, %d]", feature))->execute();
    }
};

TEST_F(FeatureJumpTest, EachFeatureOpensItsScript) {
    // The arguments are compared as text, and an empty text stands for a panel opened without any.
    // A row that leaves out the last field expects no spinner.
    const struct {
        int feature;
        const char* module;
        const char* arguments;
        bool hasSpinner = false;
    } jumps[] = {
        {113, "mall.MissionMall", ""},
        {201, "map.Full", "", true},
        {202, "map.Full", "", true},
        {301, "reward.Reward", "1", true},
        {302, "reward.Reward", "2", true},
        {401, "choujiang.ChouJiang", ""},
        {801, "decomposition.Decomposition", "", true},
        {802, "mall.DecompositionMall", ""},
        {1002, "activity.ActivityList", ""},
        {1003, "activity.ActivityList", "2"},
        {1004, "activity.ActivityList", "1"},
        {1005, "activity.ActivityList", "3"},
        {1006, "mall.TrialMall", ""},
        {1101, "arena.Arena", ""},
        {1102, "mall.ArenaMall", ""},
        {1201, "buy.QuickBuy", "2"},
        {1202, "buy.QuickBuy", "1"},
        {1301, "friend.Full", ""},
        {1302, "friend.Full", ""},
    };
    playToHome();
    for (const auto& [feature, module, arguments, hasSpinner] : jumps) {
        SCOPED_TRACE(feature);
        EXPECT_TRUE(jump(feature));
        // Has to be read before settle(), which plays on until the spinner is gone or the error
        // dialog is shown.
        EXPECT_EQ(isShown("LoadingView"), hasSpinner);
        settle();
        EXPECT_EQ(argumentsOfPanel(std::string{"gui.ui."} + module), arguments);
        if (feature == 201) {
            // The panel is handed to the Lua chunk as its argument, and its entrance must be the
            // very node of the home screen. Feature 202 opens the same script, but only 201 is
            // checked for this.
            EXPECT_EQ(lua<Node*>("return (...).entrance", {scene()->find("gui.ui.map.Full")}), AppController::home());
        }
        app().clearTavin();
    }
}

TEST_F(FeatureJumpTest, TheWorldFeaturesLeaveHomeForTheJavaMapUntilTheMapSendsThePlayerBack) {
    playToHome();
    MapManager& map = *MapManager::getInstance();
    for (const int feature : {101, 103, 104}) {
        SCOPED_TRACE(feature);
        // Calls pile up over the rounds, so they are dropped here. The counts of one enterMap and
        // one exitMapForHome then belong to this feature alone.
        java_.forgetCalls();
        ASSERT_TRUE(jump(feature));
        EXPECT_TRUE(map.isOnMap());
        EXPECT_FALSE(map.canEnterLBS());
        EXPECT_EQ(AppController::home(), nullptr);
        EXPECT_FALSE(app().isTavinVisible());
        ASSERT_EQ(java_.callsTo("enterMap").size(), 1U);
        EXPECT_THAT(java_.callsTo("enterMap")[0].text(), EndsWith(".enterMap(0)"));

        // Ends the round as the map does when it sends the player back. The home screen was gone
        // while the map was up and has to be there again before the next jump.
        app().returnToHome();
        EXPECT_FALSE(map.isOnMap());
        EXPECT_TRUE(app().isTavinVisible());
        EXPECT_TRUE(isShown("Home"));
        EXPECT_EQ(java_.callsTo("exitMapForHome").size(), 1U);
    }
}

TEST_F(FeatureJumpTest, ThePetFeaturesOpenThePetScreenOnTheirViewsBehindTheSpinnerAndItsBackButtonShowsHome) {
    playToHome();
    // The id is copied before the first jump, and each round compares the pet on show with it. A
    // jump names no pet, so the screen must open on the first of the sorted list.
    const std::string firstPet = currentPetBag()->sortedPetList().front()->id();
    for (const int feature : {501, 502, 503, 504, 505}) {
        SCOPED_TRACE(feature);
        ASSERT_TRUE(jump(feature));
        EXPECT_TRUE(isShown("LoadingView"));
        settle();
        auto* screen = dynamic_cast<PetInfoScene*>(scene()->getChildByName(PetInfoScene::kName));
        ASSERT_NE(screen, nullptr);
        // The view is the feature's offset in its hundred: 501 opens view 1 and 505 opens view 5.
        EXPECT_EQ(screen->panelFramework()->currentView(), feature - 500);
        EXPECT_EQ(screen->panelFramework()->currentPet()->id(), firstPet);

        // Home is hidden by hand first, so that finding it shown after the tap proves that the
        // back button brought it back.
        app().setHomeVisible(false);
        tap(screen->panelFramework()->panelDiBan()->buttonFanHui());
        EXPECT_EQ(scene()->getChildByName(PetInfoScene::kName), nullptr);
        EXPECT_TRUE(isShown("Home"));
    }
}

TEST_F(FeatureJumpTest, TheEquipmentFeaturesOpenTheEquipmentScreenOnTheirViewsBehindTheSpinner) {
    playToHome();
    for (const int feature : {601, 602, 603, 604}) {
        SCOPED_TRACE(feature);
        ASSERT_TRUE(jump(feature));
        EXPECT_TRUE(isShown("LoadingView"));
        settle();
        // The screen is found by its type among the scene's children. The assertion below must
        // come before the cast, since the end iterator cannot be dereferenced.
        const auto found = std::ranges::find_if(
            scene()->children(), [](const Node* child) { return dynamic_cast<const EquipmentScene*>(child); });
        ASSERT_NE(found, scene()->children().end());
        auto* screen = static_cast<EquipmentScene*>(found->get());
        EXPECT_EQ(screen->panelFramework()->currentView(), feature - 600);
        EXPECT_EQ(screen->panelFramework()->currentPosition(), 1);

        app().setHomeVisible(false);
        tap(screen->panelFramework()->panelDiBan()->buttonFanHui());
        EXPECT_EQ(screen->parent(), nullptr);
        EXPECT_TRUE(isShown("Home"));
    }
}

TEST_F(FeatureJumpTest, TheSkillFeaturesOpenTheSkillScreenOnTheirTabsOnceTheSharedSheetIsIn) {
    playToHome();
    const std::string firstPet = currentPetBag()->sortedPetList().front()->id();
    for (const int feature : {701, 702, 703}) {
        SCOPED_TRACE(feature);
        ASSERT_TRUE(jump(feature));
        EXPECT_TRUE(isShown("LoadingView"));
        // The shared sheet must still be out while the spinner shows and be in once the app has
        // settled, which proves that this jump loaded it.
        EXPECT_EQ(SpriteFrameCache::getInstance()->find("images/share/JiNeng_DiBan.png"), nullptr);
        settle();
        const auto found = std::ranges::find_if(
            scene()->children(), [](const Node* child) { return dynamic_cast<const SkillScene*>(child); });
        ASSERT_NE(found, scene()->children().end());
        auto* screen = static_cast<SkillScene*>(found->get());
        EXPECT_EQ(screen->panelFramework()->tab(), feature - 700);
        EXPECT_EQ(screen->panelFramework()->currentPet()->id(), firstPet);
        EXPECT_NE(SpriteFrameCache::getInstance()->find("images/share/JiNeng_DiBan.png"), nullptr);

        app().setHomeVisible(false);
        tap(screen->panelFramework()->buttonFanHui());
        EXPECT_EQ(screen->parent(), nullptr);
        EXPECT_TRUE(isShown("Home"));
        // Takes the sheet out again, or the next round would find its frame before loading and
        // fail the check made right after the jump.
        SpriteFrameCache::getInstance()->removeSheet("ui/plist/share.plist");
    }
    // Looks through the log of all three rounds at once, and prints it on failure.
    EXPECT_FALSE(hasLogged("not found")) << log();
}

TEST_F(FeatureJumpTest, AJumpIsRefusedWithoutAPlayerARowTheLevelOrAScreen) {
    EXPECT_FALSE(jump(1101));
    playToHome();
    // Installed only after the login, so its list holds nothing from the launch and shows just
    // what the jumps tell the SDK.
    NotingSDK& sdk = installSDK();
    EXPECT_FALSE(jump(999));
    // An unknown feature is refused without a message, unlike the two refusals below.
    EXPECT_EQ(toast(), "");

    // The same feature is refused when it asks for level 61 and opens at the end when it asks for
    // 60, so the pair marks the exact limit for this player.
    setFeatureLevel(1101, 61);
    EXPECT_FALSE(jump(1101));
    EXPECT_EQ(toast(), "该功能尚未开启！");
    EXPECT_THAT(sdk.calls, IsEmpty());

    // Gives 999 a row with a level the player has, so the only thing left to refuse it is that no
    // screen belongs to it. The SDK's entry is hidden all the same, once.
    addRows<UIInfoModel>(R"({"id": 999, "level": 1})");
    EXPECT_FALSE(jump(999));
    EXPECT_EQ(toast(), "该功能尚未开放");
    EXPECT_THAT(sdk.calls, ElementsAre("hide entry"));

    setFeatureLevel(1101, 60);
    EXPECT_TRUE(jump(1101));
}

TEST_F(FeatureJumpTest, AnEntryHasExactlyThreeElements) {
    // Two and four elements are refused, and so is an object with three members, which a mere
    // count would let through. The answer is null, so there is no jump to execute.
    for (const char* entry : {"[2, 4]", "[2, 4, 101, 1]", R"({"a": 2, "b": 4, "c": 101})"}) {
        EXPECT_EQ(JumpFunction::createWithString(entry), nullptr) << entry;
    }
}

}  // namespace
}  // namespace Testing
