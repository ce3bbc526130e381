#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/pets/info/PetInfoUIHelper.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using Helper = PetInfoUIHelper;

class PetViewFillerTest : public GameTest {
protected:
    PetViewFillerTest() {
        UserModel* user = signInAsAdvanced();
        pets_ = user->petBag()->sortedPetList();
    }

    /// A view with the filler's children for the sets named by the suffixes.
    Widget* view(std::initializer_list<const char*> suffixes) {
        Widget* widget = onStage(Layout::create());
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
        auto* background = ImageView::create();
        background->setName("Image_JingYanTiaoBeiJing");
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

    static double finalSpeedOf(PetModel* pet) {
        const Retained<PropertyModel> property{pet->getFinalProperty()};
        return property->speed();
    }
    static int speedOf(PetModel* pet) { return static_cast<int>(finalSpeedOf(pet)); }

    RetainedVector<PetModel> pets_;
};

TEST_F(PetViewFillerTest, TheSamePetInTheSameViewRollsItsNumbersAndAnotherShowsThemAtOnce) {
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
    pet->addProperty(PropertyField::Speed, 25);
    helper->updateViewWithPet(widget, pet, 1);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(before));
    runFrames(60);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(before + 25));

    // Another pet, or the same pet in another view, is shown at once.
    helper->updateViewWithPet(widget, pets_[1], 1);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(speedOf(pets_[1])));
    pets_[1]->addProperty(PropertyField::Speed, 7);
    helper->updateViewWithPet(widget, pets_[1], 3);
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu"), std::to_string(speedOf(pets_[1])));
}

TEST_F(PetViewFillerTest, TheLevelUpViewRollsTheBarAndOtherViewsStopIt) {
    Helper* helper = Helper::getInstance();
    Widget* widget = view({""});
    PetModel* pet = pets_[0];
    pet->set_exp(0);
    helper->updateViewWithPet(widget, pet, 2);
    EXPECT_FALSE(helper->getProgressActionState());
    EXPECT_EQ(text(widget, "BitmapLabel_JingYanZhi"), "0/" + std::to_string(pet->maxExp()));

    pet->set_exp(pet->maxExp() / 2);
    helper->updateViewWithPet(widget, pet, 2);
    EXPECT_TRUE(helper->getProgressActionState());
    helper->updateViewWithPet(widget, pet, 1);
    EXPECT_FALSE(helper->getProgressActionState());
}

TEST_F(PetViewFillerTest, TwoPetsAreComparedFieldByField) {
    Helper* helper = Helper::getInstance();
    Widget* widget = view({"", "_New", "_Delta"});
    PetModel* former = pets_[0];
    const Retained<PetModel> latter{former->getNextLevelPet()};
    ASSERT_NE(latter, nullptr);
    helper->updateViewWithTwoPet(widget, former, latter, 2);
    EXPECT_EQ(text(widget, "BitmapLabel_DengJi"), std::to_string(former->level()));
    EXPECT_EQ(text(widget, "BitmapLabel_DengJi_New"), std::to_string(former->level() + 1));
    EXPECT_EQ(text(widget, "Label_SuDu_Delta"), formatText("(%+.0f)", finalSpeedOf(latter) - finalSpeedOf(former)));
    // The differences never get the plain numbers.
    EXPECT_EQ(text(widget, "BitmapLabel_SuDu_Delta"), "");

    // In the evolution view both sides show the former's level; a missing latter pet compares the pet with itself.
    helper->updateViewWithTwoPet(widget, former, latter, 4);
    EXPECT_EQ(text(widget, "BitmapLabel_DengJi_New"), std::to_string(former->level()));
    helper->updateViewWithTwoPet(widget, former, nullptr, 3);
    EXPECT_EQ(text(widget, "Label_SuDu_Delta"), "(+0)");
    helper->updateViewWithTwoPet(widget, nullptr, nullptr, 3);
    EXPECT_TRUE(hasLogged("Error: both former and latter pet is null"));
}

}  // namespace
}  // namespace Testing
