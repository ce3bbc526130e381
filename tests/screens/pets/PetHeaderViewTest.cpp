/*
 * Checks the header that presents one pet: sprite, name, level, nature, faction and fighting
 * power, with the buttons and pictures that open dialogs. Each test creates a header on the stage
 * and feeds it pets through updateWithData(), and much of what is checked depends on the pet shown
 * before: the same species keeps the sprite and rolls the power, another species replaces both at
 * once. Dialogs are recognised by their node in the scene and the arguments given to their script.
 * The layout tests measure world boxes, on the normal screen and on a narrow one.
 */
#include "core/config/Config.h"
#include "core/script/LuaManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/PetSprite.h"
#include "screens/pets/views/JingLingDongHuaPanel.h"
#include "support/GameTest.h"
#include "support/Layout.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Header = JingLingDongHuaPanel;

class PetHeaderViewTest : public GameTest {
protected:
    // Signing in fills the bag that pet() reads, so a derived fixture must make its own settings
    // before it calls this.
    void SetUp() override { signInAsAdvanced(); }

    // The header starts without a pet; nothing is bound until updateWithData().
    Header* open() { return onStage(Header::create()); }

    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }
    // The same text as the power label, so that the two can be compared directly.
    static std::string power(const PetModel* pet) { return std::to_string(pet->getFinalFightingPower()); }
};

TEST_F(PetHeaderViewTest, ASpeciesShowsAtOnceAndAnotherPetOfItRollsThePowerUnderTheSameSprite) {
    Header* header = open();
    PetModel* first = pet("p12");
    PetModel* second = pet("p13");
    // The test needs two pets of one species with different powers. With equal powers there would
    // be no roll to see, and with different species the sprite would be replaced.
    ASSERT_EQ(first->raceId(), second->raceId());
    ASSERT_NE(power(first), power(second));

    header->updateWithData(first);
    // Kept to compare identity later: the same pointer means that the header reused the sprite.
    const PetSprite* sprite = header->petSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->parent(), header->nodeSprite());
    EXPECT_EQ(sprite->localZOrder(), 30);
    EXPECT_FLOAT_EQ(sprite->scaleX(), 1.3F);
    EXPECT_NE(header->nodeSprite()->getChildByName("Home_greyMethod"), nullptr) << "The glow of quality 1";
    // No frame has run yet, so the first pet's power is set directly and not rolled.
    EXPECT_EQ(header->labelZhanDouLi()->text(), power(first));
    EXPECT_EQ(header->labelMingZi()->text(), first->race()->chineseName());
    EXPECT_EQ(header->labelFeature()->text(), first->race()->feature());
    EXPECT_EQ(header->imageXiBie()->picture(), first->factionModel()->icon());
    EXPECT_EQ(header->FontJingLingDengJi()->text(), "3");

    header->updateWithData(second);
    EXPECT_EQ(header->petSprite(), sprite);
    EXPECT_EQ(header->FontJingLingDengJi()->text(), "2");
    // One frame is too short for the roll to reach its end, while the second that follows is
    // enough.
    runFrames(1);
    EXPECT_NE(header->labelZhanDouLi()->text(), power(second)) << "Still rolling";
    runFor(1);
    EXPECT_EQ(header->labelZhanDouLi()->text(), power(second));
    EXPECT_EQ(header->shownPower(), second->getFinalFightingPower());

    // Another species, even while a roll turns, shows its own power at once under a new sprite.
    header->updateWithData(first);
    runFrames(1);
    // p1 arrives one frame after a roll towards p12's power has begun.
    header->updateWithData(pet("p1"));
    EXPECT_NE(header->petSprite(), sprite);
    EXPECT_EQ(header->labelZhanDouLi()->text(), power(pet("p1")));
    // The second reading, after the old roll would have ended, proves that the roll was stopped;
    // otherwise it would have written p12's power over p1's.
    runFor(1);
    EXPECT_EQ(header->labelZhanDouLi()->text(), power(pet("p1")));
    EXPECT_EQ(header->pet(), pet("p1"));
    EXPECT_EQ(header->JieShu()->text(), "000");
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(PetHeaderViewTest, APetThatEvolvedInPlaceShowsItsNewSpecies) {
    Header* header = open();
    // The header gets the same PetModel object before and after the change, so comparing pets by
    // pointer would find no difference; it has to notice the species.
    PetModel* evolving = pet("p7");
    header->updateWithData(evolving);
    const PetSprite* before = header->petSprite();
    // A reply re-reads the same pet as its next species.
    Json::Value record = json(R"({"id": "p7", "level": 35, "stair": 7, "exp": 0, "maxExp": 3500, "hp": 1972,
        "att": 461, "def": 232, "speatt": 586, "spedef": 236, "speed": 451,
        "base": {"hp": 270, "att": 54, "def": 27, "speatt": 54, "spedef": 27, "speed": 45}})");
    // The species is filled in from the pet's own list of next species, so that the reply names
    // one it can really become.
    record["pid"] = evolving->race()->evolutionNext().back();
    ASSERT_TRUE(evolving->updateWithJson(record));
    header->updateWithData(evolving);
    EXPECT_NE(header->petSprite(), before);
    EXPECT_EQ(header->labelMingZi()->text(), evolving->race()->chineseName());
    // No frame has run since the update, so a new species skips the roll even when the pet is the
    // same.
    EXPECT_EQ(header->labelZhanDouLi()->text(), power(evolving));
}

TEST_F(PetHeaderViewTest, TheNatureShowsInGoldWhenItRaisesTwoStatsAndAMissingRowLeavesWhatWasShown) {
    // No faction row has the id 42, so a pet of this species has a null factionModel(), as
    // asserted further down.
    addRows<RaceModel>(R"({"id": 9001, "name": "Kettlet", "chinesename": "無名", "quality": 3, "faction": 42,
                          "forward": [[144,270],[144,175],[144,70],[110,175]],
                          "backward": [[144,270],[144,175],[144,70],[110,175]]})");
    Header* header = open();
    struct Case {
        const char* pet;
        const char* nature;
        Color colour;
        const char* picture;
    };
    // The order matters. White after yellow shows that the colour is set back, and p12 comes last
    // so that its nature, 平和, is the one left on the label for the stray pet below.
    const Case cases[] = {
        {"p1", "勇猛", Colors::White, "XingGeChiPang.png"},
        {"p2", "機靈", Colors::Yellow, "XingGeCiBangJin.png"},
        {"p12", "平和", Colors::White, "XingGeChiPang.png"},
    };
    for (const Case& the : cases) {
        SCOPED_TRACE(the.pet);
        header->updateWithData(pet(the.pet));
        EXPECT_EQ(header->labelXingGe()->text(), the.nature);
        EXPECT_EQ(header->labelXingGe()->color(), the.colour);
        EXPECT_THAT(header->imageXingGe()->picture(), ::testing::EndsWith(the.picture));
    }

    // No nature row and no faction row: the label, its picture and the badge keep what they showed.
    const std::string badge = header->imageXiBie()->picture();
    Retained<PetModel> stray = PetModel::createWithString(R"({"id": "x1", "pid": "9001", "character": 9, "level": 4})");
    ASSERT_NE(stray, nullptr);
    ASSERT_EQ(stray->factionModel(), nullptr);
    header->updateWithData(stray);
    // The name did change, so the update ran through and skipped only the parts whose rows are
    // absent.
    EXPECT_EQ(header->labelMingZi()->text(), "無名");
    EXPECT_EQ(header->labelXingGe()->text(), "平和");
    EXPECT_EQ(header->imageXiBie()->picture(), badge);
    // Without a nature row there is nothing to describe, so the tap opens no dialog even though
    // the old picture still shows.
    tap(header->imageXingGe());
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.CharacterDialog"), std::nullopt);
}

TEST_F(PetHeaderViewTest, TheNatureTheChangeButtonAndTheFactionOpenTheirDialogs) {
    // Recording covers the whole test, and its counts add up from here.
    RecordedSounds sounds;
    Header* header = open();
    tap(header->buttonGaiZao());
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ChangeCharacterDialog"), std::nullopt) << "No pet yet";

    header->updateWithData(pet("p2"));
    tap(header->imageXingGe());
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.CharacterDialog"), "4");
    // One sound in total up to this point, for two taps: the one on the change button without a
    // pet made none.
    EXPECT_EQ(sounds.effects.size(), 1U);
    // The dialog is removed so that it does not lie over the faction panel, which is tapped next.
    scene()->find("gui.ui.dialogs.CharacterDialog")->removeFromParent();

    tap(header->PanelXiBie());
    ASSERT_NE(scene()->find("AttributeDialog"), nullptr);
    EXPECT_EQ(sounds.effects.size(), 2U);
    tap(scene()->find("AttributeDialog")->find("Image_Chart"));
    EXPECT_EQ(scene()->find("AttributeDialog"), nullptr) << "A tap anywhere on the chart closes it";

    tap(header->buttonGaiZao());
    const Node* dialog = scene()->find("gui.ui.dialogs.ChangeCharacterDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->localZOrder(), 1000);
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ChangeCharacterDialog"), "4");
    // The script gets the nature as its argument and fetches the pet itself from the object
    // registered under this name.
    EXPECT_EQ(LuaManager::getInstance()->getObject("[PetModel]PetModelForCharacter"), pet("p2"));
    EXPECT_EQ(takeScriptErrors(), "");
}

TEST_F(PetHeaderViewTest, TheHeaderIsLaidOutSoThatEachPartCanBeRead) {
    Header* header = open();
    header->updateWithData(pet("p1"));
    Button* change = header->buttonGaiZao();
    EXPECT_EQ(change->parent(), header->buttonReBorn()->parent());
    // The change button is placed relative to the rebirth button in the same parent, 50 above it,
    // so moving one moves the other.
    EXPECT_EQ(change->position(), header->buttonReBorn()->position() + Vec2(0, 50));
    EXPECT_EQ(change->find<Text>("Label_GaiZao")->text(), "改造");
    const Node* tactics = header->labelFeature()->parent();
    EXPECT_EQ(tactics->position(), Vec2(500, 400));
    EXPECT_TRUE(header->find("BitmapLabel_LV")->isVisible());
    EXPECT_FLOAT_EQ(header->scaleX(), 1);

    // Nothing overlaps, and nothing reaches the information view at the right.
    const Node* parts[] = {header->PanelXiBie(),
                           header->labelMingZi(),
                           header->find("BitmapLabel_LV"),
                           header->FontJingLingDengJi(),
                           header->JieShu(),
                           header->find("Label_ZhanDouLiTitle"),
                           header->labelZhanDouLi(),
                           header->imageXingGe(),
                           header->labelFeature(),
                           header->buttonReBorn(),
                           change};
    expectApart(parts);
    // 610 is where the information view begins on the normal screen.
    for (const Node* one : parts) EXPECT_LE(worldBoxOf(one).right(), 610) << one->name();
    // The buttons stand clear of the panel that the views slide in over.
    for (const Node* button : {static_cast<const Node*>(header->buttonReBorn()), static_cast<const Node*>(change)}) {
        EXPECT_LE(worldBoxOf(button).right(), 580) << button->name();
    }
    EXPECT_FALSE(hasLogged("not found")) << log();
}

// Both settings are made before the base SetUp(), so that signing in and creating the header
// already see the narrow screen and the reviewers' channel.
class NarrowReviewedHeaderTest : public PetHeaderViewTest {
protected:
    void SetUp() override {
        useNarrowScreen();
        Config::Product::setChannel("10428");
        PetHeaderViewTest::SetUp();
    }
};

TEST_F(NarrowReviewedHeaderTest, OnA3By2ScreenTheHeaderShrinksAndMovesAndReviewersSeeNoLv) {
    // create() has already moved the button 35 to the left, so adding 35 gives back the layout's
    // x.
    const Vec2 reBornInLayout = Header::create()->buttonReBorn()->position() + Vec2(35, 0);
    Header* header = open();
    EXPECT_FLOAT_EQ(header->scaleX(), 0.95F);
    EXPECT_EQ(header->position(), Vec2(10, 25));
    // With a layout x of L the rebirth button stands at L - 35, which shows that going on stage
    // does not move it a second time. The change button stands at L - 34, 1 further right, and not
    // exactly above it as on the normal screen.
    EXPECT_EQ(header->buttonReBorn()->position(), reBornInLayout - Vec2(35, 0));
    EXPECT_EQ(header->buttonGaiZao()->position(), reBornInLayout + Vec2(-34, 50));
    EXPECT_EQ(header->labelFeature()->parent()->position(), Vec2(420, 400));
    EXPECT_FALSE(header->find("BitmapLabel_LV")->isVisible());

    // The information view begins at 529.5 here (0.95 of 610, 50 further left): both buttons stay clear of it.
    for (const Node* button :
         {static_cast<const Node*>(header->buttonReBorn()), static_cast<const Node*>(header->buttonGaiZao())}) {
        // The box is taken into world coordinates so that the header's scale of 0.95 and its
        // offset count before it is compared with the limit.
        EXPECT_LE(transformRect(button->transformToWorld(), {{0, 0}, button->getContentSize()}).right(), 529.5F)
            << button->name();
    }
}

}  // namespace
}  // namespace Testing
