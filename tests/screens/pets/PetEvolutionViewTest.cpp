/*
 * Puts the evolution panel on a test stage and checks what it shows and does for pets looked up by
 * id. The fixture condenses the panel's widgets into short strings, such as "[1004] 1005 -" for
 * the choice buttons, so that one comparison covers a whole row. A test calls open() first, since
 * the helpers work through view_, then show() to preview a next species or evolve() to play the
 * evolution. Outcomes are read back from the widgets, the log, and the panels and objects handed
 * to Lua. A derived fixture runs the same view on a narrow screen with reviewer settings.
 */
#include "core/config/Config.h"
#include "core/tables/ResourceModel.h"
#include "core/ui/UIEffectSprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/PetSprite.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/PetViewTest.h"
#include "screens/pets/views/JingLingJinHuaPanel.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using View = JingLingJinHuaPanel;
using Tile = JingLingTouXiangPanel;

class PetEvolutionViewTest : public PetViewTest<View> {
protected:
    // One flag feeds both base parameters, so this fixture has a narrow screen and reviewer
    // settings together or neither of them.
    explicit PetEvolutionViewTest(bool isNarrowAndForReview = false)
        : PetViewTest(isNarrowAndForReview, isNarrowAndForReview) {}

    /// Shows the pet with the preview of that next species, or alone.
    void show(const std::string& petId, const std::string& nextRaceId = "") {
        PetModel* shown = pet(petId);
        // A pet passed as its own preview is how the view is told that there is no next species.
        view_->updateViewWithPet(shown, nextRaceId.empty() ? shown : shown->getEvolutionPetByRaceId(nextRaceId));
    }

    /// The species on the choice buttons, the chosen one in brackets, "-" for an empty button.
    std::string choices() const {
        std::string text;
        // A button counts as filled only with exactly one child that is a tile. A second tile left
        // behind by an earlier update would therefore read "-" and fail the comparison instead of
        // passing unnoticed.
        for (Button* button : view_->panelsJinHuaXuanZhe()) {
            std::string entry = "-";
            if (auto* tile = button->childCount() == 1 ? dynamic_cast<Tile*>(button->children()[0].get()) : nullptr) {
                entry = tile->pet()->raceId();
                // The highlight picture marks the choice: "1004" becomes "[1004" by the insert and
                // "[1004]" by the push_back.
                if (tile->parts().imageHighligthed->isVisible()) entry.insert(0, 1, '[').push_back(']');
            }
            text += (text.empty() ? "" : " ") + entry;
        }
        return text;
    }

    /// Each cost slot: "$" with an icon, "-" empty.
    std::string costs() const {
        std::string text;
        // Several icons stacked in one slot still give a single "$" here; costsShown() adds up the
        // children and so would reveal them.
        for (Widget* slot : view_->panelsSuoXuWuPin()) text += slot->childCount() > 0 ? "$" : "-";
        return text;
    }

    /// How many cost slots hold an icon.
    int costsShown() const {
        int count = 0;
        for (Widget* slot : view_->panelsSuoXuWuPin()) count += slot->childCount();
        return count;
    }

    /// The places of the effect's frames now playing, in the view's content.
    std::vector<Vec2> effectsPlaying() const {
        std::vector<Vec2> places;
        // The frames are siblings of the left panel, so the search goes through that panel's
        // parent. The order check sits inside the loop, which means that each call made while a
        // stage plays repeats it.
        for (Node* child : view_->panelLeft()->parent()->children()) {
            if (dynamic_cast<UIEffectSprite*>(child)) {
                EXPECT_EQ(child->localZOrder(), 1000) << "Over the pets and their panels";
                places.push_back(child->position());
            }
        }
        return places;
    }

    /// The layer that blocks the screen while an evolution is shown.
    Node* evolve(const std::string& petId, const std::string& nextRaceId) {
        // The view gets the layer before show() runs, so that the evolution can take the layer off
        // the stage when it ends, which may already have happened when this returns. Callers keep
        // the result in a Retained in order to ask for its parent afterwards.
        Node* layer = onStage(TouchShield::create());
        view_->setJinJieButton(true, layer);
        show(petId, nextRaceId);
        return layer;
    }
};

TEST_F(PetEvolutionViewTest, ABranchOffersEachNextSpeciesAndATapChoosesAnother) {
    open();
    // p7 is of species 1003, which can become 1004 or 1005, so two of the three buttons are filled
    // and the branch panel shows.
    show("p7", "1004");
    EXPECT_EQ(choices(), "[1004] 1005 -");
    EXPECT_TRUE(view_->panelFenZhi()->isVisible());
    EXPECT_EQ(costsShown(), 1);
    EXPECT_TRUE(view_->buttonJinHua()->isBright());
    EXPECT_TRUE(view_->buttonJinHua()->isEnabled());
    EXPECT_TRUE(glows());
    EXPECT_TRUE(view_->panelRight()->isVisible());
    EXPECT_TRUE(view_->panelKongZhi()->isVisible());
    EXPECT_EQ(view_->panelLeft()->position(), Vec2(58, 45));
    EXPECT_EQ(view_->petSprite()->race()->id(), "1003");
    EXPECT_EQ(view_->petSpriteNew()->race()->id(), "1004");
    EXPECT_EQ(part<Text>("Label_MingZi_New")->text(), findRow<RaceModel>(1004)->chineseName());
    EXPECT_EQ(part<TextWidget>("BitmapLabel_DengJi_New")->text(), "35") << "Evolving keeps the level";

    Tile* chosen = dynamic_cast<Tile*>(view_->panelsJinHuaXuanZhe()[0]->children()[0].get());
    // The tile takes no touches itself, which leaves a tap on it to the button that holds it.
    EXPECT_FALSE(chosen->isTouchEnabled());
    EXPECT_FLOAT_EQ(chosen->scaleX(), 0.76F);
    EXPECT_THAT(chosen->parts().imageHighligthed->picture(), ::testing::EndsWith("pet/JinHua_XuanZhong.png"));
    EXPECT_FLOAT_EQ(chosen->parts().imageHighligthed->scaleX(), 1.07F);

    // Recording starts after the first show(), so only the sounds of the taps below are counted.
    const RecordedSounds sounds;
    tap(view_->panelsJinHuaXuanZhe()[1]);
    EXPECT_THAT(sounds.effects, ::testing::ElementsAre(::testing::EndsWith("sound/s2011.mp3")));
    EXPECT_EQ(choices(), "1004 [1005] -");
    EXPECT_EQ(view_->newPet()->raceId(), "1005");
    EXPECT_EQ(view_->petSpriteNew()->race()->id(), "1005");
    // The third button is empty: the choice stays 1005 and the sound count stays at the 1 made by
    // the previous tap.
    tap(view_->panelsJinHuaXuanZhe()[2]);
    EXPECT_EQ(view_->newPet()->raceId(), "1005");
    EXPECT_EQ(sounds.effects.size(), 1U) << "A button without a next species does nothing";
    EXPECT_FALSE(hasLogged("[Error]")) << log();
    EXPECT_FALSE(hasLogged("resource/")) << log();
}

TEST_F(PetEvolutionViewTest, BelowSevenStarsTheCostsShowAndTheButtonStaysDim) {
    open();
    show("p8", "1007");
    EXPECT_EQ(choices(), "[1007] - -");
    EXPECT_FALSE(view_->panelFenZhi()->isVisible());
    EXPECT_EQ(costsShown(), 1);
    // Only the brightness is checked here. The pet that evolves no further, in the next test, has
    // its button disabled as well.
    EXPECT_FALSE(view_->buttonJinHua()->isBright());
    EXPECT_FALSE(glows());
    const auto* hint = view_->buttonJinHua()->find<Text>("");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), "7星精靈才可進化");
    EXPECT_EQ(hint->position(), Vec2(80, 100));
}

TEST_F(PetEvolutionViewTest, APetThatEvolvesNoFurtherStandsAloneWithNothingToPay) {
    open();
    // A pet with a branch and a cost goes first, so that buttons, panels or icons left over from
    // it would show up once p1 replaces it.
    show("p7", "1004");
    show("p1");
    EXPECT_EQ(choices(), "- - -");
    EXPECT_FALSE(view_->panelFenZhi()->isVisible());
    // With the right side hidden the left panel stands at x 350 instead of the 58 it has beside a
    // preview.
    EXPECT_EQ(view_->panelLeft()->position(), Vec2(350, 45));
    EXPECT_FALSE(view_->panelRight()->isVisible());
    EXPECT_FALSE(view_->panelKongZhi()->isVisible());
    EXPECT_FALSE(view_->buttonJinHua()->isEnabled());
    EXPECT_FALSE(view_->buttonJinHua()->isBright());
    EXPECT_FALSE(glows());
    EXPECT_EQ(costsShown(), 0) << "The last pet's costs are gone";
}

TEST_F(PetEvolutionViewTest, TheCostsKeepToTheirThreeSlots) {
    // The conditions are a piece of JSON spliced into the species row before its closing brace,
    // hence the leading comma. An empty string leaves the row without an "evolution" key.
    struct Case {
        const char* name;
        const char* conditions;
        const char* costs;
    };
    // 101 asks for a trainer level and has no picture.
    const Case cases[] = {
        {"none", "", "---"},
        {"a level without a picture first", R"(, "evolution": [[1, 1, 1, 100], [2, 1, 3, 100]])", "-$-"},
        {"more costs than slots", R"(, "evolution": [[2, 1, 3, 1], [2, 1, 3, 2], [2, 1, 3, 3], [2, 1, 3, 4]])", "$$$"},
    };
    const std::string species = R"({"id": 1004, "name": "Pricklord", "icon": "Pricklord.png", "quality": 4,
        "forward": [[144, 270], [144, 175], [144, 70], [110, 175]])";
    open();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The costs belong to the row of the next species, 1004, so the row has to be in place
        // before show() reads it.
        addRows<RaceModel>(species + each.conditions + "}");
        show("p7", "1004");
        EXPECT_EQ(costs(), each.costs);
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(PetEvolutionViewTest, AnEvolutionPlaysItsThreeStagesInTurnThenFreesTheScreenAndShowsThePet) {
    open();
    show("p7", "1004");
    const Retained<Node> layer{evolve("p7", "1004")};

    std::vector<Vec2> stages;
    // The condition is evaluated over and over while the frames run, so it serves as a sampler
    // too; it ends the wait once the layer has left the stage.
    ASSERT_TRUE(runUntil(
        [&] {
            for (Vec2 place : effectsPlaying()) {
                // A stage is seen in many samples, so a place is stored only when it differs from
                // the last one: A, A, B, B, C gives A, B, C.
                if (stages.empty() || stages.back() != place) stages.push_back(place);
            }
            // The layer must hold as long as frames play; a screen freed during a stage fails
            // here.
            EXPECT_TRUE(layer->parent() || effectsPlaying().empty());
            return layer->parent() == nullptr;
        },
        10));
    // Over the pet's pedestal, over the arrow and over the new species' pedestal, each raised as the effect wants it.
    const Vec2 left = view_->panelLeft()->position() + part("Image_DiZuo_JinHua_Left")->position();
    // The effects lie in the view's content while the pedestals and the arrow lie inside panels,
    // so the two positions are added to get one coordinate space.
    const Vec2 arrow = view_->panelKongZhi()->position() + part("Image_2_0")->position();
    const Vec2 right = view_->panelRight()->position() + part("Image_DiZuo_JinHua_Right")->position();
    EXPECT_THAT(stages, ::testing::ElementsAre(Vec2(left.x, left.y * 2.1F), Vec2(arrow.x, arrow.y * 1.008F),
                                               Vec2(right.x * 1.025F, right.y * 2.3F)));
    EXPECT_TRUE(effectsPlaying().empty()) << "Each stage takes its frames away";

    EXPECT_FALSE(view_->hasEvolved());
    EXPECT_EQ(LuaManager::getInstance()->getObject("CompletePet"), currentPetBag()->getPetById("p7"));
    Node* result = scene()->getChildByName("gui.ui.choujiang.getCompletePet");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->localZOrder(), 30);
    // Playing the effect does not change the model. p7 is still of species 1003 in this test, and
    // that is the name the result panel shows.
    EXPECT_EQ(result->find<Text>("Label_Name")->text(), findRow<RaceModel>(1003)->chineseName());
    tap(result);
    EXPECT_EQ(result->parent(), nullptr);
    EXPECT_EQ(takeScriptErrors(), "");
}

TEST_F(PetEvolutionViewTest, WithoutTheEffectsPicturesTheScreenIsFreedAtOnce) {
    // The row is replaced before the view opens, so the effect finds no pictures at its path.
    addRows<ResourceModel>(R"({"id": 299, "path": "resource/nowhere"})");
    open();
    const Retained<Node> layer{evolve("p7", "1004")};
    // No frame has run since evolve(), so the layer was released within that call.
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_NE(scene()->getChildByName("gui.ui.choujiang.getCompletePet"), nullptr);
    EXPECT_FALSE(view_->hasEvolved());
    // Two frames more would reveal an effect that starts late.
    runFrames(2);
    EXPECT_TRUE(effectsPlaying().empty());
}

TEST_F(PetEvolutionViewTest, ThePreviewAndTheHelpOpenTheirScripts) {
    open();
    show("p7", "1005");
    tap(view_->nodeSpriteNew());
    // The script receives the pet's id and the next species chosen at that moment, here 1005 and
    // not the first of the branch.
    EXPECT_EQ(argumentsOfPanel("gui.ui.pet.EvolutionPreview"), "p7, 1005");
    Node* preview = holder_->getChildByName("gui.ui.pet.EvolutionPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->localZOrder(), 1000);
    // The preview lies over the view at order 1000, so it goes before the help button is tapped.
    preview->removeFromParent();

    tap(part("Button_ShuoMing"));
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ShuoMingDialog"), "12");
    EXPECT_EQ(scene()->getChildByName("gui.ui.dialogs.ShuoMingDialog")->localZOrder(), 1000);
}

// Passes true to turn on the narrow screen and the reviewer settings in one go.
class PetEvolutionViewOnANarrowScreenForReviewersTest : public PetEvolutionViewTest {
protected:
    PetEvolutionViewOnANarrowScreenForReviewersTest() : PetEvolutionViewTest(true) {}
};

TEST_F(PetEvolutionViewOnANarrowScreenForReviewersTest, TheChoicesAndTheHelpMoveAndTheLevelCaptionsHide) {
    // These positions come from new views that were never put on the stage, which shows that
    // create() alone makes the moves.
    const Vec2 choice = View::create()->panelsJinHuaXuanZhe()[0]->position();
    const Vec2 help = View::create()->root()->find("Button_ShuoMing")->position();
    const Vec2 backing = View::create()->root()->find("Image_20")->position();
    EXPECT_EQ(choice, Vec2(22, 250));
    EXPECT_EQ(help, Vec2(100, 545));
    EXPECT_EQ(backing, Vec2(142, 250));
    open();
    EXPECT_FALSE(part("BitmapLabel_LV")->isVisible());
    EXPECT_FALSE(part("BitmapLabel_LV_New")->isVisible());
}

}  // namespace
}  // namespace Testing
