/*
 * Opens the whole pet screen and follows it through its tabs, its pet and fragment lists,
 * composing, the guide, scripts and closing. Most tests open a view, act through taps or posted
 * notifications, let frames or seconds pass, and then compare the framework panel's state with the
 * tiles and views on show. Time has to be stepped by hand, because the lists fill a tile a frame
 * and most views slide in. The fixture's scene_ holds the screen even after it has left the stage,
 * so tests about release clear it before they check. Derived fixtures run the screen on a narrow
 * stage and with an empty bag.
 */
#include "screens/pets/PetScreenTest.h"

#include "core/config/Config.h"
#include "core/tables/UIInfoModel.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Touches.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/events/EventManager.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/TongYongQueRenKuang.h"
#include "screens/pets/views/JingLingDongHuaPanel.h"
#include "screens/pets/views/JingLingHeChengPanel.h"
#include "screens/pets/views/JingLingJinHuaPanel.h"
#include "screens/pets/views/JingLingJinJiePanel.h"
#include "screens/pets/views/JingLingShengJiPanel.h"
#include "screens/pets/views/JingLingXinXiPanel.h"
#include "support/Tables.h"

namespace Testing {
namespace {

// The views are numbered 1 to 5. The numbers just outside, 0 and 6, have to fall back to the
// information view, which the first and last cases check.
TEST_F(PetScreenTest, EachViewOpensWithItsHeaderItsListAndItsTab) {
    const struct {
        int asked;
        int shown;
    } cases[] = {{0, View::Information}, {1, View::Information}, {2, View::LevelUp},    {3, View::StarUp},
                 {4, View::Evolution},   {5, View::Compose},     {6, View::Information}};
    const std::string firstPet = currentPetBag()->sortedPetList().front()->id();
    for (const auto& [asked, shown] : cases) {
        SCOPED_TRACE(asked);
        Panel* panel = open(asked);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->currentView(), shown);
        EXPECT_EQ(panel->nodeChongWu()->isVisible(), shown <= View::StarUp) << "The header stands beside three views";
        EXPECT_EQ(panel->panelDiBan()->imageDiZuo()->isVisible(), shown <= View::StarUp);
        EXPECT_EQ(panel->panelJingLingLieBiao()->isVisible(), shown != View::Compose);
        EXPECT_EQ(panel->panelJingLingLieBiaoForHeCheng()->isVisible(), shown == View::Compose);
        for (int view = View::Information; view <= View::Compose; ++view) {
            EXPECT_EQ(tab(panel, view)->isHighlighted(), view == shown) << view;
        }
        ASSERT_NE(panel->currentPet(), nullptr);
        EXPECT_EQ(panel->currentPet()->id(), firstPet);
        // The header's pet is compared for every view but the compose view, which works on
        // fragments.
        if (shown != View::Compose) {
            EXPECT_EQ(panel->panelJingLingDongHua()->pet()->id(), firstPet);
        }
        EXPECT_EQ(scene_->name(), "PetInfo");
        // Takes the screen off the stage before the next case opens its own, so that two screens
        // never lie on top of each other.
        scene_->removeFromParent();
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(PetScreenTest, TheScreenKeepsTouchesFromWhatLiesBelowIt) {
    // The button is added before the screen and covers the whole stage from its lower left corner.
    // Any tap the screen lets through would therefore reach it, whichever point is tried.
    Button* below = onStage(Button::create());
    below->setContentSize(Stage::getInstance()->visibleSize());
    below->setAnchorPoint({0, 0});
    bool tapped = false;
    below->onTap([&] { tapped = true; });
    open(View::Information);
    for (const Vec2 point : {Vec2{1000, 620}, Vec2{300, 620}, Vec2{560, 120}}) tap(point);
    EXPECT_FALSE(tapped);
}

TEST_F(PetScreenTest, APetIdPicksItsTileAndAnUnknownOneTheFirstPet) {
    const RetainedVector<PetModel> sorted = currentPetBag()->sortedPetList();
    // The place of p9 is looked up in the bag's own order, so the test goes on working when the
    // sample pets or their sorting change.
    const int p9 = static_cast<int>(
        std::ranges::find_if(sorted, [](const PetModel* pet) { return pet->id() == "p9"; }) - sorted.begin());
    const std::string first = sorted.front()->id();
    const struct {
        const char* petId;
        std::string shown;
        int index;
    } cases[] = {{"p9", "p9", p9}, {"nobody", first, 0}, {"", first, 0}};
    for (const auto& [petId, shown, index] : cases) {
        SCOPED_TRACE(petId);
        Panel* panel = open(View::LevelUp, petId);
        EXPECT_EQ(panel->currentPet()->id(), shown);
        EXPECT_EQ(panel->currentPetIndex(), index);
        // Walks over all the pets and not just the chosen one, so a second tile that is lit by
        // mistake fails as well.
        for (const PetModel* pet : sorted) EXPECT_EQ(lit(petTile(panel, pet->id())), pet->id() == shown);
        scene_->removeFromParent();
    }
}

TEST_F(PetScreenTest, TheListsFillOneTileAFrameInTheBagsOrder) {
    // Creates the scene directly to look at it before a single frame has run.
    scene_ = PetInfoScene::create(View::Compose, "");
    onStage(scene_.get());
    Panel* panel = scene_->panelFramework();
    // The fragment list knows its fragments, and the compose view its first, before a single tile is there.
    ASSERT_EQ(panel->chipList().size(), 2U);
    EXPECT_EQ(panel->currentChip(), panel->chipList().front());
    EXPECT_EQ(chipList(panel)->itemCount(), 0);
    EXPECT_EQ(petList(panel)->itemCount(), 0);

    runFrames(1);
    EXPECT_EQ(chipList(panel)->itemCount(), 1);
    EXPECT_EQ(petList(panel)->itemCount(), 1);
    EXPECT_EQ(panel->loadPetNum(), 1);
    runFrames(1);
    EXPECT_EQ(chipList(panel)->itemCount(), 2);
    EXPECT_EQ(petList(panel)->itemCount(), 2);
    // Twenty more frames are enough for the whole bag. The counters of loaded tiles then stand at
    // the sizes of the two lists, and a larger sample bag would need more frames here.
    runFrames(20);
    EXPECT_EQ(panel->loadPetCurrentNum(), currentPetBag()->size());
    EXPECT_EQ(panel->loadPetSuiPianCurrentNum(), 2);
    EXPECT_EQ(petTiles(panel), idsOf(currentPetBag()->sortedPetList()));
    EXPECT_EQ(chipTiles(panel), idsOf(ItemManager::getInstance()->getSortedPetChipList()));
    EXPECT_TRUE(lit(chipTile(panel, 0)));
    EXPECT_FALSE(lit(chipTile(panel, 1)));
    // Only the lineup's pets wear the mark.
    EXPECT_TRUE(petTile(panel, "p1")->parts().imageYiShangZhen->isVisible());
    EXPECT_FALSE(petTile(panel, "p7")->parts().imageYiShangZhen->isVisible());
}

TEST_F(PetScreenTest, ATapOnAPetsTileShowsItButADragDoesNot) {
    Panel* panel = open(View::Information);
    const std::string first = panel->currentPet()->id();
    // The third tile, which the list shows without a scroll.
    const std::string other = panel->petList()[2]->id();

    // A drag that begins and ends on a tile must not choose it, and the tile has to return to its
    // resting scale of 0.8.
    dragBy(petTile(panel, other), {0, 25});
    EXPECT_EQ(panel->currentPet()->id(), first);
    EXPECT_FLOAT_EQ(petTile(panel, other)->scaleX(), 0.8F);

    // The mark is set on both the pet and its tile, as the tile does not have to follow the model
    // by itself. The tap below has to clear it on the pet.
    petTile(panel, other)->pet()->set_isNew(true);
    petTile(panel, other)->setNew(true);
    press(petTile(panel, other));
    // A pressed tile shrinks to 0.8 of its resting scale, and 0.8 times 0.8 is 0.64.
    EXPECT_FLOAT_EQ(petTile(panel, other)->scaleX(), 0.64F);
    release();
    // One tap has to reach the framework panel, the header, the information view and the light on
    // both tiles; the checks that follow take them in turn.
    EXPECT_EQ(panel->currentPet()->id(), other);
    EXPECT_FALSE(panel->currentPet()->isNew());
    EXPECT_EQ(panel->panelJingLingDongHua()->pet()->id(), other);
    EXPECT_EQ(panel->panelJingLingXinXi()->currentPet()->id(), other);
    EXPECT_TRUE(lit(petTile(panel, other)));
    EXPECT_FALSE(lit(petTile(panel, first)));
    EXPECT_TRUE(hasLogged("[listener] JingLingTouXiangPanelLieBiao"));
}

TEST_F(PetScreenTest, ChoosingAPetScrollsTheListToItsTile) {
    Panel* panel = open(View::Information);
    ListView* list = petList(panel);
    const float range = list->innerSize().width - list->getContentSize().width;
    // Without a part of the list out of sight each expected offset would be 0 and the cases below
    // would prove nothing.
    ASSERT_GT(range, 0);
    const int count = list->itemCount();
    // The first seven need no scroll and the last six the whole; between, the share of the list up to the tile.
    const struct {
        int index;
        // Index 7 is the eighth tile, hence 8 times 100 divided by the count: 50 percent in a list
        // of 16. It is a middle case only while the bag holds more than 13 pets, since with fewer
        // it would be among the last six. The final case goes back to index 1 to show that the
        // list also scrolls back from its end.
        float percent;
    } cases[] = {{3, 0.1F}, {7, 800.0F / static_cast<float>(count)}, {count - 6, 100}, {1, 0.1F}};
    for (const auto& [index, percent] : cases) {
        SCOPED_TRACE(index);
        panel->updateWithPet(panel->petList()[index], true);
        runFrames(2);
        EXPECT_EQ(panel->currentPetIndex(), index);
        EXPECT_NEAR(list->scrollOffset().x, range * percent / 100, 1);
        EXPECT_TRUE(lit(petTile(panel, panel->petList()[index]->id())));
    }
}

TEST_F(PetScreenTest, ATabSlidesItsViewInAndASecondTabWaitsForTheSlide) {
    Panel* panel = open(View::Information);
    // No time passes between the two taps, so the second arrives while the first slide is under
    // way. The current view changes at once, though its panel has yet to come in.
    tap(tab(panel, View::LevelUp));
    tap(tab(panel, View::StarUp));
    EXPECT_EQ(panel->currentView(), View::StarUp);
    EXPECT_EQ(shownViews(panel).size(), 2U) << "The level-up view comes in beside the information view";

    // The level-up slide takes 0.15 s; the star-up one tries at 0.1 s, again at 0.2 s, and ends at 0.35 s.
    runFor(0.25);
    ASSERT_EQ(shownViews(panel).size(), 2U);
    EXPECT_EQ(shownViews(panel).back(), panel->panelJingLingJinJie()->node());
    EXPECT_EQ(panel->panelJingLingJinJie()->currentPet(), nullptr) << "Filled when it is in";
    // Brings the time to 0.4 s, past the end of the star-up slide at 0.35 s. By then the former
    // view is gone and the new one has been given its pet.
    runFor(0.15);
    ASSERT_EQ(shownViews(panel).size(), 1U);
    EXPECT_EQ(shownViews(panel).front(), panel->panelJingLingJinJie()->node());
    EXPECT_EQ(panel->panelJingLingJinJie()->currentPet(), panel->currentPet());
    EXPECT_EQ(panel->panelJingLingJinJie()->node()->position(), Vec2(0, 0));

    // The level-up tab hands the guide its first item slot once the view is in.
    tap(tab(panel, View::LevelUp));
    runFor(kSlide);
    EXPECT_TRUE(panel->panelJingLingShengJi()->guideFollows());
    tap(tab(panel, View::StarUp));
    runFor(kSlide);

    // The shown view's tab only lights again; the evolution view is placed at once, without the header.
    tap(tab(panel, View::StarUp));
    EXPECT_EQ(shownViews(panel).size(), 1U);
    EXPECT_TRUE(tab(panel, View::StarUp)->isHighlighted());
    // Evolution needs no wait before the checks. From there the way back to the information view
    // is a slide again, and the header returns with it.
    tap(tab(panel, View::Evolution));
    ASSERT_EQ(shownViews(panel).size(), 1U);
    EXPECT_EQ(shownViews(panel).front(), panel->panelJingLingJinHua()->node());
    EXPECT_FALSE(panel->nodeChongWu()->isVisible());
    tap(tab(panel, View::Information));
    runFor(kSlide);
    EXPECT_EQ(shownViews(panel).front(), panel->panelJingLingXinXi()->node());
    EXPECT_TRUE(panel->nodeChongWu()->isVisible());

    // A slide that waits for another gives way to a view that is placed meanwhile.
    tap(tab(panel, View::LevelUp));
    tap(tab(panel, View::StarUp));
    tap(tab(panel, View::Compose));
    // Waits long enough for the pending star-up slide to have tried again. If it were still alive,
    // it would put its view in place of the compose view.
    runFor(kSlide);
    ASSERT_EQ(shownViews(panel).size(), 1U);
    EXPECT_EQ(shownViews(panel).front(), panel->panelJingLingHeCheng()->node());
}

TEST_F(PetScreenTest, AClosedFeatureDimsItsTabAndAnswersWithItsLevel) {
    // The rows are set before the screen opens, because the tabs take their look from them then.
    // Star-up needs level 99, and composing, which is 505, has no row at all.
    setRows<UIInfoModel>(R"([{"id": 502, "level": 1}, {"id": 503, "level": 99}, {"id": 504, "level": 1}])");
    Panel* panel = open(View::Information);
    EXPECT_TRUE(tab(panel, View::LevelUp)->isBright());
    EXPECT_FALSE(tab(panel, View::StarUp)->isBright());
    EXPECT_TRUE(tab(panel, View::Compose)->isBright()) << "A missing row leaves the button";
    EXPECT_TRUE(hasLogged("UIInfoModel <505> 獲取失敗!!!"));
    EXPECT_TRUE(hasLogged("UIInfoModel精靈重生獲取失敗!!!"));
    // The lock level of rebirth is 20 even when its row is missing.
    EXPECT_EQ(panel->reBornLockNum(), 20);

    tap(tab(panel, View::StarUp));
    EXPECT_EQ(toast(), "該功能將在99級後解瑣！");
    EXPECT_EQ(panel->currentView(), View::Information);
    // A tab whose row is missing can still be used: the compose view opens, where the star-up tab
    // just answered with a toast.
    tap(tab(panel, View::Compose));
    EXPECT_EQ(panel->currentView(), View::Compose);
}

TEST_F(PetScreenTest, AComposedFragmentsTileChangesEvenWhenADragMovedTheChoiceOffIt) {
    // "DeleteSuiPianTuBiao" after the last of a fragment, "UpdateSuiPianTuBiao" while some are left.
    const struct {
        const char* notification;
        const char* tiles;
        const char* shown;
    } cases[] = {
        {JingLingHeChengPanel::kFragmentsGone, "first", "first"},
        {JingLingHeChengPanel::kFragmentsLeft, "both", "second"},
    };
    for (const auto& [notification, tiles, shown] : cases) {
        SCOPED_TRACE(notification);
        Panel* panel = open(View::Compose);
        const std::string first = panel->chipList()[0]->itemId();
        const std::string second = panel->chipList()[1]->itemId();
        tap(chipTile(panel, 1));
        ASSERT_EQ(panel->panelJingLingHeCheng()->fragmentId(), second);
        // A drag on the first tile moves the choice, and leaves the compose view on the second.
        dragBy(chipTile(panel, 0), {0, 25});
        EXPECT_EQ(panel->currentChipIndex(), 0);
        EXPECT_EQ(panel->currentChip()->itemId(), first);
        EXPECT_EQ(panel->panelJingLingHeCheng()->fragmentId(), second);
        EXPECT_TRUE(hasLogged("[failed] listview is scrolling, stop change petchip index = 0"));

        ObserverManager::postMessage(notification);
        const std::string both = formatText("%s %s", first, second);
        // When the fragments are gone, the second tile leaves and the compose view turns to the
        // first. When some are left, both tiles stay and so does the view.
        EXPECT_EQ(chipTiles(panel), std::string{tiles} == "both" ? both : first);
        EXPECT_EQ(panel->panelJingLingHeCheng()->fragmentId(), std::string{shown} == "first" ? first : second);
        scene_->removeFromParent();
    }
}

TEST_F(PetScreenTest, TheFragmentListStartsAgainFromItsFirstAndAnEmptyOneChoosesNothing) {
    Panel* panel = open(View::Compose);
    tap(chipTile(panel, 1));
    ASSERT_EQ(panel->currentChipIndex(), 1);

    const struct {
        bool emptied;
        int count;
    } cases[] = {{false, 2}, {true, 0}};
    // The first round only leaves the view and comes back, which must put the choice from index 1
    // back to 0. The second also uses up all fragments while the view is away.
    for (const auto& [emptied, count] : cases) {
        SCOPED_TRACE(emptied);
        tap(tab(panel, View::Information));
        runFor(kSlide);
        if (emptied) {
            for (const ItemModel* chip : ItemManager::getInstance()->getSortedPetChipList()) {
                ItemManager::getInstance()->subItem(chip->itemId(), chip->count());
            }
        }
        tap(tab(panel, View::Compose));
        // The list is filled anew at a tile a frame, so three frames are enough for its two tiles.
        runFrames(3);
        // The index is 0 for an empty list too. Whether a fragment is chosen at all can be told
        // only from currentChip, which is then null.
        EXPECT_EQ(panel->currentChipIndex(), 0);
        EXPECT_EQ(chipList(panel)->itemCount(), count);
        EXPECT_EQ(panel->currentChip(), count ? panel->chipList().front().get() : nullptr);
    }
    // Whatever composition ends next finds no tile of its fragment, and leaves the list as it is.
    for (const char* notification : {JingLingHeChengPanel::kFragmentsGone, JingLingHeChengPanel::kFragmentsLeft}) {
        ObserverManager::postMessage(notification);
        EXPECT_EQ(chipList(panel)->itemCount(), 0);
        EXPECT_EQ(panel->currentChip(), nullptr);
    }
}

TEST_F(PetScreenTest, ADeletedPetLeavesTheListAndTheChosenPetStays) {
    Panel* panel = open(View::Information, "p9");
    const int index = panel->currentPetIndex();
    const std::string before = petTiles(panel);
    // The pet to delete has to stand before p9, so that the index of the choice drops by one while
    // the chosen pet stays the same.
    ObserverManager::postMessage(EventManager::kPetDeleted, std::string{"p1"});
    // Cuts off everything up to the first space, which is the first tile's id. This expects p1 to
    // lead the bag's order.
    EXPECT_EQ(petTiles(panel), before.substr(before.find(' ') + 1));
    EXPECT_EQ(panel->currentPetIndex(), index - 1);
    EXPECT_EQ(panel->currentPet()->id(), "p9");
    // A tile's tag is its place in the list. After a removal the later tiles must be numbered
    // anew, or a tap on one would choose its neighbour.
    for (int each = 0; each < petList(panel)->itemCount(); ++each) {
        EXPECT_EQ(petList(panel)->itemAt(each)->children().front()->tag(), each);
    }
    ASSERT_EQ(panel->petList().size(), static_cast<std::size_t>(petList(panel)->itemCount()));
}

TEST_F(PetScreenTest, AComposedPetJoinsTheEndOfTheListAsNew) {
    Panel* panel = open(View::Compose);
    // Held here for the whole test, because the notification carries a bare pointer and the pet is
    // compared again afterwards.
    const Retained<PetModel> composed = PetModel::createWithString(
        R"({"id": "p99", "pid": "1009", "level": 1, "stair": 0, "exp": 0, "maxExp": 100, "up": 0, "hp": 270,
            "att": 54, "def": 27, "speatt": 54, "spedef": 27, "speed": 45,
            "base": {"hp": 270, "att": 54, "def": 27, "speatt": 54, "spedef": 27, "speed": 45}})");
    ASSERT_NE(composed, nullptr);
    const std::string before = petTiles(panel);
    ObserverManager::postMessage(JingLingHeChengPanel::kComposed, composed.get());
    // The new pet goes to the end whatever its place in the bag's sorting would be, and its tag is
    // the last index.
    EXPECT_EQ(petTiles(panel), before + " p99");
    EXPECT_TRUE(petTile(panel, "p99")->parts().imageNew->isVisible());
    EXPECT_EQ(panel->petList().back(), composed);
    EXPECT_EQ(petTile(panel, "p99")->tag(), petList(panel)->itemCount() - 1);
}

TEST_F(PetScreenTest, ComposingRemovesItsOwnTileThoughAnotherFragmentWasChosenBeforeTheReport) {
    Panel* panel = open(View::Compose);
    // The rest of the test names both fragments by id, so it stops here if the sample bag holds
    // others or lists them in another order.
    ASSERT_EQ(chipTiles(panel), "101002 101010");
    EXPECT_TRUE(panel->panelDiBan()->imageHeChengRedPoint()->isVisible());
    tap(panel->panelJingLingHeCheng()->buttonHeCheng());
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/merge"), 1);
    // The light has ended, and a tap closes the new pet's panel; the report comes 2.1 s after the reply.
    runFor(1.2);
    tap(Vec2{568, 320});
    tap(chipTile(panel, 1));
    ASSERT_EQ(panel->currentChip()->itemId(), "101010");
    runFor(1.5);
    // The first fragment's tile goes although the second was chosen by then: the report is about
    // the fragment that was composed, not the one on show.
    EXPECT_EQ(chipTiles(panel), "101010");
    EXPECT_EQ(panel->currentChip()->itemId(), "101010");
    EXPECT_EQ(panel->panelJingLingHeCheng()->fragmentId(), "101010");
    EXPECT_FALSE(panel->panelDiBan()->imageHeChengRedPoint()->isVisible()) << "No fragment is complete now";
}

TEST_F(PetScreenTest, ClosingTheScreenAtAnyFrameStopsItsFillsAndLeavesNothingRunning) {
    // The stays cover a list without a tile, one with a single tile, a full fragment list beside a
    // pet list that is still filling, and a pet list further along.
    for (const int frames : {0, 1, 3, 8}) {
        SCOPED_TRACE(frames);
        scene_ = PetInfoScene::create(View::Compose, "");
        onStage(scene_.get());
        runFrames(frames);
        tap(scene_->panelFramework()->panelDiBan()->buttonFanHui());
        EXPECT_EQ(scene()->getChildByName(PetInfoScene::kName), nullptr);
        // The closed screen is still held by scene_, so its list can be counted. A fill that had
        // not stopped would add tiles during the next five frames.
        const int tiles = petList(panel())->itemCount();
        runFrames(5);
        EXPECT_EQ(petList(panel())->itemCount(), tiles);
        // Gives up the fixture's hold, and the two frames let anything still scheduled for the
        // screen come up; an error from it would show in the log.
        scene_ = nullptr;
        runFrames(2);
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(PetScreenTest, ClosingTheScreenUnloadsTheEffectsOfItsHeader) {
    Panel* panel = open(View::Information, "p9");
    const int quality = panel->currentPet()->race()->quality();
    ASSERT_GT(quality, 1) << "Grey has no effect to unload";
    // Qualities count from 1 and the names from 0, so quality 2 reads the second name.
    const std::string colour = Config::Pet::colorNames[quality - 1];
    const std::string folder = "ui/animation/home/PetEffect" + colour + "/" + colour + "Method/";
    const std::string sheet = folder + "fazhenhong0.plist";
    const std::string armature = folder + colour + "Method.json";
    // Both files have to be loaded at this point, or their absence at the end would say nothing
    // about unloading.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->hasSheet(sheet));
    ASSERT_TRUE(ArmatureCache::getInstance()->hasFile(armature));

    tap(panel->panelDiBan()->buttonFanHui());
    // Leaving the stage does not unload the effects; they go only when the last hold on the screen
    // is dropped.
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSheet(sheet)) << "The screen still holds its header";
    scene_ = nullptr;
    runFrames(2);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSheet(sheet));
    EXPECT_FALSE(ArmatureCache::getInstance()->hasFile(armature));
}

TEST_F(PetScreenTest, AnOpeningLeavesNothingBehindOnceTheScreenIsClosed) {
    // One full round: every tab in turn, an item used on the level-up view, then the back button.
    // It ends by clearing scene_, since a screen still held by the fixture would count as left
    // behind.
    const auto openAndClose = [this] {
        Panel* panel = open(View::Information);
        for (int view = View::LevelUp; view <= View::Compose; ++view) {
            tap(tab(panel, view));
            runFor(kSlide);
            if (view != View::LevelUp) continue;
            tap(panel->panelJingLingShengJi()->panelsSuoXuWuPin().front());
            awaitReplies();
            runFor(1);
        }
        tap(panel->panelDiBan()->buttonFanHui());
        scene_ = nullptr;
        runFor(1);
    };
    expectNothingLeftBehind(openAndClose, 5);
}

TEST_F(PetScreenTest, GuideNotificationsEndAndPlaceTheirStepsAgain) {
    Panel* panel = open(View::LevelUp);
    // Each would subscribe the guide's notification again from within it, for ever, if its handler did so.
    for (const char* name : {"Guide_JingLingShengJi", "Guide_39011", "Guide_605", "Guide_JingLingShengJi"}) {
        ObserverManager::postMessage(name);
    }
    GuideManager::postMessage();
    GuideManager::postMessage();
    // The first tap changes the view and the second hits the tab already shown. The guide's
    // message after them must not move the screen elsewhere.
    tap(tab(panel, View::Information));
    runFor(kSlide);
    tap(tab(panel, View::Information));
    GuideManager::postMessage();
    EXPECT_EQ(panel->currentView(), View::Information);
}

TEST_F(PetScreenTest, TheGuideLeadsFromTheLevelUpTabToAnItemAndBack) {
    // The steps left from signing in are cleared first, so that guide 102 alone decides where the
    // ring points. Both calls come before the opening, which places the first step.
    GuideManager::getInstance()->clear();
    GuideManager::getInstance()->addGuide("102");
    Panel* panel = open(View::Information, "p9");
    // The qualified call takes Node's own lookup, whatever the panel's class declares under the
    // same name.
    const auto overlay = [panel] { return panel->Node::getChildByName(GuideHelper::kOverlayName); };
    const auto pointsAt = [&](const Node* target) {
        const Node* ring = overlay() ? overlay()->find("Image_Ring") : nullptr;
        // The ring's position is relative to its parent, so it is turned into world coordinates
        // before it is compared with the target's centre. Up to 20 units apart counts as pointing
        // at it, and no overlay or no ring counts as not pointing.
        return ring && distanceBetween(ring->parent()->toWorld(ring->position()), centerOf(target)) < 20;
    };
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(pointsAt(tab(panel, View::LevelUp)));

    tap(tab(panel, View::LevelUp));
    runFrames(2);
    EXPECT_EQ(panel->currentView(), View::LevelUp);
    // The tap on the tab ends step 603 before the slide is over. The next step needs the view to
    // be in, hence the wait before the slot is checked.
    EXPECT_TRUE(GuideManager::getInstance()->isGuideFinished("603"));
    runFor(kSlide);
    Button* slot = panel->panelJingLingShengJi()->panelsSuoXuWuPin().front();
    EXPECT_TRUE(pointsAt(slot));

    tap(slot);
    awaitReplies();
    runFrames(2);
    // Using the item ends step 604, and the ring moves on to the back button.
    EXPECT_TRUE(GuideManager::getInstance()->isGuideFinished("604"));
    EXPECT_TRUE(pointsAt(panel->panelDiBan()->buttonFanHui()));
}

TEST_F(PetScreenTest, ScriptsOpenTheScreenAndPickItsPet) {
    // petScreen is a global, so the later chunks can go on using the same screen.
    lua(R"(
        petScreen = qm.PetInfoScene:create(3, "p2")
        tv.Stage:getInstance():runningScene():addChild(petScreen)
    )");
    runFrames(20);
    EXPECT_EQ(lua<std::string>("return petScreen:panelFramework():currentPet():id()"), "p2");
    lua("petScreen:updateWithPet('p5')");
    EXPECT_EQ(lua<std::string>("return petScreen:panelFramework():currentPet():id()"), "p5");
    // On an open screen an unknown id keeps the pet on show. This differs from an opening, where
    // it leads to the first pet.
    lua("petScreen:updateWithPet('nobody')");
    EXPECT_EQ(lua<std::string>("return petScreen:panelFramework():currentPet():id()"), "p5");
    EXPECT_EQ(lua<int>("return petScreen:panelFramework():reBornLockNum()"), 20);
    EXPECT_EQ(lua<int>("return petScreen:panelFramework():loadPetCurrentNum()"), currentPetBag()->size());
    // Compares the nodes themselves: the panel's root node has to be the very scene the script
    // created.
    EXPECT_EQ(lua<Node*>("return petScreen:panelFramework():rootNode()"), lua<Node*>("return petScreen"));
    lua("petScreen:panelFramework():panelDiBan():setHeChengRedPointVisible(true)");
    EXPECT_TRUE(lua<bool>("return petScreen:panelFramework():panelDiBan():imageHeChengRedPoint():isVisible()"));
    EXPECT_EQ(takeScriptErrors(), "");
}

class NarrowScreenTest : public PetScreenTest {
protected:
    // The second argument asks the base for the narrow screen at construction, so it holds before
    // a test opens anything.
    NarrowScreenTest() : PetScreenTest("{}", true) {}
};

TEST_F(NarrowScreenTest, TheScreenAndItsViewsMoveLeftAndTheViewsShrink) {
    Panel* panel = open(View::Evolution, "p3");
    EXPECT_EQ(scene_->position(), Vec2(-60, 0));
    EXPECT_FLOAT_EQ(panel->nodeMianBan()->scaleX(), 0.95F);
    EXPECT_EQ(panel->nodeMianBan()->position(), Vec2(-50, 0));
    EXPECT_EQ(panel->panelJingLingJinHua()->node()->position(), Vec2(44, 0));
    // The screen moves left by 60, so the left edge of the back button is checked in world
    // coordinates, where anything below 0 would be cut off.
    EXPECT_GE(panel->panelDiBan()->buttonFanHui()->toWorld({0, 0}).x, 0) << "The back button stays whole";

    tap(tab(panel, View::StarUp));
    runFor(kSlide);
    // Posts the choice of p9 to the star-up view, so that the button below leads to the question.
    ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{"p9"});
    tap(panel->panelJingLingJinJie()->buttonJinJie());
    // The question is found by its type among the scene's children. The check after it has to stop
    // the test, as the iterator is read next.
    const auto question = std::ranges::find_if(
        scene()->children(), [](const Node* child) { return dynamic_cast<const TongYongQueRenKuang*>(child); });
    ASSERT_NE(question, scene()->children().end());
    EXPECT_EQ((*question)->position().x, -88);
}

class EmptyBagTest : public PetScreenTest {
protected:
    // The user data holds an empty pet list, so each view has to open with no pet at all.
    EmptyBagTest() : PetScreenTest(R"({"petList": []})") {}
};

TEST_F(EmptyBagTest, EveryViewOpensEmptyAndEveryActionDoesNothing) {
    for (int view = View::Information; view <= View::Compose; ++view) {
        SCOPED_TRACE(view);
        Panel* panel = open(view);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->currentPet(), nullptr);
        EXPECT_EQ(petList(panel)->itemCount(), 0);
        scene_->removeFromParent();
    }
    EXPECT_TRUE(hasLogged("[PetInfoFrameworkPanel] 用戶沒有寵物！userid = "));

    Panel* panel = open(View::Information);
    // The tabs must go on switching without a pet. The round ends on the level-up view, whose item
    // slot is used next.
    for (int view : {View::LevelUp, View::StarUp, View::Evolution, View::Compose, View::Information, View::LevelUp}) {
        tap(tab(panel, view));
        runFor(kSlide);
        EXPECT_EQ(panel->currentView(), view);
    }
    tap(panel->panelJingLingShengJi()->panelsSuoXuWuPin().front());
    // Holds the slot for two seconds, well past a tap. With no pet neither the tap nor the hold
    // may use an item or open the item's dialog.
    press(panel->panelJingLingShengJi()->panelsSuoXuWuPin().front());
    runFor(2);
    release();
    tap(panel->panelJingLingDongHua()->buttonReBorn());
    tap(tab(panel, View::StarUp));
    runFor(kSlide);
    tap(panel->panelJingLingJinJie()->buttonJinJie());
    tap(tab(panel, View::Evolution));
    tap(panel->panelJingLingJinHua()->buttonJinHua());
    // Waits before counting, so that a request sent by any of the taps above would have been seen.
    awaitReplies();
    for (const char* path : {"pet/addexpbytool", "pet/advance", "pet/evolution"})
        EXPECT_EQ(requestsTo(path), 0) << path;
    EXPECT_EQ(argumentsOfPanel("gui.ui.pet.ReBorn"), std::nullopt);
    EXPECT_EQ(scene()->find("gui.ui.dialogs.ToolInfoDialog"), nullptr);
}

}  // namespace
}  // namespace Testing
