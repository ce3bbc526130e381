/*
 * Checks the tab bar, the list column and the star-up pop-up of the pet screen one at a time, each
 * bound to a small tree built by hand or put straight on the stage. A test makes its panel through
 * a fixture helper, drives it with touches, table rows or manager state, and reads the result back
 * from the panel's nodes. The panels share the signed-in user, the managers and the tables, so a
 * test sets those before the call that reads them. Delayed steps and replies need stepped time
 * between an action and its check. A second fixture repeats the layout checks on a narrow screen.
 */
#include "core/tables/UIInfoModel.h"
#include "core/timers/AddNum.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/UserModel.h"
#include "game/player/items/ItemManager.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/pets/panels/PetInfoGetCompletePetPanel.h"
#include "screens/pets/panels/PetInfoJingLingLieBiaoPanel.h"
#include "screens/pets/views/JingLingHeChengPanel.h"
#include "support/GameTest.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using Popup = PetInfoGetCompletePetPanel;

/// A piece of the pet screen's layout, as the screen binds its panels to it: a holder and, in it, the tree.
template <class Panel>
Panel* bindToTree(const std::vector<std::pair<Widget*, const char*>>& children) {
    Layout* holder = Layout::create();
    Stage::getInstance()->runningScene()->addChild(holder);
    Layout* tree = Layout::create();
    holder->addChild(tree);
    // Children stand in a row from x 100, 90 apart, in the order given: the first at 100, the
    // third at 280, the thirteenth at 1180. The narrow-screen test computes its expected positions
    // from this, so a new start, step or order has to be carried over there.
    float x = 100;
    for (const auto& [child, name] : children) {
        child->setName(name);
        // A child that brings its own width keeps its size, as the 600 by 110 list does; one whose
        // width is still zero gets 80 by 60.
        if (child->getContentSize().width == 0) child->setContentSize({80, 60});
        child->setPosition({x, 300});
        tree->addChild(child);
        x += 90;
    }
    Panel* panel = Panel::create();
    // ASSERT_TRUE returns without a value and so does not compile in a function that returns a
    // pointer. With EXPECT_TRUE a failed binding is reported and the panel is returned all the
    // same.
    EXPECT_TRUE(panel->initWithWidget(tree));
    return panel;
}

class PetScreenPanelsTest : public GameTest {
protected:
    // Signing in here and not in a constructor lets a derived fixture change the screen first and
    // then call this.
    void SetUp() override { signInAsAdvanced(); }

    static PetInfoDiBanPanel* tabBar() {
        std::vector<std::pair<Widget*, const char*>> children;
        for (const char* name : {"Button_XiangXiXinXi", "Button_JinJie", "Button_JinHua", "Button_ShengJi",
                                 "Button_HeCheng", "Button_FanHui"}) {
            children.emplace_back(Button::create(), name);
        }
        children.emplace_back(Layout::create(), "Node_MianBan");
        // Image_17_0 has to stay the last of the thirteen children, because the narrow-screen test
        // expects it at index 12 of the row.
        for (const char* name : {"Image_DiZuo", "Image_DiZuo_JinHua_Left", "Image_DiZuo_JinHua_Right",
                                 "Image_JinHuaRedPoint", "Image_HeChengRedPoint", "Image_17_0"}) {
            children.emplace_back(ImageView::create(), name);
        }
        return bindToTree<PetInfoDiBanPanel>(children);
    }

    static PetInfoJingLingLieBiaoPanel* listColumn() {
        ListView* list = ListView::create();
        list->setContentSize({600, 110});
        return bindToTree<PetInfoJingLingLieBiaoPanel>(
            {{Button::create(), "Button_TuJian"}, {list, "ListView_JingLingLieBiao"}});
    }

    // Counts the children with the tag, where getChildByTag would give back one of them, so a dot
    // that was added twice shows up as 2.
    static int dotsOf(const Node* button, int tag) {
        return static_cast<int>(
            std::ranges::count_if(button->children(), [tag](const Node* child) { return child->tag() == tag; }));
    }

    /// The pictures on the pop-up's background whose path ends so.
    static std::vector<Node*> picturesOn(const Popup* popup, const std::string& ending) {
        // The result keeps the order of the background's children; the star test relies on that
        // when it takes index 0 for the leftmost star and the last entry for the one that pops in.
        std::vector<Node*> found;
        for (Node* child : popup->backGound()->children()) {
            const auto* image = dynamic_cast<const ImageView*>(child);
            if (image && image->picture().ends_with(ending)) found.push_back(child);
        }
        return found;
    }

    // The pop-up is on the stage before it gets its pet. The pet may be null, which the closing
    // test makes use of.
    static Popup* popUpFor(PetModel* pet) {
        Popup* popup = onStage(Popup::create());
        popup->addPetBasciThing(pet);
        return popup;
    }
};

TEST_F(PetScreenPanelsTest, TheTabBarShowsTheDotsOfOpenFeaturesOnly) {
    // Level 99 closes evolution for this user, so its dot has to stay hidden through all the cases
    // below.
    setFeatureLevel(504, 99);
    PetInfoDiBanPanel* bar = tabBar();
    EXPECT_FALSE(bar->imageJinHuaRedPoint()->isVisible());
    EXPECT_FALSE(bar->imageHeChengRedPoint()->isVisible());
    EXPECT_EQ(dotsOf(bar->buttonShengJi(), PetInfoDiBanPanel::kShengJiRedPointTag), 0);

    struct Case {
        int readyToCompose;
        bool composeDot;
    };
    const UserModel* user = currentUser();
    // The same bar is updated three times, so the counts of 1 below also prove that a later update
    // adds no second dot. The case of -1 shows that a negative number of ready fragments counts as
    // none.
    for (const Case each : {Case{2, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(each.readyToCompose);
        ItemManager::getInstance()->set_canCompositePetChipCount(each.readyToCompose);
        bar->updateDiBanRedPoint();
        // The dots of level-up and star-up are made once, and found again by their tags.
        ASSERT_EQ(dotsOf(bar->buttonShengJi(), PetInfoDiBanPanel::kShengJiRedPointTag), 1);
        ASSERT_EQ(dotsOf(bar->buttonJinJie(), PetInfoDiBanPanel::kJinJieRedPointTag), 1);
        EXPECT_EQ(bar->buttonShengJi()->getChildByTag(PetInfoDiBanPanel::kShengJiRedPointTag)->isVisible(),
                  user->canPetUpgrade());
        EXPECT_EQ(bar->buttonJinJie()->getChildByTag(PetInfoDiBanPanel::kJinJieRedPointTag)->isVisible(),
                  user->canPetAdvance());
        EXPECT_EQ(bar->imageHeChengRedPoint()->isVisible(), each.composeDot);
        EXPECT_FALSE(bar->imageJinHuaRedPoint()->isVisible()) << "Evolution is closed";
    }
    const Node* dot = bar->buttonShengJi()->getChildByTag(PetInfoDiBanPanel::kShengJiRedPointTag);
    EXPECT_EQ(dot->position(), Vec2(127, 50));
    EXPECT_EQ(dot->localZOrder(), 10);

    // A closed feature, and one that the table lacks, leave their dot as it is.
    bar->setJinHuaRedPointVisible(true);
    EXPECT_FALSE(bar->imageJinHuaRedPoint()->isVisible());
    setFeatureLevel(504, 1);
    bar->setJinHuaRedPointVisible(true);
    EXPECT_TRUE(bar->imageJinHuaRedPoint()->isVisible());
    // Leaves 504 as the sole row, so composing has none. The last case above hid the compose dot,
    // and a request to show it must now change nothing.
    setRows<UIInfoModel>(R"([{"id": 504, "level": 1}])");
    bar->setHeChengRedPointVisible(true);
    EXPECT_FALSE(bar->imageHeChengRedPoint()->isVisible());
    EXPECT_FALSE(hasLogged("TiShiHongDian")) << log();
}

TEST_F(PetScreenPanelsTest, TheHandbookButtonFetchesTheSpeciesOnceAndHidesThePetScreenUnderTheHandbook) {
    PetInfoJingLingLieBiaoPanel* column = listColumn();
    EXPECT_FLOAT_EQ(column->listviewJingLingLieBiao()->itemMargin(), -10);
    EXPECT_TRUE(column->listviewJingLingLieBiao()->bounces());
    EXPECT_TRUE(column->listviewJingLingLieBiao()->hasInertia());
    // A bare node is enough here, since the test looks at nothing but its visibility. It bears the
    // same name as the opened pet screen.
    Node* petScreen = onStage(Node::create());
    petScreen->setName("PetInfo");

    RecordedSounds sounds;
    press(column->buttonTuJian());
    EXPECT_FLOAT_EQ(column->buttonTuJian()->scaleX(), 0.8F);
    EXPECT_EQ(sounds.effects.size(), 1U);
    // A cancelled touch gives the button its size back but must not count as a tap. The second of
    // play that follows gives a wrongly sent request the time to show up.
    Touches::getInstance()->cancelled();
    EXPECT_FLOAT_EQ(column->buttonTuJian()->scaleX(), 1);
    playFor(1);
    EXPECT_TRUE(server_.requests("atlas/all").empty());

    // The second round finds the species already fetched and opens the handbook without asking
    // again, which the request count of 1 after the loop proves. Each round has to close the
    // handbook, or the next tap would not start from the visible pet screen.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        tap(column->buttonTuJian());
        EXPECT_FLOAT_EQ(column->buttonTuJian()->scaleX(), 1);
        playFor(1);
        ASSERT_NE(scene()->find("gui.ui.handbook.Handbook"), nullptr);
        EXPECT_FALSE(petScreen->isVisible());
        tap(scene()->find("gui.ui.handbook.Handbook")->find("Button_Close"));
        EXPECT_TRUE(petScreen->isVisible());
        EXPECT_EQ(scene()->find("gui.ui.handbook.Handbook"), nullptr);
    }
    // Only the request layer's own parameters, and only the first time.
    ASSERT_EQ(server_.requests("atlas/all").size(), 1U);
    std::vector<std::string> names;
    for (const auto& [name, value] : sent("atlas/all").parameters) names.push_back(name);
    EXPECT_THAT(names, ElementsAreArray({"appversion", "channel", "platform", "token", "uid", "uuid"}));

    std::vector<std::string> species;
    for (const RaceModel* race : PetManager::getInstance()->raceHistory()) species.push_back(race->id());
    // Each species of the bag once, in the bag's order, though three pets are of 1009.
    EXPECT_THAT(species, ElementsAreArray({"1001", "1002", "1010", "1008", "1012", "1007", "1003", "1006", "1005",
                                           "1011", "1004", "1009"}));
}

TEST_F(PetScreenPanelsTest, ARefusedSpeciesListStillOpensTheHandbook) {
    PetInfoJingLingLieBiaoPanel* column = listColumn();
    // The refusal has to be set up before the tap that sends the request.
    refuseNext("atlas/all", 1, "稍後再試");
    tap(column->buttonTuJian());
    playFor(1);
    EXPECT_NE(scene()->find("gui.ui.handbook.Handbook"), nullptr);
    EXPECT_TRUE(PetManager::getInstance()->raceHistory().empty());
    // A refused reply must not leave the touches blocked, or the player could not use the handbook
    // that has just opened.
    EXPECT_FALSE(areTouchesBlocked());
}

TEST_F(PetScreenPanelsTest, TheStarUpPopUpRollsTheStatsFromTheFormerStarToTheNew) {
    RecordedSounds sounds;
    PetModel* pet = currentPetBag()->getPetById("p1");
    Popup* popup = popUpFor(pet);
    EXPECT_EQ(popup->latterPet(), pet);
    ASSERT_NE(popup->currentPet(), nullptr);
    // The pop-up holds two pets: the one passed in as the latter, and as the current one the same
    // pet a star lower, from which the former values come.
    EXPECT_EQ(popup->currentPet()->stair(), pet->stair() - 1);
    EXPECT_EQ(sounds.effects.size(), 2U) << "The pop-up, then the changes";

    const auto former = popup->formerValues();
    const auto latter = popup->latterValues();
    EXPECT_EQ(latter.front(), static_cast<int>(pet->property()->hp()));
    EXPECT_EQ(latter.back(), static_cast<int>(pet->property()->speed()));
    std::vector<std::string> changes;
    // The bitmap texts on the background are the gains, in the order of the stats. A stat that
    // goes from 100 to 130 has to show "+30".
    for (Node* child : popup->backGound()->children()) {
        if (const auto* change = dynamic_cast<const BitmapText*>(child)) changes.push_back(change->text());
    }
    std::vector<std::string> expected;
    for (int stat = 0; stat < Popup::kStats; ++stat) {
        EXPECT_EQ(popup->numberLabel(stat)->text(), std::to_string(former.at(stat)));
        EXPECT_GT(latter.at(stat), former.at(stat));
        expected.push_back("+" + std::to_string(latter.at(stat) - former.at(stat)));
    }
    EXPECT_EQ(changes, expected);
    // Hp at the left of the first row, speed at the right of it.
    EXPECT_EQ(popup->numberLabel(0)->position(), Vec2(397.6F, 182.4F));
    // Speed is the last of the stats, at index 5, yet it shares the height 182.4 with hp at index
    // 0.
    EXPECT_EQ(popup->numberLabel(5)->position(), Vec2(738.4F, 182.4F));

    // kStop is the state both before the roll starts and after it ends. The check for kRunning in
    // between is therefore needed, or a roll that never began would pass as finished.
    runFor(0.45);
    EXPECT_EQ(popup->rollState(0), AddNum::kStop) << "Not before half a second";
    runFrames(3);
    EXPECT_EQ(popup->rollState(0), AddNum::kRunning);
    ASSERT_TRUE(runUntil([popup] { return popup->rollState(0) == AddNum::kStop; }, 5));
    for (int stat = 0; stat < Popup::kStats; ++stat) {
        EXPECT_EQ(popup->numberLabel(stat)->text(), std::to_string(latter.at(stat)));
    }
    EXPECT_FALSE(hasLogged("not found")) << log();
}

TEST_F(PetScreenPanelsTest, TheStarsAreLaidOutForOneToSevenAndTheLastOnePopsIn) {
    struct Case {
        int stars;
        float firstX;
    };
    // Further stars follow 34.1 apart, so three of them stand at 538.39, 572.49 and 606.59. For 0
    // and 8 no star is placed, and their firstX is never read.
    for (const Case each : {Case{1, 568.0F}, Case{3, 538.39F}, Case{7, 475.3F}, Case{0, 0}, Case{8, 0}}) {
        SCOPED_TRACE(each.stars);
        Popup* popup = popUpFor(PetModel::createWithString(formatText(R"({"pid": "1003", "stair": %d})", each.stars)));
        const std::vector<Node*> stars = picturesOn(popup, "getpet/start.png");
        const int placed = each.stars <= Popup::kMostStars ? each.stars : 0;
        ASSERT_EQ(std::ssize(stars), placed);
        for (int i = 0; i < placed; ++i) {
            EXPECT_NEAR(stars.at(i)->position().x, each.firstX + static_cast<float>(i) * 34.1F, 1e-3);
            EXPECT_FLOAT_EQ(stars.at(i)->position().y, 492.3F);
            // All but the last star are there from the start. With a single star, that one is the
            // last and begins hidden.
            EXPECT_EQ(stars.at(i)->isVisible(), i + 1 < placed);
        }
        // After 0.35 s the last star is visible and larger than its full picture; 0.5 s later it
        // has shrunk to its resting scale of 0.4.
        runFor(0.35);
        if (placed > 0) {
            EXPECT_TRUE(stars.back()->isVisible());
            EXPECT_GT(stars.back()->scaleX(), 1);
        }
        runFor(0.5);
        if (placed > 0) {
            EXPECT_FLOAT_EQ(stars.back()->scaleX(), 0.4F);
        }
        popup->removeFromParent();
    }
}

TEST_F(PetScreenPanelsTest, TheLightBehindThePetFollowsTheQualityOfItsSpecies) {
    // Adds a species whose quality has no light, to show that the pop-up then goes without the
    // picture.
    addRows<RaceModel>(R"({"id": 9092, "chinesename": "怪光", "quality": 7})");
    const std::pair<const char*, const char*> cases[] = {
        {"1009", "yellow.png"}, {"1003", "green.png"}, {"1001", "blue.png"},   {"1002", "purple.png"},
        {"1010", "yellow.png"}, {"1012", "red.png"},   {"9092", "(no light)"},
    };
    for (const auto& [species, light] : cases) {
        SCOPED_TRACE(species);
        Popup* popup = popUpFor(PetModel::createWithString(formatText(R"({"pid": "%s", "stair": 2})", species)));
        std::string shown = "(no light)";
        for (Node* child : popup->children()) {
            const auto* image = dynamic_cast<const ImageView*>(child);
            // The light is recognised by its z order of 9 among the pop-up's direct children.
            // Another image at that order would be taken for it.
            if (image && child->localZOrder() == 9) shown = image->picture().substr(image->picture().rfind('/') + 1);
        }
        EXPECT_EQ(shown, light);
        popup->removeFromParent();
    }
}

TEST_F(PetScreenPanelsTest, ATouchAnywhereClosesThePopUpWithOrWithoutAPet) {
    // The cast gives both entries the type PetModel*, which the deduced initializer list needs; a
    // plain nullptr would not compile.
    for (PetModel* pet : {currentPetBag()->getPetById("p1"), static_cast<PetModel*>(nullptr)}) {
        Popup* popup = popUpFor(pet);
        // Closing takes the pop-up off the stage. Without this hold nothing here would keep it
        // alive for the reads of its parent.
        const Retained<Popup> kept{popup};
        // What the pet shows comes a quarter of a second later.
        runFor(0.3);
        // The press alone leaves the pop-up open; it closes on the release.
        press(Vec2{30, 600});
        EXPECT_EQ(popup->parent(), scene());
        release();
        EXPECT_EQ(popup->parent(), nullptr);
    }
    EXPECT_TRUE(hasLogged("Error: PetInfoGetCompletePetPanel, pet is null"));
}

class NarrowPetScreenPanelsTest : public PetScreenPanelsTest {
protected:
    // The screen has to be narrow before the base signs in and before any panel is made, since the
    // panels are laid out as they are bound or created.
    void SetUp() override {
        useNarrowScreen();
        PetScreenPanelsTest::SetUp();
    }
};

TEST_F(NarrowPetScreenPanelsTest, OnA3By2ScreenThePanelsShrinkAndMove) {
    PetInfoDiBanPanel* bar = tabBar();
    const Node* frame = bar->find("Image_17_0");
    EXPECT_FLOAT_EQ(frame->scaleX(), 0.95F);
    // As the thirteenth child the frame was put at x 1180 and y 300; the narrow layout moves it by
    // 25 and 3, to 1205 and 303.
    EXPECT_EQ(frame->position(), Vec2(100 + 12 * 90 + 25, 303));

    PetInfoJingLingLieBiaoPanel* column = listColumn();
    EXPECT_FLOAT_EQ(column->scaleX(), 0.95F);
    EXPECT_EQ(column->position(), Vec2(60, 0));
    // The list gives up 120 of its width, from 600 to 480, and its button moves left by 125, from
    // 100 to -25.
    EXPECT_EQ(column->listviewJingLingLieBiao()->getContentSize(), Size(600 - 120, 110));
    EXPECT_EQ(column->buttonTuJian()->position(), Vec2(100 - 125, 300));

    EXPECT_EQ(JingLingHeChengPanel::create()->position(), Vec2(60, 0));
    EXPECT_EQ(Popup::create()->backGound()->position(), Vec2(-25, 0));
}

}  // namespace
}  // namespace Testing
