/*
 * These tests check the helper that fills a view's children, found by their names, with the data
 * of one pet or the comparison of two. Each test builds a bare widget with the named labels and
 * images, passes it to the helper with a pet and a view number, and reads back texts and pictures.
 * The helper is a shared instance that remembers what it showed last, so the order of the calls
 * decides whether a number rolls or appears at once. The sample pets come from the signed-in
 * user's bag.
 */
#include "core/config/Config.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/XingJiUIHelper.h"
#include "screens/pets/info/PetInfoUIHelper.h"
#include "support/GameTest.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Helper = PetInfoUIHelper;

class PetViewFillerTest : public GameTest {
protected:
    // Signing in comes first, because it supplies the user whose bag is read here.
    PetViewFillerTest() {
        UserModel* user = signInAsAdvanced();
        pets_ = user->petBag()->sortedPetList();
    }

    /// A view with the filler's children for the sets named by the suffixes.
    Widget* view(std::initializer_list<const char*> suffixes) {
        Widget* widget = onStage(Layout::create());
        // The suffix is a std::string so that name + suffix joins text; two plain character
        // pointers could not be added. The empty suffix gives the bare names, and "_New" gives
        // names such as "BitmapLabel_DengJi_New".
        for (const std::string suffix : suffixes) {
            for (const char* name :
                 {"Label_MingZi", "Label_JingHuaXingGe", "BitmapLabel_DengJi", "BitmapLabel_XueLiang",
                  "BitmapLabel_SuDu", "BitmapLabel_JingYanZhi", "Label_SuDu"}) {
                Text* label = Text::create();
                label->setName(name + suffix);
                widget->addChild(label);
            }
            for (const char* name : {"Image_ShuXingXinXi", "Image_XiBie"}) {
                ImageView* image = ImageView::create();
                image->setName(name + suffix);
                widget->addChild(image);
            }
        }
        // The experience bar is made once, whatever the suffixes, with the fill as a child of its
        // background.
        auto* background = ImageView::create();
        background->setName("Image_JingYanTiaoBeiJing");
        // No picture is loaded that could give the background a size, so it is set by hand.
        background->setContentSize({204, 12});
        auto* fill = ImageView::create();
        fill->setName("Image_JingYanDangQian");
        background->addChild(fill);
        widget->addChild(background);
        return widget;
    }

    static std::string text(Widget* widget, const std::string& name) {
        auto* label = dynamic_cast<TextWidget*>(widget->getChildByName(name));
        return label ? label->text() : "<none>";
    }

    // Holds the property object for as long as its speed is read, and keeps the fraction that the
    // comparison of two pets needs.
    static double finalSpeedOf(PetModel* pet) {
        const Retained<PropertyModel> property{pet->getFinalProperty()};
        return property->speed();
    }
    // Drops the fraction as the plain speed label does: 57.9 would read 57.
    static int speedOf(PetModel* pet) { return static_cast<int>(finalSpeedOf(pet)); }

    // Holds references to the pets, in the order in which the bag sorts them.
    RetainedVector<PetModel> pets_;
};

TEST_F(PetViewFillerTest, TheSamePetInTheSameViewRollsItsNumbersAndAnotherShowsThemAtOnce) {
    // The test switches from the first pet to the second, so it stops here if the bag holds fewer.
    ASSERT_GE(pets_.size(), 2U);
    Helper* helper = Helper::getInstance();
    Widget* widget = view({""});
    PetModel* pet = pets_[0];
    helper->updateViewWithPet(widget, pet, 1);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(speedOf(pet)));
    EXPECT_EQ(text(widget, "BitmapLabel_DengJi"), std::to_string(pet->level()));
    EXPECT_EQ(text(widget, "Label_MingZi"), pet->race()->chineseName());

    // Faster by 25: the label rolls there over some frames.
    const int before = speedOf(pet);
    // The old speed has to be read before this, because speedOf() computes it from the pet's
    // present state.
    pet->addProperty(PropertyField::Speed, 25);
    helper->updateViewWithPet(widget, pet, 1);
    // The label still shows the old number directly after the call; the new one is reached only as
    // frames run.
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(before));
    runFrames(60);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(before + 25));

    // Another pet, or the same pet in another view, is shown at once.
    helper->updateViewWithPet(widget, pets_[1], 1);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(speedOf(pets_[1])));
    pets_[1]->addProperty(PropertyField::Speed, 7);
    // Only the view number differs from the last call for this pet. In view 1 the gain of 7 would
    // roll, while in view 3 it has to be there at once.
    helper->updateViewWithPet(widget, pets_[1], 3);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(speedOf(pets_[1])));
}

TEST_F(PetViewFillerTest, TheLevelUpViewRollsTheBarAndOtherViewsStopIt) {
    Helper* helper = Helper::getInstance();
    Widget* widget = view({""});
    PetModel* pet = pets_[0];
    // Starts from an empty bar, so that the second update has a distance to roll.
    pet->set_exp(0);
    helper->updateViewWithPet(widget, pet, 2);
    // The first showing has no earlier value to roll from, so no action runs yet.
    EXPECT_FALSE(helper->getProgressActionState());
    EXPECT_EQ(text(widget, "BitmapLabel_JingYanZhi"), "0/" + std::to_string(pet->maxExp()));

    pet->set_exp(pet->maxExp() / 2);
    // The same pet in the same view with more experience is what starts the roll.
    helper->updateViewWithPet(widget, pet, 2);
    EXPECT_TRUE(helper->getProgressActionState());
    // No frames run in between, so the roll is still under way and it is this call that ends it.
    helper->updateViewWithPet(widget, pet, 1);
    EXPECT_FALSE(helper->getProgressActionState());
}

TEST_F(PetViewFillerTest, EachChildShowsItsPartOfThePetAndAMissingRowLeavesItAsItWas) {
    // Quality 7 and faction 42 are chosen because nothing matches them; the last part of the test
    // relies on that.
    addRows<RaceModel>(R"({"id": 9001, "name": "Kettlet", "chinesename": "無名", "quality": 7, "faction": 42})");
    RecordedSounds sounds;
    Widget* widget = onStage(Layout::create());
    // Returns the child as well, so that it can be named, attached and cast in one line.
    const auto add = [](Node* parent, Widget* child, const std::string& name) {
        child->setName(name);
        parent->addChild(child);
        return child;
    };
    // The band under both of its names; a faction badge inside its touch area; the nature shown by pictures alone.
    auto* band = dynamic_cast<ImageView*>(add(widget, ImageView::create(), "Image_ShuXingXinXi"));
    auto* otherBand = dynamic_cast<ImageView*>(add(widget, ImageView::create(), "Image_ShuXingXinXi_"));
    Widget* area = add(widget, Layout::create(), "Panel_XiBie");
    // A layout without a size would leave nothing for the tap below to hit.
    area->setContentSize({50, 50});
    // The badge lies one level deeper than the other children, so the helper has to find it inside
    // the area.
    auto* badge = dynamic_cast<ImageView*>(add(area, ImageView::create(), "Image_XiBie"));
    auto* stars = dynamic_cast<Text*>(add(widget, Text::create(), "AtlasLabel_JieShuShengXing"));
    auto* starWords = dynamic_cast<ImageView*>(add(widget, ImageView::create(), "Image_JieShuWenZi"));
    auto* naturePicture = dynamic_cast<ImageView*>(add(widget, ImageView::create(), "image"));
    auto* otherNaturePicture = dynamic_cast<ImageView*>(add(widget, ImageView::create(), "Image_23"));

    struct Case {
        const char* pet;
        const char* naturePicture;
    };
    const Case cases[] = {{"p1", "XingGeChiPang.png"}, {"p2", "XingGeCiBangJin.png"}};
    for (const Case& the : cases) {
        SCOPED_TRACE(the.pet);
        PetModel* pet = currentPetBag()->getPetById(the.pet);
        Helper::getInstance()->updateViewWithPet(widget, pet, 1);
        // Qualities count from 1 and the names from 0, so quality 1 reads entry 0.
        const std::string word = Config::Pet::QualityColorNamesPinYin.at(pet->race()->quality() - 1);
        EXPECT_THAT(band->picture(), ::testing::EndsWith("PinZhi/ChenDi_" + word + "SeJianBian.png"));
        EXPECT_EQ(otherBand->picture(), band->picture());
        EXPECT_EQ(badge->picture(), pet->factionModel()->icon());
        // The expected stars are drawn by the same helper that other labels use, so the test does
        // not depend on how stars are written.
        Retained<Text> drawn = Text::create();
        XingJiUIHelper::getInstance()->draw(drawn, pet->stair());
        EXPECT_EQ(stars->text(), drawn->text());
        EXPECT_THAT(starWords->picture(), ::testing::EndsWith(formatText("XingJiWenZi_%dXing.png", pet->stair())));
        EXPECT_THAT(naturePicture->picture(), ::testing::EndsWith(the.naturePicture));
        EXPECT_EQ(otherNaturePicture->picture(), naturePicture->picture());
    }

    tap(area);
    EXPECT_NE(scene()->find("AttributeDialog"), nullptr);
    // The view has been filled twice by now, and one tap still plays a single sound, so refilling
    // does not add a second reaction to the tap.
    EXPECT_EQ(sounds.effects.size(), 1U);

    // A quality without a colour, a faction and a nature without rows: band, badge and nature stay as they were.
    const std::string shownBand = band->picture();
    const std::string shownBadge = badge->picture();
    const std::string shownNature = naturePicture->picture();
    Retained<PetModel> stray = PetModel::createWithString(R"({"id": "x1", "pid": "9001", "character": 9, "level": 4})");
    // These three checks make sure that the pet exists and really lacks both rows; otherwise
    // unchanged pictures would prove nothing.
    ASSERT_NE(stray, nullptr);
    ASSERT_EQ(stray->factionModel(), nullptr);
    ASSERT_EQ(stray->characterModel(), nullptr);
    Helper::getInstance()->updateViewWithPet(widget, stray, 1);
    EXPECT_EQ(band->picture(), shownBand);
    EXPECT_EQ(badge->picture(), shownBadge);
    EXPECT_EQ(naturePicture->picture(), shownNature);
}

TEST_F(PetViewFillerTest, TwoPetsAreComparedFieldByField) {
    Helper* helper = Helper::getInstance();
    Widget* widget = view({"", "_New", "_Delta"});
    PetModel* former = pets_[0];
    // The next-level pet is a separate object, which the test holds for all the comparisons below.
    const Retained<PetModel> latter{former->getNextLevelPet()};
    ASSERT_NE(latter, nullptr);
    helper->updateViewWithTwoPet(widget, former, latter, 2);
    EXPECT_EQ(text(widget, "BitmapLabel_DengJi"), std::to_string(former->level()));
    EXPECT_EQ(text(widget, "BitmapLabel_DengJi_New"), std::to_string(former->level() + 1));
    // The difference is taken from the unrounded speeds, then rounded and always signed. Speeds of
    // 10.2 and 12.9 give "(+3)", although the plain labels would read 10 and 12.
    EXPECT_EQ(text(widget, "Label_SuDu_Delta"), formatText("(%+.0f)", finalSpeedOf(latter) - finalSpeedOf(former)));
    // The differences never get the plain numbers.
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu_Delta"), "");

    // In the evolution view both sides show the former's level; a missing latter pet compares the pet with itself.
    helper->updateViewWithTwoPet(widget, former, latter, 4);
    EXPECT_EQ(text(widget, "BitmapLabel_DengJi_New"), std::to_string(former->level()));
    // The pet measured against itself gives a difference of zero, which still carries its sign.
    helper->updateViewWithTwoPet(widget, former, nullptr, 3);
    EXPECT_EQ(text(widget, "Label_SuDu_Delta"), "(+0)");
    // With neither pet there is nothing to compare, and the call has to end with a line in the log
    // rather than a crash.
    helper->updateViewWithTwoPet(widget, nullptr, nullptr, 3);
    EXPECT_TRUE(hasLogged("Error: both former and latter pet is null"));
}

}  // namespace
}  // namespace Testing
