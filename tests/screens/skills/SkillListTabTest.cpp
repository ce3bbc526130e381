/*
 * Exercises the list tab of the skill screen: a row of pet tiles that fills a tile a frame, a
 * header for the chosen pet, and four skill slots. The fixture opens the panel on a stage and
 * turns its state into short strings, so a test compares the highlighted tiles or all four slots
 * at once. Input comes from touches, from direct calls such as updateViewWithPet, and from posted
 * messages. What the panel tells the screen is caught by a listener on the numbered bus. Pets and
 * tables are changed through JSON before the step that has to notice them.
 */
#include <filesystem>
#include <fstream>

#include "core/config/Config.h"
#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/ui/UIEffectSprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/JiNengXueXiTanBan.h"
#include "screens/common/PetSprite.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/skills/SkillFrameworkPanel.h"
#include "screens/skills/SkillLieBiaoPanel.h"
#include "support/GameTest.h"
#include "support/Layout.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Panel = SkillLieBiaoPanel;

/// What the panel tells the screen on the numbered bus.
struct Heard : ObserverListener_Old {
    // Subscribes on construction, so it has to exist before the touch whose message it should
    // catch. Both kinds go into one list as "pet <id>" or "skill <id>", which also fixes their
    // order relative to each other.
    Heard() {
        ObserverManager_Old::getInstance()->addObserver<PetModel>(
            SkillPetSelected, this, [this](PetModel* pet) { messages.push_back("pet " + pet->id()); });
        ObserverManager_Old::getInstance()->addObserver<SkillModel>(
            SkillSelected, this, [this](SkillModel* skill) { messages.push_back("skill " + skill->id()); });
    }
    // Every message since construction. It is not emptied between steps, so later checks look at
    // its size or at the whole list.
    std::vector<std::string> messages;
};

// Covers three set-ups through its constructor: the usual player, a narrow screen with the review
// channel, and no player at all.
class SkillListTabTest : public GameTest {
protected:
    explicit SkillListTabTest(bool isNarrowAndForReview = false, bool signsIn = true) {
        if (isNarrowAndForReview) {
            useNarrowScreen();
            // On this channel the panel hides the pet's level, as the test at the end expects. It
            // is set before the sign-in and before the panel is made.
            Config::Product::setChannel("10428");
        }
        // Leaves before the sign-in, for the test in which no player and no downloaded belongings
        // exist.
        if (!signsIn) return;
        signInAsAdvanced();
        downloadBelongings();
    }

    // Gives the panel before any frame has run, so there are no tiles yet. The fixture keeps hold
    // of it, and a second call replaces the one held.
    Panel* open() {
        panel_ = Panel::create();
        EXPECT_NE(panel_, nullptr);
        return onStage(panel_.get());
    }

    /// Opens the panel and lets it build every tile.
    Panel* openFilled() {
        open();
        // Waits for the condition, with a limit of 1, instead of running a fixed number of frames.
        // ssize gives a signed size, to match the panel's signed counter.
        EXPECT_TRUE(runUntil([this] { return panel_->loadCurrentNum() == std::ssize(panel_->pets()); }, 1));
        return panel_;
    }

    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }

    // The place in the panel's own list, which is also the index of the pet's tile. -1 means that
    // the list lacks the pet.
    int positionOf(const std::string& petId) const {
        const auto& pets = panel_->pets();
        const auto found = std::ranges::find_if(pets, [&](const PetModel* each) { return each->id() == petId; });
        return found == pets.end() ? -1 : static_cast<int>(found - pets.begin());
    }

    // Needs a pet that is in the list and whose tile has been built; the position is passed on
    // unchecked.
    JingLingTouXiangPanel* tileOf(const std::string& petId) const { return panel_->petTileAt(positionOf(petId)); }

    /// The positions of the highlighted tiles.
    std::string highlightedTiles() const {
        // Goes up to the number of tiles built so far and not to the number of pets, so it can be
        // used while the list is still filling. An empty string means that none is lit.
        std::string text;
        for (int position = 0; position < panel_->loadCurrentNum(); ++position) {
            if (panel_->petTileAt(position)->parts().imageHighligthed->isVisible()) {
                text += (text.empty() ? "" : " ") + std::to_string(position);
            }
        }
        return text;
    }

    /// Slot by slot: "S<id>" a skill, "+" the learn button, "#<text>" the lock with its level; "!" a red point on
    /// the skill's icon or on the slot, "*" the highlighted slot.
    std::string slots() const {
        // A skill just inside the level limits reads, for example, "S1001001* +! #25級解鎖 #40級解鎖": a
        // chosen skill, a free slot with a red point, and two locks.
        std::string text;
        for (Button* slot : panel_->itemList()) {
            std::string shown;
            // An icon counts when its holder is visible and has exactly one child. A hidden holder
            // with an old icon, or two icons piled up, therefore reads as no skill.
            const Node* holder = slot->find("Panel_TuBiao");
            auto* icon = holder->isVisible() && holder->childCount() == 1
                             ? dynamic_cast<JiNengTuBiaoPanel*>(holder->children()[0].get())
                             : nullptr;
            const auto* level = slot->find<Text>("Button_Unlock_Level");
            if (icon) shown = "S" + icon->skill()->id();
            if (icon && icon->parts().imageRedPoint->isVisible()) shown += "!";
            if (slot->find("Button_Add")->isVisible()) shown += "+";
            // The lock and its text both have to be visible. A lock without a known level has
            // empty text and comes out as a bare "#".
            if (slot->find("Image_JieSuo")->isVisible() && level->isVisible()) shown += "#" + level->text();
            if (slot->find("Image_RedPoint")->isVisible()) shown += "!";
            if (slot->isHighlighted()) shown += "*";
            // A blank slot adds nothing while the text is still empty and a lone space after that.
            // An empty result thus means that no slot shows anything, not that there are no slots.
            text += (text.empty() ? "" : " ") + shown;
        }
        return text;
    }

    // Asks Node's own lookup by qualified name. Null means that the guide is not pointing at
    // anything in this panel.
    Node* overlay() const { return panel_->Node::getChildByName(GuideHelper::kOverlayName); }

    // The effect is a direct child of the panel while it plays and is taken out when it ends, so
    // the count falling to 0 marks the end.
    std::size_t effectsPlaying() const {
        return std::ranges::count_if(panel_->children(),
                                     [](const Node* child) { return dynamic_cast<const UIEffectSprite*>(child); });
    }

    const UIEffectSprite* firstEffect() const {
        for (const Node* child : panel_->children()) {
            if (const auto* effect = dynamic_cast<const UIEffectSprite*>(child)) return effect;
        }
        return nullptr;
    }

    // Keeps the panel alive after a test has taken it off its parent.
    Retained<Panel> panel_;
};

// Checks the fill itself, then compares each of the 14 tiles with the pet at the same place in the
// bag's sorted list.
TEST_F(SkillListTabTest, BuildsOnePetTileAFrameAndMarksTheLineupAndWhatCanBeLearnt) {
    open();
    const RetainedVector<PetModel> sorted = currentPetBag()->sortedPetList();
    EXPECT_EQ(idsOf(panel_->pets()), idsOf(sorted));
    EXPECT_EQ(panel_->diBuLieBiao()->itemCount(), 0);
    for (int frame = 1; frame <= 3; ++frame) {
        runFrames();
        EXPECT_EQ(panel_->loadCurrentNum(), frame);
        EXPECT_EQ(panel_->loadNum(), 1);
    }
    ASSERT_TRUE(runUntil([this] { return panel_->loadCurrentNum() == 14; }, 1));
    // Extra frames after the last tile: the count has to stay at 14 and the number loaded per
    // frame has to drop to 0, which shows that the builder has stopped.
    runFrames(3);
    EXPECT_EQ(panel_->diBuLieBiao()->itemCount(), 14);
    EXPECT_EQ(panel_->loadNum(), 0);
    // Nobody has chosen a pet, so the first tile is the one lit.
    EXPECT_EQ(highlightedTiles(), "0");

    for (int position = 0; position < 14; ++position) {
        JingLingTouXiangPanel* tile = panel_->petTileAt(position);
        PetModel* shown = sorted[position];
        SCOPED_TRACE(shown->id());
        EXPECT_EQ(tile->pet(), shown);
        EXPECT_EQ(panel_->diBuLieBiao()->itemAt(position), tile);
        EXPECT_FLOAT_EQ(tile->scaleX(), 0.8F);
        EXPECT_EQ(tile->anchorPoint(), Vec2(0.5F, 0.5F));
        // Positions 1 to 6 are the lineup; anything outside that range must not carry the mark.
        EXPECT_EQ(tile->parts().imageYiShangZhen->isVisible(), shown->position() >= 1 && shown->position() <= 6);
        // Either reason is enough for the red point here: a skill that can rise or one that can be
        // learnt.
        EXPECT_EQ(tile->parts().imageRedPoint->isVisible(), shown->canSkillUpgrade() || shown->canLearnSkill());
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
    EXPECT_FALSE(hasLogged("resource/images")) << log();
}

TEST_F(SkillListTabTest, WithoutPetsTheListStaysEmptyAndTheBuilderStops) {
    // Signs in again over the constructor's sign-in, this time with an empty pet list.
    signInAsAdvanced(R"({"petList": []})");
    open();
    runFrames(2);
    EXPECT_TRUE(panel_->pets().empty());
    EXPECT_EQ(panel_->diBuLieBiao()->itemCount(), 0);
    // With nothing to build, the frame callback must not go on running for as long as the panel
    // lives.
    EXPECT_FALSE(panel_->isScheduled("loadSkillLieBiaoPet"));
}

class SkillListTabWithNobodySignedInTest : public SkillListTabTest {
protected:
    // An ordinary screen, and no sign-in.
    SkillListTabWithNobodySignedInTest() : SkillListTabTest(false, false) {}
};

TEST_F(SkillListTabWithNobodySignedInTest, BuildsNoTiles) {
    open();
    runFrames(2);
    EXPECT_TRUE(panel_->pets().empty());
    EXPECT_FALSE(panel_->isScheduled("loadSkillLieBiaoPet"));
    // No pet has been shown, so no slot has a skill, a button or a lock to display.
    EXPECT_EQ(slots(), "");
}

// Uses two species of its own, so the opening levels are known: the three numbers in "skilllock"
// belong to the second, third and fourth slots, and the first slot is open from the start.
TEST_F(SkillListTabTest, EachSlotShowsItsSkillTheLearnButtonOrTheLevelThatOpensIt) {
    addRows<RaceModel>(R"([{"id": 9001, "name": "Kettlet", "quality": 3, "faction": 4, "skilllock": [10, 25, 40],
                            "forward": [[144,270],[144,175],[144,70],[110,175]]},
                           {"id": 9002, "name": "Kettlet", "quality": 3, "faction": 4, "skilllock": [10],
                            "forward": [[144,270],[144,175],[144,70],[110,175]]}])");
    open();
    // The pet as JSON, the id of the skill to select (empty for none), and the expected text of
    // all slots.
    struct Case {
        const char* pet;
        const char* selected;
        const char* slots;
    };
    // None of these pets is in the lineup, so no icon has a red point; an open slot has one while a book in the bag
    // suits the pet.
    const Case cases[] = {
        {R"({"id": "x1", "pid": "9001", "level": 1})", "", "+ #10級解鎖 #25級解鎖 #40級解鎖"},
        {R"({"id": "x2", "pid": "9001", "level": 9, "skill": {"1001001": {"index": 1}}})", "1001001",
         "S1001001* #10級解鎖 #25級解鎖 #40級解鎖"},
        {R"({"id": "x3", "pid": "9001", "level": 10, "skill": {"1001001": {"index": 1}}})", "1001001",
         "S1001001* +! #25級解鎖 #40級解鎖"},
        {R"({"id": "x4", "pid": "9001", "level": 40, "skill": {"1001001": {"index": 1}, "2001001": {"index": 3}}})",
         "2001001", "S1001001 +! S2001001* +!"},
        // A species that names one opening level keeps its last two slots locked, with no level to name.
        {R"({"id": "x5", "pid": "9002", "level": 60, "skill": {"1001001": {"index": 2}}})", "1001001",
         "+! S1001001* # #"},
    };
    for (const Case& the : cases) {
        SCOPED_TRACE(the.pet);
        // The test holds the pet, since it is in no bag that would keep it alive while the panel
        // shows it.
        const Retained<PetModel> shown = PetModel::createWithString(the.pet);
        ASSERT_NE(shown, nullptr);
        panel_->updateViewWithPet(shown, the.selected, false);
        EXPECT_EQ(slots(), the.slots);
        EXPECT_EQ(panel_->pet(), shown);
    }
    // Slots count from 1 here, while itemList() counts from 0. The last case has its one skill at
    // index 2: the first slot is free, the second shows the icon, and the third is locked.
    EXPECT_EQ(panel_->currentIndex(), 2);
    EXPECT_EQ(panel_->slotState(1), Panel::kAddSkill);
    EXPECT_EQ(panel_->slotState(2), Panel::kShowIcon);
    EXPECT_EQ(panel_->slotState(3), Panel::kLocked);
    EXPECT_FALSE(hasLogged("resource/images")) << log();

    // A layout without a slot's level text gets one, over the lock.
    Button* last = panel_->itemList()[3];
    // Removes the text from the fourth slot, at index 3, so the panel has to make one. The new
    // text takes the third opening level, 40.
    last->find("Button_Unlock_Level")->removeFromParent();
    panel_->updateViewWithPet(PetModel::createWithString(R"({"id": "x6", "pid": "9001", "level": 1})"), "", false);
    const auto* level = last->find<Text>("Button_Unlock_Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "40級解鎖");
    EXPECT_TRUE(level->isVisible());
    EXPECT_EQ(level->position(), Vec2(61, 62));
    EXPECT_EQ(level->fontName(), Config::Font::cch);
}

TEST_F(SkillListTabTest, ThePetsIconsShowWhetherTheirSkillsCanRiseOnlyInTheLineup) {
    open();
    // The first half uses a pet of the bag that stands in the lineup; the asserts below make sure
    // that it does and that its first skill can rise, or the red point would prove nothing.
    PetModel* inLineup = pet("p1");
    ASSERT_GE(inLineup->position(), 1);
    ASSERT_TRUE(inLineup->getSkillByIndex(1)->canUpgrade());
    panel_->updateViewWithPet(inLineup, inLineup->getSkillByIndex(1)->id(), false);
    // The ten characters of the first slot: the icon, its red point and the highlight. The other
    // slots are of no interest here.
    EXPECT_EQ(slots().substr(0, 10), "S1001001!*");

    // The same skills on a pet outside the lineup.
    const Retained<PetModel> benched = PetModel::createWithString(
        R"({"id": "x1", "pid": "1001", "level": 50, "up": 0, "skill": {"1001001": {"index": 1},
                                       "2001001": {"index": 2}}})");
    // The panel now gets a pet with the same first skill but "up" 0. The seventeen characters
    // compared are both icons, and a red point on the first would break the match.
    panel_->updateViewWithPet(benched, "2001001", false);
    EXPECT_EQ(slots().substr(0, 17), "S1001001 S2001001");
    EXPECT_EQ(slots().find("S1001001!"), std::string::npos);
}

// Checks the header in three steps: a pet's figures, whether the sprite is reused or replaced, and
// a pet whose faction cannot be looked up.
TEST_F(SkillListTabTest, TheHeaderShowsThePetStandingWithItsFigures) {
    open();
    PetModel* shown = pet("p3");
    panel_->updateViewWithPet(shown, shown->getFirstSkill()->id(), false);
    EXPECT_EQ(panel_->labelMingZi()->text(), shown->race()->chineseName());
    EXPECT_EQ(panel_->labelDengJi()->text(), "Lv.47");
    EXPECT_TRUE(panel_->labelDengJi()->isVisible());
    // Compared with the pet's own calculation, so a change to the game's figures does not disturb
    // this test.
    EXPECT_EQ(panel_->labelZhanDouLi()->text(), std::to_string(shown->getFinalFightingPower()));
    EXPECT_NE(panel_->atlasLabelJieShu()->text(), "");

    Node* holder = panel_->panelJingLingTouXiang();
    // Searches the holder afresh at each call. Comparing the pointers then tells a sprite that was
    // kept from one that was made anew.
    const auto sprite = [holder]() -> PetSprite* {
        for (Node* child : holder->children()) {
            if (auto* found = dynamic_cast<PetSprite*>(child)) return found;
        }
        return nullptr;
    };
    PetSprite* first = sprite();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->model(), shown);
    EXPECT_EQ(first->localZOrder(), 30);
    EXPECT_FLOAT_EQ(first->scaleX(), 1.3F);
    // The quality's glow stands beside the sprite.
    EXPECT_GT(holder->childCount(), 1);

    // The same pet again keeps its sprite; another pet replaces it.
    panel_->updateViewWithPet(shown, "", false);
    // The same address: showing the pet again must not rebuild its sprite, even though the
    // selected skill differs.
    EXPECT_EQ(sprite(), first);
    panel_->updateViewWithPet(pet("p2"), "", false);
    ASSERT_NE(sprite(), nullptr);
    EXPECT_EQ(sprite()->model(), pet("p2"));

    // A faction that the table lacks leaves the badge as it was.
    const std::string badge = panel_->imageXiBie()->picture();
    // Empties the whole faction table after the panel has set a badge, so the lookup for the next
    // pet has to come back with nothing.
    setRows<FactionModel>("[]");
    const Retained<PetModel> stranger =
        PetModel::createWithString(R"({"id": "x1", "pid": "1001", "level": 5, "faction": 99})");
    panel_->updateViewWithPet(stranger, "", false);
    EXPECT_EQ(panel_->imageXiBie()->picture(), badge);
    // The missing faction affects the badge alone; the rest of the header has moved on to the new
    // pet.
    EXPECT_EQ(panel_->labelDengJi()->text(), "Lv.5");
}

TEST_F(SkillListTabTest, TouchingAnotherPetsTileShowsItAndTellsTheScreenWhileTheSamePetOnlyStaysHighlighted) {
    const RecordedSounds sounds;
    const Heard heard;
    openFilled();
    // Starts from the first pet, so that the touch on the fourth tile is a real change.
    panel_->updateViewWithPet(panel_->pets()[0], panel_->pets()[0]->getFirstSkill()->id(), false);

    PetModel* other = panel_->pets()[3];
    tap(panel_->petTileAt(3));
    EXPECT_EQ(heard.messages, std::vector<std::string>{"pet " + other->id()});
    EXPECT_EQ(panel_->pet(), other);
    EXPECT_EQ(panel_->selectedPetIndex(), 3);
    EXPECT_EQ(highlightedTiles(), "3");
    // One tap, one sound, although the tap changes the header, the slots and the highlight.
    EXPECT_EQ(sounds.effects.size(), 1U);
    EXPECT_FLOAT_EQ(panel_->petTileAt(3)->scaleX(), 0.8F);

    // The slots jump: down, up above where they were, and back.
    const Vec2 rest{365, 358};
    // Samples the jump at three points: below its place after 0.02 seconds, above it at 0.1, and
    // back exactly at 0.3.
    runFor(0.02);
    EXPECT_LT(panel_->itemList()[0]->position().y, rest.y);
    runFor(0.08);
    EXPECT_GT(panel_->itemList()[0]->position().y, rest.y);
    runFor(0.2);
    EXPECT_EQ(panel_->itemList()[0]->position(), rest);

    // Again on the same pet: only the highlight, and no jump.
    tap(panel_->petTileAt(3));
    EXPECT_EQ(heard.messages.size(), 1U);
    // At this same moment after the first tap the slot was already below its place, so finding it
    // at rest shows that no jump was started.
    runFor(0.02);
    EXPECT_EQ(panel_->itemList()[0]->position(), rest);

    // A press shrinks the tile; a drag along the list is no tap.
    press(panel_->petTileAt(5));
    // A held tile shrinks to 0.8 of its 0.8, which is 0.64. The drag that follows must cancel the
    // choice but still give the tile its size back.
    EXPECT_FLOAT_EQ(panel_->petTileAt(5)->scaleX(), 0.64F);
    moveFingerBy({30, 0});
    release();
    EXPECT_EQ(heard.messages.size(), 1U);
    EXPECT_EQ(panel_->pet(), other);
    EXPECT_FLOAT_EQ(panel_->petTileAt(5)->scaleX(), 0.8F);
}

TEST_F(SkillListTabTest, APetWithoutSkillsIsHighlightedButNotShown) {
    // Takes all skills from a pet of the bag before the panel opens. The tile exists as usual, but
    // there is no first skill to show.
    pet("p1")->updateWithString(R"({"id": "p1", "pid": "1001", "level": 50, "up": 1, "skill": {}})");
    const Heard heard;
    openFilled();
    panel_->updateViewWithPet(pet("p2"), "1002001", false);
    // The highlight and the pet shown part ways here: the tile lights up, while header and slots
    // stay with the other pet and no message goes out.
    tap(tileOf("p1"));
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(panel_->pet(), pet("p2"));
    EXPECT_EQ(highlightedTiles(), std::to_string(positionOf("p1")));
}

TEST_F(SkillListTabTest, TouchingASkillSelectsItOnceAndEmptySlotsSelectNothing) {
    const Heard heard;
    open();
    PetModel* shown = pet("p11");
    // The level decides the slots below: at 10 the second has just opened, and the third and
    // fourth wait for 25 and 40.
    ASSERT_EQ(shown->level(), 10);
    panel_->updateViewWithPet(shown, shown->getFirstSkill()->id(), false);
    EXPECT_EQ(slots(), "S1004001* +! #25級解鎖 #40級解鎖");

    // A locked slot answers nothing.
    tap(panel_->itemList()[2]);
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(slots(), "S1004001* +! #25級解鎖 #40級解鎖");

    // Teach it a second skill, and select that.
    shown->updateWithString(R"({"id": "p11", "pid": "1004", "level": 10,
                                "skill": {"1004001": {"index": 1}, "2001001": {"index": 2}}})");
    // Changing the pet does not redraw the panel by itself in this test; the view is updated again
    // so that the second slot has an icon to touch.
    panel_->updateViewWithPet(shown, "1004001", false);
    tap(panel_->itemList()[1]);
    EXPECT_EQ(heard.messages, std::vector<std::string>{"skill 2001001"});
    // The second button, at index 1 in the list, is slot 2.
    EXPECT_EQ(panel_->currentIndex(), 2);
    EXPECT_EQ(slots(), "S1004001 S2001001* #25級解鎖 #40級解鎖");
    // The skill is already selected, so the tap adds no message. Going back to the first skill
    // adds one again.
    tap(panel_->itemList()[1]);
    EXPECT_EQ(heard.messages.size(), 1U);
    tap(panel_->itemList()[0]);
    EXPECT_EQ(heard.messages, (std::vector<std::string>{"skill 2001001", "skill 1004001"}));
}

// Follows a skill from the button through the pop-up and the server's reply to the effect, and
// checks that the slot changes at the end and not when the reply arrives.
TEST_F(SkillListTabTest, TheLearnButtonOpensThePopUpAndTheLearntSkillShowsAfterItsEffect) {
    open();
    PetModel* learner = pet("p9");
    panel_->updateViewWithPet(learner, learner->getFirstSkill()->id(), false);
    EXPECT_EQ(slots().substr(0, 9), "S1005001*");
    // Skips the nine characters of the first slot and the space behind them, leaving the other
    // three slots.
    EXPECT_EQ(slots().substr(10), "+! +! #40級解鎖");

    tap(panel_->itemList()[1]->find("Button_Add"));
    // The pop-up is attached to the scene and not to the panel, under tag 1. The cast confirms
    // that what was found there is that pop-up.
    auto* popup = dynamic_cast<JiNengXueXiTanBan*>(scene()->getChildByTag(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localZOrder(), 1);
    EXPECT_EQ(popup->pet(), learner);
    // The slot being filled is marked while the pop-up is open, although it has no skill to select
    // yet.
    EXPECT_TRUE(panel_->itemList()[1]->isHighlighted());
    runFor(1);
    tap("Button_XueXi");
    awaitReplies();
    // The request counts slots from 1, so the second button sends "2".
    EXPECT_EQ(sent("pet/studyskill").parameter("index"), "2");
    const SkillModel* learnt = learner->getSkillByIndex(2);
    ASSERT_NE(learnt, nullptr);

    // The effect plays beside the slot, which shows the skill once it has ended.
    EXPECT_EQ(toast(), "新技能Get");
    runFrames(2);
    EXPECT_EQ(effectsPlaying(), 1U);
    const UIEffectSprite* effect = firstEffect();
    ASSERT_NE(effect, nullptr);
    const Size screen = Stage::getInstance()->visibleSize();
    // The offset is a share of the visible screen and not a fixed distance: on 1136 by 640 it
    // would be 56.8 to the right and 64 up from the slot.
    EXPECT_EQ(effect->position(), panel_->itemList()[1]->position() + Vec2(0.05F * screen.width, 0.1F * screen.height));
    EXPECT_FLOAT_EQ(effect->scaleX(), 2);
    EXPECT_EQ(effect->localZOrder(), 101);
    // The pet already has the skill, but the slot keeps its learn button as long as the effect
    // plays.
    EXPECT_EQ(panel_->slotState(2), Panel::kAddSkill);
    ASSERT_TRUE(runUntil([this] { return effectsPlaying() == 0; }, 5));
    EXPECT_EQ(panel_->slotState(2), Panel::kShowIcon);
    // Eighteen characters: the first slot's eight, a space, and "S", seven digits and "*" for the
    // new skill. The highlight has moved to it.
    EXPECT_EQ(slots().substr(0, 18), "S1005001 S" + learnt->id() + "*");
    EXPECT_EQ(panel_->currentIndex(), 2);
}

// The message carries its slot as text, so it may name anything. Each case is one that the panel
// has to ignore without an effect, a toast or a change to the slots.
TEST_F(SkillListTabTest, ALearntSkillThatThePanelCannotShowChangesNothing) {
    struct Case {
        const char* what;
        const char* pet;
        const char* slot;
    };
    // Without a pet there is nothing to read a skill from. Slot "2" of this pet is valid but
    // empty, "x" is not a number, and "5" lies past the four slots.
    const Case cases[] = {
        {"no pet shown", nullptr, "1"},
        {"an empty slot", "p9", "2"},
        {"no slot", "p9", "x"},
        {"a slot outside 1 to 4", "p9", "5"},
    };
    for (const Case& the : cases) {
        SCOPED_TRACE(the.what);
        open();
        if (the.pet) panel_->updateViewWithPet(pet(the.pet), "", false);
        const std::string before = slots();
        // Empties the log so that the search for the toast's text covers this message alone.
        clearLog();
        ObserverManager::postMessage(JiNengXueXiTanBan::kSkillLearned, std::string{the.slot});
        runFrames(2);
        EXPECT_EQ(slots(), before);
        EXPECT_EQ(effectsPlaying(), 0U);
        EXPECT_FALSE(hasLogged("新技能Get")) << log();
        // Takes the panel off the stage before the next case opens its own.
        panel_->removeFromParent();
    }
}

TEST_F(SkillListTabTest, WithoutTheEffectsSheetALearntSkillShowsAtOnce) {
    const std::string path = inLibrary("Resources/resource/effects/pet/learnSkill.plist");
    // Opening a file for writing does not create its folders, so they have to exist first.
    std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
    // Writes a sheet that cannot be parsed. The stream is a temporary, so the file is complete and
    // closed at the end of this statement, before the panel looks for it.
    std::ofstream{path} << "{";
    open();
    PetModel* learner = pet("p1");
    panel_->updateViewWithPet(learner, "1001001", false);
    // Gives the pet its third skill behind the panel's back, as a reply from the server would, and
    // then posts the message that the pop-up sends.
    learner->updateWithString(R"({"id": "p1", "pid": "1001", "level": 50, "up": 1,
        "skill": {"1001001": {"index": 1}, "2001001": {"index": 2}, "1009001": {"index": 3}}})");
    ObserverManager::postMessage(JiNengXueXiTanBan::kSkillLearned, std::string{"3"});
    // No frame has run since the message: without an effect to wait for, the slot has to change
    // within the call.
    EXPECT_EQ(panel_->slotState(3), Panel::kShowIcon);
    EXPECT_EQ(effectsPlaying(), 0U);
    EXPECT_EQ(panel_->currentIndex(), 3);
}

TEST_F(SkillListTabTest, APetChosenWhileTheListFillsIsHighlightedAndScrolledToOnceItsTileComes) {
    open();
    runFrames(2);
    const std::string chosen = currentPetBag()->sortedPetList()[12]->id();
    // The thirteenth pet is chosen when two tiles exist. The choice has to be remembered until its
    // tile comes, and meanwhile the first tile loses its highlight.
    panel_->setPetSelected(chosen);
    EXPECT_EQ(highlightedTiles(), "");
    ASSERT_TRUE(runUntil([this] { return panel_->loadCurrentNum() == 14; }, 1));
    runFrames(2);
    EXPECT_EQ(highlightedTiles(), "12");
    // One of the last tiles: the list is scrolled to its end.
    const ListView* list = panel_->diBuLieBiao();
    // The container moves left as the list scrolls, so its position is negative; view width less
    // content width is the furthest it goes.
    EXPECT_FLOAT_EQ(list->innerContainer()->position().x,
                    list->getContentSize().width - list->innerContainer()->getContentSize().width);

    // Of 14 tiles, the first seven need no scroll, the last six the whole, and those between their share.
    const float range = list->innerContainer()->getContentSize().width - list->getContentSize().width;
    // A tile's position, and the part of the whole scroll range that choosing it should give.
    struct Case {
        int position;
        float share;
    };
    // Positions 0 to 6 give no scroll and 8 to 13 all of it. Position 7 lies between and takes its
    // place counted from one over the number of tiles: 8 / 14, about 0.57 of the range.
    for (const Case the : {Case{2, 0}, Case{6, 0}, Case{7, 8.0F / 14}, Case{8, 1}}) {
        SCOPED_TRACE(the.position);
        panel_->setPetSelected(currentPetBag()->sortedPetList()[the.position]->id());
        runFrames();
        EXPECT_EQ(highlightedTiles(), std::to_string(the.position));
        EXPECT_NEAR(list->innerContainer()->position().x, -range * the.share, 1);
    }

    // A pet that the list lacks leaves no tile chosen and the list where it is.
    panel_->setPetSelected("nobody");
    runFrames();
    EXPECT_EQ(highlightedTiles(), "");
    EXPECT_NEAR(list->innerContainer()->position().x, -range, 1);
}

TEST_F(SkillListTabTest, APetThatTheListLacksDropsAChoiceMadeWhileItFills) {
    open();
    runFrames(2);
    panel_->setPetSelected(currentPetBag()->sortedPetList()[12]->id());
    // The second choice has to cancel the first. Otherwise the thirteenth tile would light up and
    // pull the list along as soon as it was built.
    panel_->setPetSelected("nobody");
    ASSERT_TRUE(runUntil([this] { return panel_->loadCurrentNum() == 14; }, 1));
    runFrames(2);
    EXPECT_EQ(highlightedTiles(), "");
    EXPECT_NEAR(panel_->diBuLieBiao()->innerContainer()->position().x, 0, 1);
}

TEST_F(SkillListTabTest, TheGuidePointsAtAPetWithStarsOnceTheListIsWholeAndThenAtTheSecondSlot) {
    // Keeps two guide steps: one for a tile of the list and one for the second slot.
    setRows<GuideModel>(R"([{"id": 2502, "des": ["A starred pet"]}, {"id": 2503, "des": ["Its second slot"]}])");
    GuideManager::getInstance()->clear();
    open();
    runFrames(3);
    // The list is still filling after three frames, so there must be no overlay yet.
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_TRUE(runUntil([this] { return panel_->loadCurrentNum() == 14; }, 1));
    runFrames();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 0);
    // Removes the overlay by hand to see whether the message brings it back; the panel has to
    // answer it for the step that is still open.
    overlay()->removeFromParent();
    GuideManager::postMessage();
    ASSERT_NE(overlay(), nullptr);

    // With that step done, touching a tile points at the second slot.
    overlay()->removeFromParent();
    // Marks the first step as done. The message alone must then show nothing: the second step
    // waits until a tile has been touched.
    GuideManager::getInstance()->addGuide("2502");
    GuideManager::postMessage();
    EXPECT_EQ(overlay(), nullptr);
    tap(panel_->petTileAt(4));
    ASSERT_NE(overlay(), nullptr);
    overlay()->removeFromParent();
    // After the touch, the message brings back the second step's overlay as well.
    GuideManager::postMessage();
    EXPECT_NE(overlay(), nullptr);
}

// Compares two ways of refreshing the dots, each started from the opposite state, so that a
// refresh that did nothing would be noticed.
TEST_F(SkillListTabTest, RedPointsFollowLearningAndForgetting) {
    openFilled();
    // Every tile's dot is cleared, then set again from what the pets can do.
    for (int position = 0; position < 14; ++position) panel_->petTileAt(position)->setRedPointVisible(true);
    ObserverManager::postMessage(SkillFrameworkPanel::kForgetFinished);
    for (int position = 0; position < 14; ++position) {
        JingLingTouXiangPanel* tile = panel_->petTileAt(position);
        // After forgetting, the dot depends on learning alone and is not limited to the lineup.
        EXPECT_EQ(tile->parts().imageRedPoint->isVisible(), tile->pet()->canLearnSkill()) << tile->pet()->id();
    }

    // The lineup's tiles only.
    for (int position = 0; position < 14; ++position) panel_->petTileAt(position)->setRedPointVisible(false);
    panel_->updatePetIconRedPoints();
    for (int position = 0; position < 14; ++position) {
        JingLingTouXiangPanel* tile = panel_->petTileAt(position);
        const PetModel* shown = tile->pet();
        // Stricter in place and wider in reason than the check above: the pet has to be in the
        // lineup, and a skill that can rise counts too.
        const bool dot = shown->position() > 0 && (shown->canSkillUpgrade() || shown->canLearnSkill());
        EXPECT_EQ(tile->parts().imageRedPoint->isVisible(), dot) << shown->id();
    }
    // Two fixed examples, one lit and one dark, so that the loop above cannot pass with the same
    // answer for all tiles.
    EXPECT_TRUE(tileOf("p1")->parts().imageRedPoint->isVisible());
    EXPECT_FALSE(tileOf("p7")->parts().imageRedPoint->isVisible());
}

class SkillListTabOnANarrowScreenForReviewersTest : public SkillListTabTest {
protected:
    // The one flag switches on both the narrow screen and the review channel.
    SkillListTabOnANarrowScreenForReviewersTest() : SkillListTabTest(true) {}
};

TEST_F(SkillListTabOnANarrowScreenForReviewersTest, TheRightSlotsAndBackingsMoveAndTheLevelHides) {
    open();
    panel_->updateViewWithPet(pet("p1"), "1001001", false);
    Node* tree = panel_->root();
    EXPECT_EQ(tree->find("Button_JiNeng_0")->position(), Vec2(365, 358));
    // The left column keeps its x of 365, and the right one stands at 488, so the columns are 123
    // apart.
    EXPECT_EQ(tree->find("Button_JiNeng_1")->position(), Vec2(488, 358));
    EXPECT_EQ(tree->find("Button_JiNeng_3")->position(), Vec2(488, 230));
    EXPECT_EQ(tree->find("Image_20_0_0")->position(), Vec2(325, 355));
    EXPECT_FLOAT_EQ(tree->find("Image_20_0_0")->scaleX(), 0.9F);
    // The slots stay apart and on the smaller plate.
    const Rect plate = tree->find("Image_20_0_0")->boundingBox();
    for (int button = 0; button < 4; ++button) {
        const Rect slot = panel_->itemList()[button]->boundingBox();
        SCOPED_TRACE(button);
        // Two opposite corners inside the plate are enough for an upright box to lie wholly inside
        // it.
        EXPECT_TRUE(plate.contains(slot.origin) && plate.contains(slot.origin + slot.size.extent()));
        // Starts behind the current slot, so each of the six pairs is compared once and no slot is
        // compared with itself.
        for (int other = button + 1; other < 4; ++other) {
            EXPECT_FALSE(overlap(slot, panel_->itemList()[other]->boundingBox())) << other;
        }
    }
    EXPECT_EQ(tree->find("Image_DiBuGunDongTiao_0_0")->position(), Vec2(378, 62));
    EXPECT_FLOAT_EQ(tree->find("Image_DiBuGunDongTiao_0_0")->scaleX(), 0.95F);
    // The one check here that comes from the channel and not from the width: on the usual channel
    // the header test sees this label.
    EXPECT_FALSE(panel_->labelDengJi()->isVisible());
}

}  // namespace
}  // namespace Testing
