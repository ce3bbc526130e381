/*
 * These tests drive the star-up panel of the pet screen and check what it shows of a step's price.
 * They follow one path: open() builds the view, updateViewWithPet() fills it for a pet, and
 * costs() folds the slots into a short string that is compared with the chosen pet, the brightness
 * of the button and its glow. The price comes from the PetAdvanceModel table, so a test that
 * changes rows does so before it creates the pet that reads them. Later tests cover the guide
 * overlay, the life of the button's animations and the narrow layout.
 */
#include "core/containers/ObjectVector.h"
#include "engine/animation/Armature.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/PetViewTest.h"
#include "screens/pets/views/JingLingJinJiePanel.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using View = JingLingJinJiePanel;
using Tile = JingLingTouXiangPanel;

class PetStarUpViewTest : public PetViewTest<View> {
protected:
    explicit PetStarUpViewTest(bool isNarrow = false) : PetViewTest(isNarrow) {}

    // Returns the first pet tile among the slot's children, or null when the slot is empty or
    // holds a cost of another kind. The cast is needed because a slot can also hold the hint
    // beside the tile. The slot must be from 0 to kCostSlots - 1.
    Tile* petTile(int slot) const {
        for (Node* child : view_->panelsSuoXuWuPin()[slot]->children()) {
            if (auto* tile = dynamic_cast<Tile*>(child)) return tile;
        }
        return nullptr;
    }

    /// Each cost slot: "-" hidden, "." shown empty, "$" a cost of items or currency, "p14" the pet to be spent,
    /// "race1009" a species when no pet is chosen; "!" for a tile that is dimmed, "+" for the hint to change it.
    std::string costs() const {
        std::string text;
        for (int slot = 0; slot < View::kCostSlots; ++slot) {
            const Widget* holder = view_->panelsSuoXuWuPin()[slot];
            // Visibility settles the entry only for a slot without children; whatever is found in
            // the slot below replaces it.
            std::string entry = holder->isVisible() ? "." : "-";
            if (Tile* tile = petTile(slot)) {
                // A tile without a pet falls back to its species, and one with neither reads
                // "race?", so a broken tile fails the comparison instead of crashing the test.
                entry = tile->pet() ? tile->pet()->id() : "race" + (tile->race() ? tile->race()->id() : "?");
                if (tile->parts().imageMask->isVisible()) entry += "!";
                // The tile itself is one child, so a second one can only be counted as the hint.
                if (holder->childCount() == 2) entry += "+";
            } else if (holder->childCount() > 0) {
                entry = "$";
            }
            // The separator is left out before the first entry only, so a gold cost, a changeable
            // pet and two hidden slots read "$ p14+ - -".
            text += (text.empty() ? "" : " ") + entry;
        }
        return text;
    }
};

TEST_F(PetStarUpViewTest, AStarThatCostsGoldAndAPetOffersTheWeakestPetOfTheSpeciesToSpend) {
    open()->updateViewWithPet(pet("p3"));
    EXPECT_EQ(costs(), "$ p14+ - -");
    EXPECT_EQ(view_->selectedPetId(), "p14");
    EXPECT_TRUE(view_->buttonJinJie()->isBright());
    EXPECT_TRUE(glows());
    EXPECT_TRUE(part("Panel_Right")->isVisible());
    EXPECT_TRUE(part("Panel_SuoXuWuPing")->isVisible());
    EXPECT_FALSE(part("Label_Tip")->isVisible());
    // These labels hold one 0 for each star: four for the pet as it is, five for the pet after the
    // step.
    EXPECT_EQ(part<TextWidget>("AtlasLabel_JieShu")->text(), "0000");
    EXPECT_EQ(part<TextWidget>("AtlasLabel_JieShu_New")->text(), "00000");
    EXPECT_FLOAT_EQ(petTile(1)->scaleX(), 0.8F);
    EXPECT_FALSE(petTile(1)->parts().labelShuLiang->isVisible());
    // The log is read last, so that it covers the whole update above.
    EXPECT_FALSE(hasLogged("[Error]")) << log();
    EXPECT_FALSE(hasLogged("resource/images")) << log();
}

TEST_F(PetStarUpViewTest, ThePickerOffersTheCandidatesAndTheOnePickedIsSpent) {
    open()->updateViewWithPet(pet("p3"));
    tap(petTile(1));
    // The candidates reach the picker through the object named PetList in LuaManager, so the test
    // reads the list from there.
    const auto* offered = dynamic_cast<ObjectVector*>(LuaManager::getInstance()->getObject("PetList"));
    ASSERT_NE(offered, nullptr);
    // The first candidate is also the one that the view had chosen by itself.
    EXPECT_EQ(idsOf(offered->all<PetModel>()), "p14 p13 p12");
    Node* picker = scene()->getChildByName("gui.ui.share.SelectPet");
    ASSERT_NE(picker, nullptr);
    // The text means "at least 0 stars": this step sets no minimum for the pet to be spent.
    EXPECT_EQ(picker->find<Text>("Label_Need")->text(), "至少0星");
    EXPECT_TRUE(picker->find<Tile>("Pet_p14")->parts().imageHighligthed->isVisible());

    tap(picker->find("Pet_p12"));
    EXPECT_EQ(picker->parent(), nullptr);
    EXPECT_EQ(view_->selectedPetId(), "p12");
    EXPECT_EQ(costs(), "$ p12+ - -");

    // Showing the pet again starts from no choice.
    view_->updateViewWithPet(pet("p3"));
    EXPECT_EQ(view_->selectedPetId(), "p14");
    EXPECT_EQ(takeScriptErrors(), "");
}

TEST_F(PetStarUpViewTest, WithoutAPetToSpendTheTileShowsTheSpeciesAndOpensItsDialog) {
    // These three are all the candidates that the picker offers for this species, so the view has
    // nothing left to choose.
    for (const char* fodder : {"p12", "p13", "p14"}) currentPetBag()->removePet(fodder);
    // The row has to be in the table before the pet below is created.
    addRows<PetAdvanceModel>(R"({"id": 29, "cost": [[2, 1, 3, 100]], "costpet": [[2, 3, 9998, 1, 2, 1]]})");
    open()->updateViewWithPet(PetModel::createWithString(R"({"id": "x", "pid": "1010", "level": 30, "stair": 4})"));
    // The row names 9998, yet the tile shows 1009 for a pet of species 1010, so the species is
    // worked out for the pet and not copied from the row.
    EXPECT_EQ(costs(), "$ race1009! - -");
    EXPECT_EQ(petTile(1)->parts().textXingJi->text(), "00") << "The stars that the step asks for";
    EXPECT_EQ(view_->selectedPetId(), "");
    EXPECT_FALSE(view_->buttonJinJie()->isBright());
    EXPECT_FALSE(glows());

    tap(petTile(1));
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.RaceInfoDialog"), "1009");
}

TEST_F(PetStarUpViewTest, APetWithAllSevenStarsStandsAloneWithoutCosts) {
    open();
    const Vec2 origin = view_->originLeftPosition();
    // Showing p3 first fills the slots and lights the button, so the checks below prove that p7
    // clears what another pet left behind.
    view_->updateViewWithPet(pet("p3"));
    view_->updateViewWithPet(pet("p7"));
    auto* tip = part<Text>("Label_Tip");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "精灵已达到满星");
    EXPECT_FALSE(part("Panel_Right")->isVisible());
    EXPECT_FALSE(part("Panel_SuoXuWuPing")->isVisible());
    EXPECT_EQ(part("Panel_Left")->position(), origin + Vec2(120, 0));
    EXPECT_EQ(costs(), "- - - -");
    EXPECT_FALSE(view_->buttonJinJie()->isBright());
    EXPECT_FALSE(glows());

    view_->updateViewWithPet(pet("p3"));
    // The panel returns to exactly its origin, so the shift of 120 is not carried over from one
    // pet to the next.
    EXPECT_EQ(part("Panel_Left")->position(), origin);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(PetStarUpViewTest, TheCostsKeepToTheirFourSlotsAndStillChooseThePetToSpend) {
    // One row of the price table with the result expected from it. An empty chosen means that no
    // pet is to be spent, and affordable stands for both the bright button and its glow.
    struct Case {
        const char* name;
        const char* row;
        const char* costs;
        const char* chosen;
        bool affordable;
    };
    // Rows for a pet of quality 5 with four stars. 101 asks for a trainer level and has no picture.
    const Case cases[] = {
        {"only gold", R"({"id": 29, "cost": [[2, 1, 3, 100]]})", "$ - - -", "", true},
        {"too much gold", R"({"id": 29, "cost": [[2, 1, 3, 9000000]]})", "$ - - -", "", false},
        {"only a pet", R"({"id": 29, "costpet": [[2, 3, 9998, 1, 0, 1]]})", "p14+ - - -", "p14", true},
        {"a level without a picture first", R"({"id": 29, "cost": [[1, 1, 1, 100], [2, 1, 3, 100]],
            "costpet": [[2, 3, 9998, 1, 0, 1]]})",
         "- $ p14+ -", "p14", true},
        {"more costs than slots", R"({"id": 29, "cost": [[2, 1, 3, 1], [2, 1, 3, 2], [2, 1, 3, 3], [2, 1, 3, 4],
            [2, 1, 3, 5]], "costpet": [[2, 3, 9998, 1, 0, 1]]})",
         "$ $ $ $", "p14", true},
        {"no pet with enough stars", R"({"id": 29, "costpet": [[2, 3, 1009, 1, 2, 1]]})", "p14! - - -", "p14", false},
        {"no row", R"({"id": 30})", "- - - -", "", false},
    };
    // All cases share one view, so tiles left over from one case would show up in the costs of the
    // next.
    open();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        addRows<PetAdvanceModel>(each.row);
        // Read anew, so that it takes the row that the table has now.
        PetModel* starred = PetModel::createWithString(R"({"id": "x", "pid": "1010", "level": 30, "stair": 4})");
        view_->updateViewWithPet(starred);
        // A slot is used up even by a cost without a picture: the level hides slot 0, gold takes
        // slot 1 and the pet slot 2. With five gold costs all four slots read "$" and the pet gets
        // no tile, though p14 is still chosen on the next line.
        EXPECT_EQ(costs(), each.costs);
        EXPECT_EQ(view_->selectedPetId(), each.chosen);
        EXPECT_EQ(view_->buttonJinJie()->isBright(), each.affordable);
        EXPECT_EQ(glows(), each.affordable);
        // Emptying the table keeps row 29 of this case from serving the next one; the "no row"
        // case depends on it.
        setRows<PetAdvanceModel>("[]");
    }
}

TEST_F(PetStarUpViewTest, TheGuidePointsAtTheButtonSoonAfterTheViewIsBuiltAndAgainWhenAsked) {
    // The guide's row and the cleared manager have to be in place before open(), because the guide
    // starts with the building of the view.
    setRows<GuideModel>(R"([{"id": 1003, "des": ["Star up"]}])");
    GuideManager::getInstance()->clear();
    open();
    // Looks the overlay up anew at each call, since it is removed and made again during the test.
    const auto overlay = [this] { return holder_->getChildByName(GuideHelper::kOverlayName); };
    // Nothing may show after 0.15 seconds, but the overlay must be there after 0.25, which puts
    // the delay between the two.
    runFor(0.15);
    EXPECT_EQ(overlay(), nullptr);
    runFor(0.1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 100);

    // Without this removal the first overlay would satisfy the last check even if the message did
    // nothing.
    GuideHelper::getInstance()->removeChild(holder_, GuideHelper::kOverlayName);
    ObserverManager::postMessage(GuideManager::messageKey());
    runFor(0.25);
    EXPECT_NE(overlay(), nullptr);
}

TEST_F(PetStarUpViewTest, TheButtonGlowsWithAHaloBehindItAndAFrameOverItThatGoWithTheView) {
    open();
    Button* button = view_->buttonJinJie();
    const auto* halo = dynamic_cast<Armature*>(view_->composeButtonEffect());
    const auto* frame = dynamic_cast<Armature*>(view_->composeButtonFrameEffect());
    ASSERT_NE(halo, nullptr);
    ASSERT_NE(frame, nullptr);
    struct Expected {
        const Armature* glow;
        Vec2 position;
        int zOrder;
    };
    // Both glows are siblings of the button, so their z-orders place them around it: -1 draws the
    // halo behind, 100 draws the frame in front.
    for (const Expected& each :
         {Expected{halo, button->position() + Vec2(5, 3), -1}, Expected{frame, button->position(), 100}}) {
        EXPECT_EQ(each.glow->parent(), button->parent());
        EXPECT_EQ(each.glow->position(), each.position);
        EXPECT_EQ(each.glow->localZOrder(), each.zOrder);
        EXPECT_EQ(each.glow->anchorPoint(), Vec2(0.5F, 0.5F));
        EXPECT_FALSE(each.glow->isVisible()) << "Until a pet's step is affordable";
    }
    // The glow keeps going for as long as the button waits.
    runFor(5);
    for (const Armature* glow : {halo, frame}) {
        EXPECT_TRUE(glow->isPlaying());
        EXPECT_EQ(glow->movement(), "Main");
    }

    // One sprite frame from each animation stands for its whole sheet; they are cached while the
    // view lives.
    const char* frames[] = {"ui/animation/pet/composeEffect/heChengButton/buttonHeCheng_0.png",
                            "ui/animation/pet/composeEffect/hechengButtonFrame/hecheng_0.png"};
    for (const char* name : frames) EXPECT_NE(SpriteFrameCache::getInstance()->find(name), nullptr) << name;
    // The view goes away only when its parent and both references of the fixture have let go of
    // it. The halo and frame pointers must not be used from here on.
    holder_->removeFromParent();
    holder_.reset();
    view_.reset();
    runFrames();
    for (const char* name : frames) EXPECT_EQ(SpriteFrameCache::getInstance()->find(name), nullptr) << name;
}

class PetStarUpViewOnANarrowScreenTest : public PetStarUpViewTest {
protected:
    // TEST_F builds its fixture without arguments, so the narrow screen needs a class of its own.
    PetStarUpViewOnANarrowScreenTest() : PetStarUpViewTest(true) {}
};

TEST_F(PetStarUpViewOnANarrowScreenTest, TheViewStandsFurtherRight) {
    EXPECT_EQ(open()->position(), Vec2(88, 0));
}

}  // namespace
}  // namespace Testing
