/*
 * Checks the pet level-up view on a stage of its own, without the pet screen around it. The
 * fixture signs a player in and loads the belongings; open() then builds the view, and
 * updateViewWithPet() fills it for one pet. Two helpers flatten the item slots into strings, so
 * that one comparison covers ids, masks, hidden slots and their order. Tests that change stock,
 * table rows or the channel do so before the view is first filled.
 */
#include "core/config/Config.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "screens/pets/views/JingLingShengJiPanel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using View = JingLingShengJiPanel;

class PetLevelUpViewTest : public GameTest {
protected:
    PetLevelUpViewTest() {
        signInAsAdvanced();
        downloadBelongings();
    }

    View* open() {
        view_ = View::create();
        EXPECT_NE(view_, nullptr);
        return onStage(view_.get());
    }

    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }

    template <class T = Node>
    T* part(const std::string& name) const {
        return view_->root()->find<T>(name);
    }

    /// For each item slot: the tool's id, and "*" when its tile is masked; "-" for a hidden slot.
    std::string offered() const {
        std::string text;
        for (int slot = 0; slot < View::kItemSlots; ++slot) {
            Button* button = view_->panelsSuoXuWuPin()[slot];
            std::string entry = "-";
            if (button->isVisible()) {
                const auto* tool = dynamic_cast<ToolModel*>(button->userData());
                // The tile is looked for only as the button's sole child. With no child or
                // several, tile stays null and the entry carries no mask sign.
                auto* tile =
                    button->childCount() == 1 ? dynamic_cast<WuPinTuBiaoPanel*>(button->children()[0].get()) : nullptr;
                const Node* mask = tile ? tile->find("Image_MaskImage") : nullptr;
                // A visible slot for 301002 with its mask showing gives "301002*"; a button whose
                // user data is no ToolModel gives "?".
                entry = (tool ? tool->id() : "?") + (mask && mask->isVisible() ? "*" : "");
            }
            text += (text.empty() ? "" : " ") + entry;
        }
        return text;
    }

    std::string experience() const {
        std::string text;
        for (int slot = 0; slot < View::kItemSlots; ++slot) {
            const TextWidget* label = view_->fontsWuPinJingYan()[slot];
            text += (text.empty() ? "" : " ") + (label->isVisible() ? label->text() : "-");
        }
        return text;
    }

    // A reference of the test's own, so that the helpers can still read the view after open() has
    // returned.
    Retained<View> view_;
};

TEST_F(PetLevelUpViewTest, OffersTheFourExperienceItemsBesideThePetOneLevelHigher) {
    // Taking away the whole count leaves none of this item, and that is what the "*" in the next
    // check stands for.
    ItemManager::getInstance()->subItem("301002", ItemManager::getInstance()->getItemCount("301002"));
    open()->updateViewWithPet(pet("p2"), false);

    EXPECT_EQ(offered(), "301001 301002* 301003 301004");
    EXPECT_EQ(experience(), "100 300 1000 3000");
    for (ImageView* plate : view_->imagesWuPinJingYan()) EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(part<Text>("BitmapLabel_JingLingDengJi")->text(), "48");
    EXPECT_EQ(part<Text>("BitmapLabel_JingLingDengJi_New")->text(), "49");
    EXPECT_EQ(view_->imagesJianTou().size(), 7U);

    // The button takes the touch, for the screen; the item's own tile keeps out of it.
    const Node* tile = view_->panelsSuoXuWuPin()[0]->children()[0];
    EXPECT_FALSE(dynamic_cast<const Widget*>(tile)->isTouchEnabled());
    EXPECT_EQ(tile->anchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(tile->scaleX(), 0.8F);

    // Another pet empties the slots before it fills them again.
    ItemManager::getInstance()->addItem("301002", 1);
    view_->updateViewWithPet(pet("p1"), true);
    EXPECT_EQ(offered(), "301001 301002 301003 301004");
    // One child means that the first pet's tile was removed and not merely covered; offered()
    // could not name the mask otherwise.
    EXPECT_EQ(view_->panelsSuoXuWuPin()[1]->childCount(), 1);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
    EXPECT_FALSE(hasLogged("resource/images")) << log();
}

TEST_F(PetLevelUpViewTest, ItemsThatTheTableLacksAreSkipped) {
    // 301003 is left out. The slots close up, so 301004 moves from the fourth place to the third
    // with its 3000, the last number of its reward.
    setRows<ToolModel>(R"([{"id": 301001, "reward": [[1, 2, 100]]}, {"id": 301002, "reward": [[1, 2, 300]]},
                            {"id": 301004, "reward": [[1, 2, 3000]]}])");
    open()->updateViewWithPet(pet("p2"), false);
    EXPECT_EQ(offered(), "301001 301002 301004 -");
    EXPECT_EQ(experience(), "100 300 3000 -");
    EXPECT_FALSE(view_->imagesWuPinJingYan()[3]->isVisible());
}

TEST_F(PetLevelUpViewTest, APetWithoutAPreviewStandsOnBothSidesAndIsOfferedNothing) {
    // Taken from the bag while the species still exists, so that the lookup does not depend on the
    // emptied table.
    PetModel* lone = pet("p2");
    // The species is gone from the table, so no pet one level higher can be made of it.
    setRows<RaceModel>("[]");
    open()->updateViewWithPet(lone, false);
    EXPECT_EQ(offered(), "- - - -");
    EXPECT_EQ(part<Text>("BitmapLabel_JingLingDengJi")->text(), "48");
    // The new level falls back to the pet's own 48 instead of showing 49.
    EXPECT_EQ(part<Text>("BitmapLabel_JingLingDengJi_New")->text(), "48");
}

TEST_F(PetLevelUpViewTest, TellsTheGuideWhenBuiltAndAfterEachRefreshItFollows) {
    struct Heard : ObserverListener {
        std::string names;
    } heard;
    for (const char* name : {View::kGuideBuilt, View::kGuideRefreshed}) {
        // The name is captured by value because the loop variable is gone by the time a message
        // arrives.
        ObserverManager::addObserver(name, &heard, [&heard, name] { heard.names += std::string{name} + " "; });
    }
    open();
    // The message is due about half a second after the view is built: nothing by 0.45 seconds, one
    // name by 0.55.
    runFor(0.45);
    EXPECT_EQ(heard.names, "");
    runFor(0.1);
    EXPECT_EQ(heard.names, "Guide_39011 ");

    view_->updateViewWithPet(pet("p2"), false);
    EXPECT_EQ(heard.names, "Guide_39011 ");
    // The flag has to be set before the refresh that should be told; the update just before it
    // added no name.
    view_->set_guideFollows(true);
    view_->updateViewWithPet(pet("p2"), false);
    EXPECT_EQ(heard.names, "Guide_39011 Guide_605 ");
}

TEST_F(PetLevelUpViewTest, SaysThatHoldingLevelsFastAndHopsWhenAnotherPetIsShown) {
    open();
    const Node* tip = part("Label_Tip");
    EXPECT_FALSE(tip->isVisible());
    const Node* hint = nullptr;
    // The hint is found by its words among the siblings of the hidden tip, whose place it takes.
    for (const Node* sibling : tip->parent()->children()) {
        if (const auto* text = dynamic_cast<const Text*>(sibling); text && text->text() == "長按快速升級") hint = text;
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->localZOrder(), 10);
    EXPECT_EQ(hint->position(), tip->position());
    EXPECT_EQ(dynamic_cast<const Text*>(hint)->fontName(), Config::Font::fzzy);

    Node* panel = part("Image_ShuXingXinXi");
    const Vec2 start = panel->position();
    view_->playJumpAction();
    // Down, then up above where it was, and back.
    runFor(0.1);
    EXPECT_GT(panel->position().y, start.y + 10);
    // A quarter of a second after the start the jump is over, and the panel must be exactly where
    // it began, so that repeated jumps do not make it drift.
    runFor(0.15);
    EXPECT_EQ(panel->position(), start);
}

TEST_F(PetLevelUpViewTest, ReviewersSeeNoExperienceFigures) {
    Config::Product::setChannel("10428");
    open()->updateViewWithPet(pet("p2"), false);
    // The items themselves are still offered on this channel; only the figures and the named parts
    // around them disappear.
    EXPECT_EQ(offered(), "301001 301002 301003 301004");
    for (ImageView* plate : view_->imagesWuPinJingYan()) EXPECT_FALSE(plate->isVisible());
    for (const char* name : {"BitmapLabel_19", "BitmapLabel_19_0", "Image_51"}) EXPECT_FALSE(part(name)->isVisible());
}

}  // namespace
}  // namespace Testing
