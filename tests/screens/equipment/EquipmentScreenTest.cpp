/*
 * Opens the equipment screen for a signed-in sample player and checks its views, tabs, dots,
 * fighting power, guide steps and closing. The fixture signs in, downloads the belongings and
 * listens to the views' notifications before a screen exists; open() then stages a scene, and
 * posts_ gathers what is posted afterwards. Tests steer the panel with taps, with messages through
 * ObserverManager and ObserverManager_Old, or from Lua, and read the outcome from the panel, the
 * script registry and posts_. Pieces and pets come from shared caches, so a test that changes one
 * and then opens another screen has to put it back first.
 */
#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/LuaManager.h"
#include "core/tables/UIInfoModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/PetSprite.h"
#include "screens/equipment/EquipmentDiBanPanel.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/EquipmentInfoUIHelper.h"
#include "screens/equipment/EquipmentScene.h"
#include "screens/equipment/ZhuangBeiLieBiaoPanel.h"
#include "support/GameTest.h"
#include "support/Layout.h"
#include "support/RecordedSounds.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Panel = EquipmentFrameworkPanel;
using View = EquipmentInfoUIHelper::View;

constexpr int kUpgradeDotTag = 32002;
constexpr int kAdvanceDotTag = 30001;
// The same tag as the advance dot is no clash, because each lookup asks one button for its own
// child.
constexpr int kComposeDotTag = 30001;

// Tests for other players or another screen width derive from this class and pass their
// differences to the constructor, so that the tests themselves share one way of opening and
// reading the screen.
class EquipmentScreenTest : public GameTest, public ObserverListener {
protected:
    // The changes are JSON text laid over the sample player, where "{}" leaves the player as is.
    // The screen width is chosen before signing in, and so before a scene can be laid out for the
    // wrong size.
    explicit EquipmentScreenTest(std::string_view changes = "{}", bool narrow = false) {
        if (narrow) {
            useNarrowScreen();
        }
        signInAsAdvanced(changes);
        downloadBelongings();
        // Relies on the View values being consecutive integers, so the refine view between the two
        // ends is listened to as well.
        for (int view = View::Information; view <= View::Compose; ++view) {
            const char* notification = EquipmentInfoUIHelper::viewInfo(view)->notification;
            // The callback keeps the bare pointer, so the text in the view's info has to outlive
            // the observer. It appends in the order of posting, which lets takePosts() show order
            // and repetition.
            ObserverManager::addObserver(notification, this,
                                         [this, notification] { posts_.emplace_back(notification); });
        }
    }

    /// Opens the screen as a feature jump does.
    Panel* open(int view) {
        // The returned panel belongs to the scene, so it is good only while the scene lives.
        // Opening a second time replaces the hold in scene_, which is why tests that loop call
        // close() after each round.
        scene_ = EquipmentScene::create(view);
        EXPECT_NE(scene_, nullptr);
        if (!scene_) return nullptr;
        onStage(scene_.get());
        runFrames(5);
        // Forgets what the opening itself posted, so that takePosts() later tells only what the
        // test caused.
        posts_.clear();
        return scene_->panelFramework();
    }

    // May follow a test that has already dropped the scene. Taking the scene off its parent and
    // then letting go of scene_ gives up both holds that the fixture had a part in.
    void close() {
        if (scene_) scene_->removeFromParent();
        scene_ = nullptr;
        runFrames(1);
    }

    // Joins the names with spaces and empties the list, so each call covers the time since the
    // last one. One expected name therefore also proves that nothing was posted twice: two posts
    // would read "upgradeEquipment upgradeEquipment".
    std::string takePosts() {
        std::string joined;
        for (const std::string& post : posts_) joined += (joined.empty() ? "" : " ") + post;
        posts_.clear();
        return joined;
    }

    /// The name of the script node that the view's place holds, or "" when it holds none.
    static std::string body(const Panel* panel) {
        // Two or more children also give "", so a former body left beside the new one fails a
        // comparison with the module's name just as a missing body does.
        const auto& shown = panel->nodeMianBan()->children();
        return shown.size() == 1 ? shown.front()->name() : std::string{};
    }
    static std::string moduleOf(int view) { return EquipmentInfoUIHelper::viewInfo(view)->module; }
    // Looks up the piece that the screen left for the view's script under that view's registry
    // key.
    static Object* handed(int view) {
        return LuaManager::getInstance()->getObject(EquipmentInfoUIHelper::viewInfo(view)->registryKey);
    }
    // First in the order in which the cache returns the position's pieces; null when the position
    // wears nothing, so tests that need a piece assert it beforehand.
    static EquipmentModel* firstWornAt(int position) {
        const EquipmentCache::Pieces worn = EquipmentCache::getInstance()->getByPosition(position);
        return worn.empty() ? nullptr : worn.front().get();
    }
    static EquipmentModel* piece(const std::string& id) { return EquipmentCache::getInstance()->getById(id); }
    static PetModel* petAt(int position) { return currentPetBag()->getByPosition(position); }
    static std::string shownPower(const Panel* panel) {
        return panel->panelZhuangBeiLieBiao()->labelZhanDouLi()->text();
    }
    // Compares the end of the path only, so the folder of the sound does not matter.
    static bool played(const RecordedSounds& sounds, std::string_view file) {
        return std::ranges::any_of(sounds.effects, [file](const std::string& path) { return path.ends_with(file); });
    }

    std::vector<std::string> posts_;
    // Holds the scene even after it has left the stage. A test can therefore still ask for its
    // parent after the back button, but has to clear this before it can expect the screen to be
    // destroyed.
    Retained<EquipmentScene> scene_;
};

TEST_F(EquipmentScreenTest, EachViewOpensOnTheFirstPositionWithItsBodyAndItsTab) {
    // Without this check a null piece would equal a null current piece, and the comparisons below
    // would pass without proving anything.
    EquipmentModel* first = firstWornAt(1);
    ASSERT_NE(first, nullptr);
    // The views are opened by number rather than by tab, which is how the refine view is reached
    // although its button is hidden.
    for (int view = View::Information; view <= View::Compose; ++view) {
        SCOPED_TRACE(view);
        Panel* panel = open(view);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->currentView(), view);
        EXPECT_EQ(panel->currentPosition(), 1);
        EXPECT_EQ(panel->currentEquipment(), first);
        EXPECT_EQ(body(panel), moduleOf(view)) << "The refine view too, though its tab is hidden";
        EXPECT_EQ(handed(view), first);
        EXPECT_EQ(panel->panelZhuangBeiLieBiao()->position(), 1);
        EXPECT_EQ(panel->panelZhuangBeiLieBiao()->node()->isVisible(), view != View::Compose);
        for (int tab = View::Information; tab <= View::Compose; ++tab) {
            // Checks the unlit tabs along with the lit one, so a highlight that stays on a second
            // button fails too.
            EXPECT_EQ(panel->panelDiBan()->buttonOf(tab)->isHighlighted(), tab == view) << tab;
        }
        EXPECT_FALSE(panel->panelDiBan()->buttonXiLian()->isVisible());
        // The pet of position 1 stands in the list's place, and its figure was set without a roll.
        ASSERT_NE(panel->petSprite(), nullptr);
        EXPECT_EQ(panel->petSprite()->model(), petAt(1));
        EXPECT_EQ(panel->petSprite()->parent(), panel->nodeSprite());
        EXPECT_FLOAT_EQ(panel->petSprite()->scaleX(), 1.3F);
        EXPECT_EQ(panel->petSprite()->localZOrder(), 30);
        EXPECT_TRUE(panel->petSprite()->isFront());
        EXPECT_TRUE(std::ranges::any_of(panel->nodeSprite()->children(), [](const Node* child) {
            return child->name().ends_with("Method");
        })) << "The glow at its feet";
        // The panel's number and the list's label are checked apart, because during a roll the
        // number is already the target while the label still runs towards it.
        EXPECT_EQ(panel->fightingPowerShown(), petAt(1)->getFinalFightingPower());
        EXPECT_EQ(shownPower(panel), std::to_string(petAt(1)->getFinalFightingPower()));
        EXPECT_EQ(panel->popupLayer()->localZOrder(), 10000);
        close();
    }
    EXPECT_FALSE(hasLogged("not found")) << log();
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(EquipmentScreenTest, TheBarIsLaidOutSoThatEachButtonCanBeReadAndShowsTheWealth) {
    Panel* panel = open(View::Information);
    EquipmentDiBanPanel* bar = panel->panelDiBan();
    EXPECT_EQ(bar->labelJinBi()->text(), "2000000");
    EXPECT_EQ(bar->labelZuanShi()->text(), "20000");
    // The two tabs that the bar makes follow the advance tab on the hidden refine tab's line.
    EXPECT_EQ(bar->buttonGaiZao()->position(), bar->buttonJinJie()->position() + Vec2(170, 0));
    // Two steps of 170 make 340, so the rebuild and compose tabs stand at even distances to the
    // right of the advance tab.
    EXPECT_EQ(bar->buttonHeCheng()->position(), bar->buttonJinJie()->position() + Vec2(340, 0));
    EXPECT_EQ(bar->buttonGaiZao()->position().y, bar->buttonXiLian()->position().y);
    EXPECT_EQ(bar->buttonGaiZao()->parent(), bar->buttonXiLian()->parent());

    // Lists what the player can see. The refine button is hidden and left out, so the place it
    // takes up counts in neither the overlap check nor the bounds check.
    const Node* shown[] = {bar->buttonFanHui(),   bar->labelJinBi(),   bar->labelZuanShi(), bar->buttonXiangXiXinXi(),
                           bar->buttonQiangHua(), bar->buttonJinJie(), bar->buttonGaiZao(), bar->buttonHeCheng()};
    expectApart(shown);
    expectWithin(shown, {{0, 0}, Stage::getInstance()->visibleSize()});
    // A button without a picture could have no width, and would then pass the two checks above
    // without being visible.
    EXPECT_GT(bar->buttonGaiZao()->getContentSize().width, 0) << "Its picture is there";
    EXPECT_FALSE(hasLogged("not found")) << log();
}

TEST_F(EquipmentScreenTest, ATabLoadsItsBodyOnceAndTheShownTabOnlyLightsAgain) {
    Panel* panel = open(View::Upgrade);
    EquipmentDiBanPanel* bar = panel->panelDiBan();
    // Holding the body keeps its address from being reused, so the equality below really means the
    // same node. It also lets the end of the test ask the replaced body for its parent.
    const Retained<Node> upgradeBody{panel->nodeMianBan()->children().front()};
    RecordedSounds sounds;

    tap(bar->buttonQiangHua());
    EXPECT_EQ(panel->nodeMianBan()->children().front(), upgradeBody) << "Not loaded again";
    EXPECT_TRUE(bar->buttonQiangHua()->isHighlighted());
    // Tapping the shown tab posts nothing, so the script is not told of the piece a second time.
    EXPECT_EQ(takePosts(), "");

    // Member pointers let one loop tap each button and read it again afterwards. The upgrade tab
    // is missing because it is the one shown at the start.
    const struct {
        Button* (EquipmentDiBanPanel::*tab)() const;
        int view;
    } tabs[] = {{&EquipmentDiBanPanel::buttonJinJie, View::Advance},
                {&EquipmentDiBanPanel::buttonGaiZao, View::Rebuild},
                {&EquipmentDiBanPanel::buttonHeCheng, View::Compose},
                {&EquipmentDiBanPanel::buttonXiangXiXinXi, View::Information}};
    for (const auto& [tab, view] : tabs) {
        SCOPED_TRACE(view);
        tap((bar->*tab)());
        EXPECT_EQ(panel->currentView(), view);
        EXPECT_EQ(body(panel), moduleOf(view));
        EXPECT_TRUE((bar->*tab)()->isHighlighted());
        EXPECT_FALSE(bar->buttonQiangHua()->isHighlighted());
        EXPECT_EQ(panel->panelZhuangBeiLieBiao()->node()->isVisible(), view != View::Compose);
        // The body hears of the chosen piece, which waits for it under its key.
        EXPECT_EQ(takePosts(), EquipmentInfoUIHelper::viewInfo(view)->notification);
        EXPECT_EQ(handed(view), panel->currentEquipment());
    }
    EXPECT_EQ(upgradeBody->parent(), nullptr);
    // One tap on the shown tab and four on the others make five, so each tap plays a single sound,
    // also the one that changes nothing.
    EXPECT_EQ(sounds.effects.size(), 5U);
    EXPECT_TRUE(played(sounds, "s2012.mp3"));
}

TEST_F(EquipmentScreenTest, AClosedTabIsDimAndAnswersWithItsLevelAndTheViewStays) {
    // The levels 61 and 70 close the advance and rebuild tabs, and the toasts below repeat these
    // numbers. Row 605, which stands for the compose tab, is left out on purpose to show what a
    // missing row does.
    setRows<UIInfoModel>(R"([{"id": 601, "level": 1}, {"id": 602, "level": 1}, {"id": 603, "level": 61},
                             {"id": 604, "level": 70}, {"id": 606, "level": 1}])");
    Panel* panel = open(View::Upgrade);
    EquipmentDiBanPanel* bar = panel->panelDiBan();
    EXPECT_TRUE(bar->buttonQiangHua()->isBright());
    EXPECT_FALSE(bar->buttonJinJie()->isBright());
    EXPECT_FALSE(bar->buttonGaiZao()->isBright());
    EXPECT_TRUE(bar->buttonHeCheng()->isBright()) << "A feature that the table lacks stays open";
    EXPECT_TRUE(hasLogged("UIInfoModel <605> 创建失败！！！"));
    const Retained<Node> upgradeBody{panel->nodeMianBan()->children().front()};

    const struct {
        Button* (EquipmentDiBanPanel::*tab)() const;
        const char* toast;
    } closed[] = {{&EquipmentDiBanPanel::buttonJinJie, "該功能將在61級後解鎖！"},
                  {&EquipmentDiBanPanel::buttonGaiZao, "該功能將在70級後解鎖！"}};
    // A refused tap has to leave three things alone: the current view, the loaded body and the
    // highlight. The body is compared by node, so loading the same module again would be noticed.
    for (const auto& [tab, toastShown] : closed) {
        tap((bar->*tab)());
        EXPECT_EQ(toast(), toastShown);
        EXPECT_EQ(panel->currentView(), View::Upgrade);
        EXPECT_EQ(panel->nodeMianBan()->children().front(), upgradeBody);
        EXPECT_FALSE((bar->*tab)()->isHighlighted());
    }
    // True means locked. 603 asks for level 61 and is locked, 602 asks for level 1 and is open,
    // and 605 has no row and counts as open.
    EXPECT_TRUE(panel->levelLockCheck("603"));
    EXPECT_FALSE(panel->levelLockCheck("605"));
    EXPECT_FALSE(panel->levelLockCheck("602"));
    tap(bar->buttonHeCheng());
    EXPECT_EQ(panel->currentView(), View::Compose);
}

// Plays the part of a body's script that has finished its work: it leaves the piece in the
// registry, posts, and expects the screen to take the piece, hand it on and roll the figure.
TEST_F(EquipmentScreenTest, WhatTheScriptsPostChoosesTheirPieceAndRollsTheFightingPower) {
    const struct {
        const char* notification;
        const char* key;
        bool sound;
    } cases[] = {{"equipmentUpgrade", "[upgrade]EquipmentModel", false},
                 {"equipmentAdvance", "[advance]EquipmentModel", true},
                 {"equipmentXiLian", "[XiLi]EquipmentModel", true}};
    for (const auto& [notification, key, sound] : cases) {
        SCOPED_TRACE(notification);
        Panel* panel = open(View::Upgrade);
        const int before = petAt(1)->getFinalFightingPower();
        EXPECT_EQ(shownPower(panel), std::to_string(before)) << "The first figure is set at once";
        // As a raised piece changes what the pet of its position is worth.
        EquipmentModel* second = piece("e2");
        // Taking a worn piece off is a quick way to change the pet's fighting power. The assertion
        // below makes sure that the two figures differ, as equal ones would leave no roll to see.
        EquipmentCache::getInstance()->removeFromPosition(second);
        const int after = petAt(1)->getFinalFightingPower();
        ASSERT_NE(after, before);

        RecordedSounds sounds;
        // The piece has to be in the registry before the message goes out, since the screen
        // fetches it while handling the message.
        LuaManager::getInstance()->pushObject(key, second);
        ObserverManager::postMessage(notification);
        EXPECT_EQ(panel->currentEquipment(), second);
        EXPECT_EQ(LuaManager::getInstance()->getObject(key), nullptr) << "Taken out of the registry";
        EXPECT_EQ(handed(View::Upgrade), second);
        // The name belongs to the open view, not to the message: the upgrade view is shown in each
        // case, so its body is the one told, even after an advance or a refine.
        EXPECT_EQ(takePosts(), "upgradeEquipment");
        EXPECT_EQ(played(sounds, "s2019.mp3"), sound);
        // Already the new figure, although the label needs further frames to get there.
        EXPECT_EQ(panel->fightingPowerShown(), after);
        runFrames(1);
        // After one frame the label must still differ from the target; a figure set at once would
        // fail here.
        EXPECT_NE(shownPower(panel), std::to_string(after)) << "Rolling from " << before;
        runFrames(60);
        EXPECT_EQ(shownPower(panel), std::to_string(after));

        // A script that left nothing leaves no piece chosen, and nothing breaks.
        ObserverManager::postMessage(notification);
        EXPECT_EQ(panel->currentEquipment(), nullptr);
        // Puts e2 back on position 1, so that the next case starts from the full figure again and
        // its removal has something to change.
        EquipmentCache::getInstance()->setPosition(second, 1);
        close();
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

// The roll for position 1 must end when another pet is shown; otherwise its remaining steps would
// write the former pet's figure over the new one.
TEST_F(EquipmentScreenTest, AnotherPetShownDuringARollKeepsItsOwnFigure) {
    Panel* panel = open(View::Upgrade);
    EquipmentModel* second = piece("e2");
    EquipmentCache::getInstance()->removeFromPosition(second);
    LuaManager::getInstance()->pushObject("[upgrade]EquipmentModel", second);
    ObserverManager::postMessage("equipmentUpgrade");
    runFrames(1);
    // The list's tile of position 2 is touched while the figure of position 1 still rolls.
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentSlotSelected, petAt(2));
    const std::string figure = std::to_string(petAt(2)->getFinalFightingPower());
    EXPECT_EQ(shownPower(panel), figure);
    // As many frames as the roll gets to finish in the test above, so a roll that had gone on
    // would have changed the label by now.
    runFrames(60);
    EXPECT_EQ(shownPower(panel), figure);
    EXPECT_EQ(panel->fightingPowerShown(), petAt(2)->getFinalFightingPower());
}

TEST_F(EquipmentScreenTest, AReplacedPieceOrAnotherPositionIsShownAsTheListTells) {
    Panel* panel = open(View::Information);
    // As the replace popup moves the piece of position 2 to position 1.
    EquipmentCache::getInstance()->setPosition(piece("e3"), 1);
    // The message carries the address of this string, so it must stay alive while the message is
    // handled. The checks right after the post rely on the handling being done by the time it
    // returns.
    std::string id = "e3";
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentReplaced, &id);
    EXPECT_EQ(panel->currentEquipment(), piece("e3"));
    EXPECT_EQ(panel->currentPosition(), 1);
    EXPECT_EQ(takePosts(), "infoEquipment");
    EXPECT_EQ(handed(View::Information), piece("e3"));
    id = "nothing";
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentReplaced, &id);
    EXPECT_EQ(panel->currentEquipment(), piece("e3")) << "An unknown piece changes nothing";

    // The list's pet tile of position 2.
    const Retained<PetSprite> formerSprite{panel->petSprite()};
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentSlotSelected, petAt(2));
    EXPECT_EQ(panel->currentPosition(), 2);
    EXPECT_EQ(panel->panelZhuangBeiLieBiao()->position(), 2);
    EXPECT_EQ(panel->currentEquipment(), firstWornAt(2));
    EXPECT_EQ(panel->petSprite()->model(), petAt(2));
    EXPECT_EQ(formerSprite->parent(), nullptr);
    EXPECT_EQ(shownPower(panel), std::to_string(petAt(2)->getFinalFightingPower())) << "Set, not rolled";
    EXPECT_EQ(body(panel), moduleOf(View::Information));

    // Position 4 wears nothing: no piece is chosen.
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentSlotSelected, petAt(4));
    EXPECT_EQ(panel->currentPosition(), 4);
    EXPECT_EQ(panel->currentEquipment(), nullptr);
    // A null pet is ignored: the position stays 4 instead of falling back to the first one.
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentSlotSelected, nullptr);
    EXPECT_EQ(panel->currentPosition(), 4);
}

TEST_F(EquipmentScreenTest, TheBarsDotsShowWhatIsReadyAndOnlyOnOpenTabs) {
    Panel* panel = open(View::Information);
    EquipmentDiBanPanel* bar = panel->panelDiBan();
    // A dot that was never made and one that is hidden both count as not shown, so the checks do
    // not depend on when the bar creates it.
    const auto dotShown = [](const Button* button, int tag) {
        const Node* dot = button->getChildByTag(tag);
        return dot && dot->isVisible();
    };
    // Works out the expected dot from the pets themselves, skipping empty positions. One ready pet
    // is enough, because the dot speaks for the whole lineup and not for the pet on show.
    const auto anyPet = [](bool (PetModel::*ready)() const) {
        for (int position = 1; position <= Panel::kPositions; ++position) {
            if (petAt(position) && (petAt(position)->*ready)()) return true;
        }
        return false;
    };
    const bool upgradable = anyPet(&PetModel::canEquipmentUpgrade);
    ASSERT_TRUE(upgradable) << "The sample player has a piece to upgrade";
    EXPECT_TRUE(dotShown(bar->buttonQiangHua(), kUpgradeDotTag));
    EXPECT_EQ(dotShown(bar->buttonJinJie(), kAdvanceDotTag), anyPet(&PetModel::canEquipmentAdvance));
    const Node* dot = bar->buttonQiangHua()->getChildByTag(kUpgradeDotTag);
    EXPECT_EQ(dot->position(), Vec2(127, 50));
    EXPECT_EQ(dot->localZOrder(), 10);

    // The count is written directly, so the bar learns of it only through the message that
    // follows.
    ItemManager::getInstance()->set_canCompositeEquipmentChipCount(0);
    ObserverManager::postMessage("heChengUpDate");
    EXPECT_FALSE(dotShown(bar->buttonHeCheng(), kComposeDotTag));
    ItemManager::getInstance()->set_canCompositeEquipmentChipCount(2);
    ObserverManager::postMessage("heChengUpDate");
    EXPECT_TRUE(dotShown(bar->buttonHeCheng(), kComposeDotTag));
    // The bar has been refreshed with a count of 0 and then of 2; adding a dot at each refresh
    // instead of reusing it would leave more than one here.
    EXPECT_EQ(std::ranges::count_if(bar->buttonHeCheng()->children(),
                                    [](const Node* child) { return child->tag() == kComposeDotTag; }),
              1)
        << "One dot, made once";

    // A closed upgrade tab shows no dot, though a piece could be upgraded.
    setFeatureLevel(602, 99);
    // Changing the table tells nobody, so the bar is refreshed by hand. The lock then outweighs
    // readiness: the same dot was visible at the start of the test.
    bar->updateView();
    EXPECT_FALSE(dotShown(bar->buttonQiangHua(), kUpgradeDotTag));
}

TEST_F(EquipmentScreenTest, TheTabsGuideStepsPointAtTheirTabsAndComeBackWithTheGuidesNotification) {
    // The refine tab's step is placed on its hidden button too, where the guide shows no ring.
    const struct {
        const char* step;
        Button* (EquipmentDiBanPanel::*pointedAt)() const;
        bool ringShown;
    } cases[] = {{"1202", &EquipmentDiBanPanel::buttonQiangHua, true},
                 {"1902", &EquipmentDiBanPanel::buttonJinJie, true},
                 {"3802", &EquipmentDiBanPanel::buttonXiLian, false}};
    for (const auto& [step, pointedAt, ringShown] : cases) {
        SCOPED_TRACE(step);
        // The table gets this one step alone, and the manager is cleared before the screen opens,
        // so progress from the former case cannot hide the step.
        setRows<GuideModel>(formatText(R"([{"id": %s, "des": ["Tab"]}])", step));
        GuideManager::getInstance()->clear();
        Panel* panel = open(View::Information);
        // The qualified call picks the child lookup of Node itself, whatever the panel's own class
        // declares under that name. The overlay is looked up afresh each time because the test
        // removes it and expects another.
        const auto overlay = [panel] { return panel->Node::getChildByName(GuideHelper::kOverlayName); };
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->localZOrder(), 100);
        const Node* pointer = overlay()->find("Panel_Guide");
        const Node* ring = overlay()->find("Image_Ring");
        ASSERT_NE(pointer, nullptr);
        ASSERT_NE(ring, nullptr);
        // For the hidden refine tab the overlay still has to exist; only its pointer is invisible.
        // That is why its place is not measured below.
        EXPECT_EQ(pointer->isVisible(), ringShown);
        if (ringShown) {
            const Node* tab = (panel->panelDiBan()->*pointedAt)();
            // The ring's position is relative to its parent, so it is turned into world
            // coordinates before it is compared with the tab's centre. Anything closer than 20
            // units passes.
            EXPECT_LT(distanceBetween(ring->parent()->toWorld(ring->position()), centerOf(tab)), 20);
        }

        // With the first overlay gone, one found after the message can only be new.
        overlay()->removeFromParent();
        ObserverManager::postMessage(GuideManager::messageKey());
        EXPECT_NE(overlay(), nullptr);
        close();
    }
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

class PetlessEquipmentScreenTest : public EquipmentScreenTest {
protected:
    // Empties the lineup but keeps the pieces, which separates what depends on a pet from what
    // depends on a position.
    PetlessEquipmentScreenTest() : EquipmentScreenTest(R"({"petList": []})") {}
};

TEST_F(PetlessEquipmentScreenTest, ALineupWithoutPetsOpensOnPositionOneWithNoPicture) {
    Panel* panel = open(View::Advance);
    EXPECT_EQ(panel->currentPosition(), 1);
    EXPECT_TRUE(panel->nodeSprite()->children().empty());
    EXPECT_EQ(panel->petSprite(), nullptr);
    // Stands for no figure at all, as there is no pet to take it from. The message below must
    // leave it so rather than start a roll.
    EXPECT_EQ(panel->fightingPowerShown(), -1);
    // The pieces belong to the position, which wears them still.
    EXPECT_EQ(panel->currentEquipment(), firstWornAt(1));
    EXPECT_EQ(body(panel), moduleOf(View::Advance));
    ObserverManager::postMessage("equipmentUpgrade");
    EXPECT_EQ(panel->fightingPowerShown(), -1);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

class BareEquipmentScreenTest : public EquipmentScreenTest {
protected:
    // The pets stay and the pieces go, the opposite of the petless player.
    BareEquipmentScreenTest() : EquipmentScreenTest(R"({"equipments": []})") {}
};

TEST_F(BareEquipmentScreenTest, WithoutPiecesTheUpgradeBodyShowsWhateverTheView) {
    for (const int view : {View::Information, View::Advance}) {
        SCOPED_TRACE(view);
        Panel* panel = open(view);
        EXPECT_EQ(panel->currentEquipment(), nullptr);
        // The view asked for is remembered although the body shown is that of the upgrade view, so
        // currentView() alone does not tell which script is on screen.
        EXPECT_EQ(panel->currentView(), view);
        EXPECT_EQ(body(panel), moduleOf(View::Upgrade));
        close();
    }
}

TEST_F(EquipmentScreenTest, ABodyWhoseScriptFailsLeavesItsPlaceEmptyAndTheScreenGoesOn) {
    // Breaks the module before the screen opens, but the screen opens on another view, so the
    // script fails only when its tab is tapped.
    writeModule(moduleOf(View::Advance), "error('broken')");
    Panel* panel = open(View::Upgrade);
    tap(panel->panelDiBan()->buttonJinJie());
    EXPECT_EQ(panel->currentView(), View::Advance);
    EXPECT_EQ(body(panel), "");
    EXPECT_NE(takeScriptErrors(), "");
    // Leaving the failed view has to work as usual: the empty place takes the next body.
    tap(panel->panelDiBan()->buttonXiangXiXinXi());
    EXPECT_EQ(body(panel), moduleOf(View::Information));
}

TEST_F(EquipmentScreenTest, TheBackButtonClosesTheScreenAndNothingKeepsIt) {
    Panel* panel = open(View::Upgrade);
    RecordedSounds sounds;
    // Turns null when the panel is destroyed, so it shows whether something still holds the screen
    // without holding it itself.
    const Weak<Panel> closed{panel};
    tap(panel->panelDiBan()->buttonFanHui());
    EXPECT_EQ(scene_->parent(), nullptr);
    EXPECT_TRUE(played(sounds, "s2025.mp3"));
    // The fixture's hold is the last one that should remain. If the panel outlives the next frame,
    // a callback or an action is still keeping it.
    scene_ = nullptr;
    runFrames(1);
    EXPECT_EQ(closed.get(), nullptr);
    // What the scripts and the list post afterwards finds no screen.
    ObserverManager::postMessage("equipmentUpgrade");
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentSlotSelected, petAt(2));
}

TEST_F(EquipmentScreenTest, AnOpeningLeavesNothingBehindOnceTheScreenIsClosed) {
    // One round goes through a tab change, a message from the scripts and a full roll, as each
    // could leave a node, an observer or an action behind. The fixture's own hold is dropped
    // inside the round, or it would be counted as a leftover.
    const auto openAndClose = [this] {
        Panel* panel = open(View::Upgrade);
        tap(panel->panelDiBan()->buttonJinJie());
        ObserverManager::postMessage("equipmentAdvance");
        runFrames(60);
        tap(panel->panelDiBan()->buttonFanHui());
        scene_ = nullptr;
        runFor(1);
    };
    expectNothingLeftBehind(openAndClose);
}

TEST_F(EquipmentScreenTest, AScreenClosedBeforeTheAnswerToItsBodysRequestIsLeftAlone) {
    Panel* panel = open(View::Upgrade);
    server_.hold("equipment/upgrade");
    // As the upgrade body does: it asks, and tells the screen when the answer comes.
    Retained<EquipmentModel> asked{panel->currentEquipment()};
    // The callback holds the piece itself and not the screen, so the piece can take the answer
    // after the screen is gone.
    asked->upgrade([asked](EquipmentModel* upgraded, int, const std::string&) {
        if (upgraded) LuaManager::getInstance()->pushObject("[upgrade]EquipmentModel", upgraded);
        ObserverManager::postMessage("equipmentUpgrade");
    });
    // The screen is closed only once the request has reached the server; closing earlier would not
    // test an answer that is still on its way.
    ASSERT_TRUE(waitUntil([this] { return server_.requests("equipment/upgrade").size() == 1; }));
    const Weak<Panel> closed{panel};
    close();
    EXPECT_EQ(closed.get(), nullptr);
    server_.release("equipment/upgrade");
    awaitReplies();
    runFrames(60);
    // The callback posts "equipmentUpgrade", which the fixture does not gather. A name found here
    // would mean that a closed screen had still handled the message and told its body.
    EXPECT_EQ(takePosts(), "");
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(EquipmentScreenTest, ScriptsOpenTheScreenAndChangeItsView) {
    // The screen is a Lua global on purpose, since the later chunks have to find it again; a local
    // would end with this chunk. The 3 is the number of the advance view, as the check below
    // shows.
    lua(R"(
        equipmentScreen = qm.EquipmentScene:create(3)
        tv.Stage:getInstance():runningScene():addChild(equipmentScreen)
    )");
    runFrames(5);
    EXPECT_EQ(lua<int>("return equipmentScreen:panelFramework():currentView()"), View::Advance);
    // Lua passes plain numbers here: 1 is the information view, and 2 the position to show.
    lua(R"(
        local frame = equipmentScreen:panelFramework()
        frame:changeView(1)
        frame:changePosition(2, false)
    )");
    EXPECT_EQ(lua<int>("return equipmentScreen:panelFramework():currentView()"), View::Information);
    EXPECT_EQ(lua<int>("return equipmentScreen:panelFramework():currentPosition()"), 2);
    EXPECT_EQ(lua<std::string>("return equipmentScreen:panelFramework():currentEquipment():id()"),
              firstWornAt(2)->id());
    EXPECT_FALSE(lua<bool>("return equipmentScreen:panelFramework():levelLockCheck('601')"));
    EXPECT_EQ(lua<std::string>("return equipmentScreen:panelFramework():panelDiBan():labelJinBi():text()"), "2000000");
    EXPECT_TRUE(lua<bool>("return equipmentScreen:panelFramework():panelQiangHua() == nil"));
    EXPECT_EQ(takeScriptErrors(), "");
}

class NarrowEquipmentScreenTest : public EquipmentScreenTest {
protected:
    // Keeps the sample player unchanged and asks only for the narrow screen.
    NarrowEquipmentScreenTest() : EquipmentScreenTest("{}", true) {}
};

TEST_F(EquipmentScreenTest, OnAWideScreenTheSceneAndTheBarsFrameStayPut) {
    Panel* panel = open(View::Upgrade);
    EXPECT_EQ(scene_->position(), Vec2(0, 0));
    const Node* frame = panel->panelDiBan()->root()->find("Image_17_0");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->scaleX(), 1);
    EXPECT_EQ(frame->position(), Vec2(568, 50));
}

TEST_F(NarrowEquipmentScreenTest, OnANarrowScreenTheSceneMovesLeftAndTheBarsFrameShrinks) {
    Panel* panel = open(View::Upgrade);
    EXPECT_EQ(scene_->position(), Vec2(-88, 0));
    const Node* frame = panel->panelDiBan()->root()->find("Image_17_0");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->scaleX(), 0.95F);
    // Written as the wide screen's place plus the shift: 568 + 58 and 50 + 3 give (626, 53).
    EXPECT_EQ(frame->position(), Vec2(568 + 58, 50 + 3));
}

}  // namespace
}  // namespace Testing
