/*
 * Drives the lineup screen, where pets are placed on six cards and skills in slots, and checks
 * what it shows, saves and sends. The fixture signs in and downloads the lineups; open() then
 * builds the screen, whose list adds one pet a frame. Edits live in the panel until saving sends
 * "formation/set" and changes the stored lineup. Moves are animated and requests are answered
 * later, so the tests call settle() after a move and awaitReplies() after a request, except where
 * they act in between on purpose. Cards and stored maps are compared as text such as "0:p1 4:p5".
 */
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "core/services/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/skills/UserSkillModel.h"
#include "game/social/friends/FriendHelpModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/battle/FightScene.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/lineup/EmbattleCardGroup.h"
#include "screens/lineup/EmbattleCardPanel.h"
#include "screens/lineup/EmbattleFriendCardPanel.h"
#include "screens/lineup/EmbattleModes.h"
#include "screens/lineup/EmbattleScene.h"
#include "screens/lineup/SkillCardPanel.h"
#include "screens/lineup/SkillPopupPanel.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Panel = EmbattleFrameworkPanel;

// Holds the signed-in player and the screen under test. A test that opens several screens takes
// each off the stage itself, since open() only replaces the reference in scene_.
class LineupScreenTest : public GameTest {
protected:
    LineupScreenTest() {
        signInAsAdvanced();
        store()->downloadAll({});
        // The lineups come with the replies, so they have to be in before a screen reads the
        // store.
        awaitReplies();
    }

    static EmbattleManager* store() { return EmbattleManager::getInstance(); }

    /// Opens the screen and fills its list.
    Panel* open(EmbattleType type = EmbattleType::Default, bool fill = true) {
        scene_ = EmbattleScene::create();
        // A failed init is reported without stopping, because the ASSERT macros return without a
        // value and cannot stand in a function that returns a pointer.
        EXPECT_TRUE(scene_->init(type));
        onStage(scene_.get());
        Panel* panel = scene_->panelFramework();
        // The list adds one pet a frame, so 13 pets need 13 frames; one more gives the last tile a
        // frame to take effect. Without fill the caller gets the screen before any pet is listed.
        if (fill) runFrames(panel->loadPetNum() + 1);
        return panel;
    }

    /// The pets on the cards, by card, as "0:p1 4:p5".
    static std::string cardsOf(const Panel* panel) {
        std::string text;
        for (int index = 0; index < Panel::kPositions; ++index) {
            // An empty card has no tile and is left out, so a gap shows as a jump in the numbers,
            // as in "0:p1 2:p3".
            if (const auto* tile = panel->cardTile(index)) {
                text += (text.empty() ? "" : " ") + std::to_string(index) + ":" + tile->pet()->id();
            }
        }
        return text;
    }

    // Writes a lineup map in the notation of cardsOf(), so the same text can be expected of the
    // screen and of the store. The map's keys are the card numbers as strings, "0" to "5".
    static std::string petsOf(const ObjectMap* map) {
        std::string text;
        for (int index = 0; index < Panel::kPositions; ++index) {
            if (const auto* pet = map->objectAt<PetModel>(std::to_string(index))) {
                text += (text.empty() ? "" : " ") + std::to_string(index) + ":" + pet->id();
            }
        }
        return text;
    }

    // Finds the tile in the list, not the one on a card. An unknown id fails the test but does not
    // stop it, and the caller goes on with null.
    static JingLingTouXiangPanel* listTile(const Panel* panel, const std::string& petId) {
        for (JingLingTouXiangPanel* tile : panel->panelsOfPet()) {
            if (tile->pet()->id() == petId) return tile;
        }
        ADD_FAILURE() << petId;
        return nullptr;
    }

    /// Lets a move's animation settle.
    void settle() { runFor(1); }

    // Keeps the scene alive after it has left the stage, so that a test can still ask for its
    // parent, its pets or its friends.
    Retained<EmbattleScene> scene_;
};

TEST_F(LineupScreenTest, TheListFillsOnePetAFrameAndTheLineupLandsOnItsCardsAsItsTilesAreBuilt) {
    // p3 belongs on card 2 of the stored lineup. Without it the bag holds 13 pets, and its card
    // has to stay empty while the later pets keep their places.
    currentPetBag()->removePet("p3");
    Panel* panel = open(EmbattleType::Default, false);
    EXPECT_EQ(panel->loadPetNum(), 13);
    EXPECT_EQ(panel->loadPetCurrentNum(), 0);
    int power = 0;
    for (const char* id : {"p1", "p2", "p4", "p5", "p6"})
        power += currentPetBag()->getPetById(id)->getFinalFightingPower();
    // The sum is complete before the first tile is built, so it comes from the lineup and not from
    // the cards filled so far.
    EXPECT_EQ(panel->labelZhanDouLi()->text(), std::to_string(power));

    runFrames(1);
    EXPECT_EQ(panel->loadPetCurrentNum(), 1);
    EXPECT_EQ(cardsOf(panel), "0:p1");
    // Together with the frame above this makes 14 frames for 13 pets; the counter has to stop at
    // 13.
    runFrames(13);
    EXPECT_EQ(panel->loadPetCurrentNum(), 13);
    EXPECT_EQ(panel->listView()->itemCount(), 13);
    EXPECT_EQ(cardsOf(panel), "0:p1 1:p2 3:p4 4:p5 5:p6");
    EXPECT_FALSE(panel->cardGroup()->card(2)->imageBeiJing()->isVisible()) << "The pet left the bag";
    EXPECT_TRUE(listTile(panel, "p1")->isSelected());
    EXPECT_FALSE(listTile(panel, "p7")->isSelected());
    EXPECT_EQ(panel->skillCards()[0]->skill()->id(), "1101");
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

// The third number of an entry is the level its position asks for, and a well-formed entry starts
// with 1,1. In the third case the fifth entry, of level 5, is open, so five positions count as
// unlocked and the 90 before it is not shown. A level is read only for the cards after the
// unlocked ones; where no usable entry exists it shows as 0.
TEST_F(LineupScreenTest, AMissingOrForeignLockEntryOpensNothingAndLeavesTheOtherLevelsOnTheirCards) {
    const struct {
        const char* params;
        int unlocked;
        const char* locks;
    } cases[] = {
        {"[[1,1,1,999],[1,1,1,999],[1,1,1,999],[1,1,5,999],[1,1,70,999],[1,1,80,999]]", 4, "- - - - 70 80"},
        {"[[1,1,1,999],[1,1,1,999]]", 2, "- - 0 0 0 0"},
        {R"([[1,1,1,999],"bad",[1,2,3,999],[1,1,90,999],[1,1,5,999],[1,1,99,999]])", 5, "- - - - - 99"},
        {"null", 0, "0 0 0 0 0 0"},
    };
    for (const auto& [params, unlocked, locks] : cases) {
        setSetting(10003, params);
        Panel* panel = open();
        EXPECT_EQ(panel->unlockedPositions(), unlocked) << params;
        std::string shown;
        for (const EmbattleCardPanel* card : panel->cardGroup()->cards()) {
            // A lock text such as "70級解鎖" is cut before 級 to leave "70", and an open card is
            // written as a dash.
            shown += (shown.empty() ? "" : " ") +
                     (card->isLocked() ? card->labelSuo()->text().substr(0, card->labelSuo()->text().find("級")) : "-");
        }
        EXPECT_EQ(shown, locks) << params;
        // Pets of the stored six that stand beyond the unlocked positions are not part of the
        // lineup that the panel hands out.
        EXPECT_EQ(static_cast<int>(panel->getPets()->keys().size()), std::min(unlocked, 6)) << params;
        scene_->removeFromParent();
    }
}

TEST_F(LineupScreenTest, TapsAndDragsMoveThePetsWithinTheirLimits) {
    // The equipment is needed for the swaps below, where the sum depends on which place a pet
    // stands at.
    downloadBelongings();
    Panel* panel = open();
    const std::string before = panel->labelZhanDouLi()->text();

    // All six cards are taken, so the tap on a seventh pet is answered with a message only.
    tap(listTile(panel, "p7"));
    EXPECT_EQ(toast(), Panel::kFull);
    runFor(3);

    // A scroll of the list moves nothing.
    dragBy(listTile(panel, "p1"), {0, -11});
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p1 1:p2 2:p3 3:p4 4:p5 5:p6");
    // The drag may have scrolled the list; the taps below need its first tiles back in view.
    panel->listView()->scrollToTop();

    tap(listTile(panel, "p1"));
    // The panel is busy from the tap until the move has settled and takes no other move meanwhile.
    EXPECT_TRUE(panel->isBusy());
    tap(listTile(panel, "p2"));
    settle();
    EXPECT_EQ(cardsOf(panel), "1:p2 2:p3 3:p4 4:p5 5:p6") << "The tap during the move was ignored";
    EXPECT_FALSE(listTile(panel, "p1")->isSelected());
    const int withoutP1 = std::stoi(before) - currentPetBag()->getPetById("p1")->getFinalFightingPower();
    EXPECT_EQ(panel->labelZhanDouLi()->text(), std::to_string(withoutP1)) << "Rolled to the new sum";

    // A tapped pet takes the first free card, here card 0, which p1 has left.
    tap(listTile(panel, "p7"));
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p7 1:p2 2:p3 3:p4 4:p5 5:p6");
    // tmpPosition counts the cards from 0, so 0 means the first card and not "none".
    EXPECT_EQ(currentPetBag()->getPetById("p7")->tmpPosition(), 0);

    // A drag onto an occupied card swaps, and each pet then counts at its new card: p7, out of the bag's lineup,
    // wears the equipment of the card's place.
    const std::string withP7First = panel->labelZhanDouLi()->text();
    drag(panel->cardTile(0), panel->cardGroup()->card(1));
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p2 1:p7 2:p3 3:p4 4:p5 5:p6");
    EXPECT_EQ(currentPetBag()->getPetById("p7")->tmpPosition(), 1);
    EXPECT_EQ(currentPetBag()->getPetById("p2")->tmpPosition(), 0);
    EXPECT_NE(panel->labelZhanDouLi()->text(), withP7First);
    // Swapping back has to give exactly the earlier sum. That shows that the power follows from
    // where the pets stand and does not gather differences over the moves.
    drag(panel->cardTile(1), panel->cardGroup()->card(0));
    settle();
    EXPECT_EQ(panel->labelZhanDouLi()->text(), withP7First);
    // Swapped once more, so the checks from here on start with p2 on card 0 and p7 on card 1.
    drag(panel->cardTile(0), panel->cardGroup()->card(1));
    settle();

    // A drag far from every card, and a tap on a card tile.
    dragBy(panel->cardTile(5), {0, -300});
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p2 1:p7 2:p3 3:p4 4:p5 5:p6");
    tap(panel->cardTile(2));
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p2 1:p7 3:p4 4:p5 5:p6");
    // An empty card shows this picture; the checks further down rely on it being visible exactly
    // when the card has no tile.
    EXPECT_TRUE(panel->cardGroup()->card(2)->imageXuanZhe()->isVisible());

    // Onto an empty card it moves, leaving its own empty.
    drag(panel->cardTile(3), panel->cardGroup()->card(2));
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p2 1:p7 2:p4 4:p5 5:p6");
}

// Two things run at once here: p1 flies back to the list while the list goes on placing the stored
// pets without animation. The placing must not end the busy state, and p1 must not be put back on
// card 0.
TEST_F(LineupScreenTest, APetGoingBackStaysUntouchableWhileTheListPlacesTheLineupWithoutAnimation) {
    Panel* panel = open(EmbattleType::Default, false);
    runFrames(1);
    ASSERT_EQ(cardsOf(panel), "0:p1");
    tap(panel->cardTile(0));
    runFrames(1);
    ASSERT_NE(panel->cardTile(1), nullptr) << "p2 has landed at once";
    EXPECT_TRUE(panel->isBusy()) << "p1 is still on its way";
    // p2 already lies on its card, but the tap comes while p1 is on its way and so has no effect.
    tap(panel->cardTile(1));
    settle();
    runFrames(panel->loadPetNum());
    EXPECT_EQ(cardsOf(panel), "1:p2 2:p3 3:p4 4:p5 5:p6") << "The tap during the move was ignored";
    EXPECT_FALSE(panel->isBusy());
    EXPECT_FALSE(listTile(panel, "p1")->isSelected());
}

// Each case starts a move, checks that it is running and confirms at once. Confirming has to
// finish the move on the spot, so that what is uploaded, what the cards show and what the list
// marks all agree.
TEST_F(LineupScreenTest, ConfirmingDuringAMoveSavesThePetsWhereTheMoveLeavesThem) {
    constexpr const char* kAllSix =
        R"({"default": {"1": {"id": "1", "type": "default", "pids": ["p1", "p2", "p3", "p4", "p5", "p6"]}}})";
    // Leaves a friend's pet on card 5 with the helper panel closed again. Card 5 is emptied first,
    // because a friend's pet needs a free card like any other.
    const auto lendFriendOnCard5 = [this](Panel* panel) {
        tap(panel->cardTile(5));
        settle();
        tap(panel->buttonZhuZhan());
        awaitReplies();
        runFor(1);
        tap(panel->friendCards().at(0));
        settle();
        tap(panel->buttonZhuZhan());
        settle();
        ASSERT_EQ(cardsOf(panel), "0:p1 1:p2 2:p3 3:p4 4:p5 5:f1");
    };
    // A move that leaves a card empty brings up the question about fewer than six pets, so asks is
    // true for the pets going back and false for a landing and a swap. In pids an empty card is
    // sent as "NONE", which keeps the other pets at their places.
    const struct {
        const char* moment;
        bool fill;
        std::function<void(Panel*)> move;
        bool asks;
        const char* pids;
    } cases[] = {
        {"a pet going back", true, [](Panel* panel) { tap(panel->cardTile(0)); }, true,
         R"([ "NONE", "p2", "p3", "p4", "p5", "p6" ])"},
        {"a pet going back while the list fills", false,
         [this](Panel* panel) {
             ASSERT_TRUE(runUntil([panel] { return panel->cardTile(0) != nullptr; }));
             // Makes sure that the list is still filling; otherwise this case would only repeat
             // the one before.
             ASSERT_LT(panel->loadPetCurrentNum(), panel->loadPetNum());
             tap(panel->cardTile(0));
         },
         true, R"([ "NONE", "p2", "p3", "p4", "p5", "p6" ])"},
        {"a friend's pet going back", true,
         [lendFriendOnCard5](Panel* panel) {
             lendFriendOnCard5(panel);
             tap(panel->cardTile(5));
         },
         true, R"([ "p1", "p2", "p3", "p4", "p5", "NONE" ])"},
        {"a pet landing", true,
         [this](Panel* panel) {
             tap(panel->cardTile(0));
             settle();
             tap(listTile(panel, "p7"));
         },
         false, R"([ "p7", "p2", "p3", "p4", "p5", "p6" ])"},
        {"a swap", true, [](Panel* panel) { drag(panel->cardTile(0), panel->cardGroup()->card(1)); }, false,
         R"([ "p2", "p1", "p3", "p4", "p5", "p6" ])"},
    };
    for (const auto& [moment, fill, move, asks, pids] : cases) {
        // The round before saved its own lineup, so the store is set back to all six pets first.
        store()->updateEmbattleInfo(json(kAllSix));
        Panel* panel = open(EmbattleType::Default, fill);
        int calls = 0;
        scene_->setFightCallback([&calls](EmbattleScene*) { ++calls; });
        move(panel);
        // Without a move in progress the rest of the round would pass and prove nothing.
        ASSERT_TRUE(panel->isBusy()) << moment;

        tap(panel->buttonTiaoZhan());
        EXPECT_FALSE(panel->isBusy()) << moment;
        const Text* question = scene()->find<Text>("Label_DaWenZi");
        EXPECT_EQ(question != nullptr, asks) << moment;
        if (question) {
            EXPECT_EQ(question->text(), "您的出戰精靈不足6只，是否繼續？") << moment;
            tap("Button_QueDing");
        }
        awaitReplies();
        // The callback comes once in each case, whether the question was asked or not.
        EXPECT_EQ(calls, 1) << moment;
        EXPECT_EQ(sent("formation/set").parameter("pids"), pids) << moment;
        // Also in the friend's case: the pet was on its way back, so the friend no longer takes
        // part.
        EXPECT_TRUE(scene_->getFriends().empty()) << moment;

        // The player sees the move ended: each pet still to be seen on its card, and marked in the list.
        const std::string cards = cardsOf(panel);
        // Tiles on the move hang in this layer. It has to be empty, or a pet would be seen between
        // the cards after the confirmation.
        EXPECT_EQ(panel->lineupLayer()->childCount(), 0) << moment;
        for (int index = 0; index < Panel::kPositions; ++index) {
            const EmbattleCardPanel* card = panel->cardGroup()->card(index);
            const JingLingTouXiangPanel* tile = panel->cardTile(index);
            EXPECT_EQ(card->imageXuanZhe()->isVisible(), tile == nullptr) << moment << " " << index;
            if (!tile) continue;
            EXPECT_EQ(tile->parent(), card) << moment << " " << index;
            // A tile at rest is a child of its card at the origin, so a tile stopped halfway would
            // show a distance here.
            EXPECT_EQ(distanceBetween(tile->position(), {0, 0}), 0.0F) << moment << " " << index;
        }
        std::vector<const JingLingTouXiangPanel*> listed{panel->panelsOfPet().begin(), panel->panelsOfPet().end()};
        listed.insert(listed.end(), panel->friendCards().begin(), panel->friendCards().end());
        for (const JingLingTouXiangPanel* tile : listed) {
            // The colon and the added space enclose the id, so "p1" is found in "0:p1 " but not in
            // "0:p10 ".
            const bool placed = (cards + " ").find(":" + tile->pet()->id() + " ") != std::string::npos;
            EXPECT_EQ(tile->isSelected(), placed) << moment << " " << tile->pet()->id();
        }
        settle();
        // By now the stopped animation would have run its full length; had it still been alive, it
        // would have moved or removed a tile.
        EXPECT_EQ(cardsOf(panel), cards) << moment << ": the stopped animation did not come back";
        scene_->removeFromParent();
        runFor(1);
    }
}

TEST_F(LineupScreenTest, ARollThatStartsWhileAnotherTurnsEndsOnTheNewerSum) {
    Panel* panel = open();
    // The long roll is still turning its wheels when the short one has ended.
    panel->setFightingPower(98765, true);
    runFrames(2);
    panel->setFightingPower(98766, true);
    runFor(1);
    EXPECT_EQ(panel->labelZhanDouLi()->text(), "98766");
}

TEST_F(LineupScreenTest, TheGuidesDragBetweenCardsEndsOnceTheTilesAreSwappedAndThenPointsAtTheFightButton) {
    setRows<GuideModel>(R"([{"id": 1515, "guidetype": 1, "des": ["Drag"]}, {"id": 1516, "des": ["Fight"]}])");
    // The rows are set and the manager cleared before the screen opens, so that the panel starts
    // with the first of these two steps.
    GuideManager::getInstance()->clear();
    Panel* panel = open();
    // The qualified call uses Node's own lookup, whatever the panel's class declares under that
    // name.
    const auto overlay = [panel] { return panel->Node::getChildByName(GuideHelper::kOverlayName); };
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(overlay()->find("Image_Ring")->isVisible()) << "A drag step";

    drag(panel->cardTile(0), panel->cardGroup()->card(1));
    settle();
    // The step ends with the finished swap and not with the touch, hence the settle() before it.
    EXPECT_TRUE(GuideManager::getInstance()->isGuideFinished("1515"));
    ASSERT_NE(overlay(), nullptr);
    const Node* ring = overlay()->find("Image_Ring");
    // The ring's position is relative to its parent, so it is taken to world coordinates before it
    // is measured against the button's centre.
    EXPECT_LT(distanceBetween(ring->parent()->toWorld(ring->position()), centerOf(panel->buttonTiaoZhan())), 20);
    awaitReplies();
}

// Covers the whole way of a confirmation: question, upload, reply, callback. The callback must not
// come before the player has answered.
TEST_F(LineupScreenTest, ConfirmingAsksAboutEmptyPlacesThenUploadsAndCallsTheScriptBack) {
    Panel* panel = open();
    EmbattleScene* called = nullptr;
    scene_->setFightCallback([&](EmbattleScene* scene) { called = scene; });
    for (int index : {1, 3, 4}) {
        tap(panel->cardTile(index));
        settle();
    }
    const EmbattleModel* stored = store()->getEmbattleInfo(EmbattleType::Default, "1");
    // Three pets have left their cards by now, but the stored lineup still has all six: the panel
    // works on a copy of its own.
    EXPECT_EQ(petsOf(stored->petMap()), "0:p1 1:p2 2:p3 3:p4 4:p5 5:p6") << "Untouched until saved";

    tap(panel->buttonTiaoZhan());
    EXPECT_EQ(called, nullptr);
    ASSERT_NE(scene()->find<Text>("Label_DaWenZi"), nullptr);
    EXPECT_EQ(scene()->find<Text>("Label_DaWenZi")->text(), "您的出戰精靈不足6只，是否繼續？");
    tap("Button_QueDing");
    awaitReplies();
    EXPECT_EQ(called, scene_.get());
    EXPECT_EQ(sent("formation/set").parameter("pids"), R"([ "p1", "NONE", "p3", "NONE", "NONE", "p6" ])");
    // After the reply the scene's lineup and its pets both match the cards, gaps included.
    EXPECT_EQ(petsOf(scene_->getEmbattleInfo()->petMap()), "0:p1 2:p3 5:p6");
    EXPECT_EQ(petsOf(scene_->getPets()), "0:p1 2:p3 5:p6");
    // p3 still stands on card 2, so this 0 is not its card: after saving, tmpPosition does not
    // tell where a pet stands.
    EXPECT_EQ(currentPetBag()->getPetById("p3")->tmpPosition(), 0);

    // Nothing placed.
    for (int index : {0, 2, 5}) {
        tap(panel->cardTile(index));
        settle();
    }
    tap(panel->buttonTiaoZhan());
    // With no pet left there is nothing to ask about; the confirmation is refused with a message.
    EXPECT_EQ(toast(), "請選擇出戰精靈");
}

// After two frames most of the lineup is not on its cards yet. Reading only the cards would send
// "NONE" for those pets, so saving first loads the rest of the list, as the counter shows.
TEST_F(LineupScreenTest, SavingWhileTheListFillsKeepsTheLineupPetsNotYetShown) {
    Panel* panel = open(EmbattleType::Default, false);
    runFrames(2);
    scene_->saveEmbattleResult();
    awaitReplies();
    EXPECT_EQ(sent("formation/set").parameter("pids"), R"([ "p1", "p2", "p3", "p4", "p5", "p6" ])");
    EXPECT_EQ(panel->loadPetCurrentNum(), panel->loadPetNum());
}

// In the first frame only p1 has a tile, while p7 is still to come. A tap must not give p1 the
// card that waits for p7, so it goes to card 1. Dragging p1 onto card 3, which p7 is due to take,
// counts as a swap: p7 later lands on card 0.
TEST_F(LineupScreenTest, AMoveWhileTheListFillsLeavesTheCardsOfPetsNotYetShownToThem) {
    // A trial lineup is not the bag's, so its pets come late in the list.
    const struct {
        const char* pids;
        std::function<void(Panel*)> move;
        const char* cards;
    } cases[] = {
        {R"(["p7"])", [](Panel* panel) { tap(listTile(panel, "p1")); }, "0:p7 1:p1"},
        {R"(["p1", null, null, "p7"])", [](Panel* panel) { drag(panel->cardTile(0), panel->cardGroup()->card(3)); },
         "0:p7 3:p1"},
    };
    for (const auto& [pids, move, cards] : cases) {
        store()->updateEmbattleInfo(
            json(std::string{R"({"war": {"1": {"id": "1", "type": "war", "pids": )"} + pids + "}}}"));
        scene_ = EmbattleScene::create();
        // The war lineup is opened with a list of fallen pets, which is empty here.
        ASSERT_TRUE(scene_->init(EmbattleType::War, {}));
        onStage(scene_.get());
        Panel* panel = scene_->panelFramework();
        runFrames(1);
        move(panel);
        settle();
        runFrames(panel->loadPetNum() + 1);
        EXPECT_EQ(cardsOf(panel), cards) << pids;
        scene_->removeFromParent();
    }
}

TEST_F(LineupScreenTest, ThePickerChangesTheSlotsOnlyAndTheLineupOnSaving) {
    Panel* panel = open();
    tap(panel->skillCards()[2]->buttonJiNeng());
    SkillPopupPanel* picker = panel->skillPopupPanel();
    ASSERT_TRUE(picker->isVisible());
    ASSERT_EQ(picker->cardPanels().size(), 4U);
    EXPECT_TRUE(picker->cardPanels()[0]->isSelected());

    // 1101 and 2101 fight already, so this card makes three, the limit; the next tap is refused.
    // Taking out the first card then leaves 1201 and 2101.
    tap(picker->cardPanels()[1]->buttonJiNeng());
    tap(picker->cardPanels()[3]->buttonJiNeng());
    EXPECT_EQ(toast(), SkillPopupPanel::kLimitReached);
    EXPECT_FALSE(picker->cardPanels()[3]->isSelected());
    tap(picker->cardPanels()[0]->buttonJiNeng());
    tap(picker->buttonGuanBi());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(idsOf(panel->fightingSkills()->all<UserSkillModel>()), "1201 2101");
    // The skills close up: when 1101 is gone, 1201 stands in the first slot.
    EXPECT_EQ(panel->skillCards()[0]->skill()->id(), "1201");
    EXPECT_EQ(idsOf(panel->embattleInfo()->skills()->all<UserSkillModel>()), "1101 2101");

    scene_->saveEmbattleResult();
    awaitReplies();
    EXPECT_EQ(idsOf(panel->embattleInfo()->skills()->all<UserSkillModel>()), "1201 2101");
    // Skill ids are sent as numbers, and the text ends with a line break that belongs to the
    // expected value.
    EXPECT_EQ(sent("formation/set").parameter("sids"), "[ 1201, 2101 ]\n");
}

TEST_F(LineupScreenTest, ThePickersGuidePointsAtTheFirstFreeSkillOfItsLatestCardsAndThenAtTheCloseButton) {
    // Both steps belong to the picker. The first points at a skill not yet chosen, which is card
    // 1, since card 0 holds a fighting skill.
    setRows<GuideModel>(R"([{"id": 1602, "des": ["Pick one"]}, {"id": 1603, "des": ["Done"]}])");
    GuideManager::getInstance()->clear();
    Panel* panel = open();
    SkillPopupPanel* picker = panel->skillPopupPanel();
    // The overlay covers the screen from its first frame on, and a parent has one at most.
    const auto pointedAt = [this, picker]() -> Vec2 {
        runFrames(1);
        EXPECT_EQ(std::ranges::count_if(picker->children(),
                                        [](const Node* child) { return child->name() == GuideHelper::kOverlayName; }),
                  1);
        Node* overlay = picker->Node::getChildByName(GuideHelper::kOverlayName);
        const Node* ring = overlay ? overlay->find("Image_Ring") : nullptr;
        // Without a ring the result is a point outside the screen, far from either target, so the
        // distance check fails instead of reading a null node.
        return ring ? ring->parent()->toWorld(ring->position()) : Vec2{-1, -1};
    };
    // The overlay covers the whole screen, so it has to go before the test can tap what lies
    // beneath it.
    const auto takeAway = [picker] { GuideHelper::getInstance()->removeChild(picker, GuideHelper::kOverlayName); };

    // Each opening refreshes the cards; the step follows the new ones, also when announced again.
    for (int opening = 0; opening < 2; ++opening) {
        tap(panel->skillCards()[2]->buttonJiNeng());
        EXPECT_LT(distanceBetween(pointedAt(), centerOf(picker->cardPanels()[1])), 20) << opening;
        takeAway();
        // Only the first opening is closed again; the checks after the loop need the picker open.
        if (opening == 0) tap(picker->buttonGuanBi());
    }
    // Announces the step again while the picker stays open. There must still be one overlay only,
    // pointing at the current card.
    ObserverManager::postMessage(GuideManager::messageKey());
    EXPECT_LT(distanceBetween(pointedAt(), centerOf(picker->cardPanels()[1])), 20);
    takeAway();

    tap(picker->cardPanels()[1]->buttonJiNeng());
    EXPECT_LT(distanceBetween(pointedAt(), centerOf(picker->buttonGuanBi())), 20);
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

// The third entry asks for level 65, which the player has not reached, so two slots are open and
// the third is locked.
TEST_F(LineupScreenTest, ALockedSkillSlotIsDimmedWithItsLevelAndOpensNoPicker) {
    setSetting(10004, "[[1,1,1,999],[1,1,1,999],[1,1,65,999]]");
    Panel* panel = open();
    const SkillCardPanel* unlocked = panel->skillCards()[1];
    const SkillCardPanel* locked = panel->skillCards()[2];
    EXPECT_FALSE(unlocked->isLocked());
    EXPECT_TRUE(unlocked->buttonJiNeng()->isBright());
    EXPECT_FALSE(unlocked->labelSuo()->isVisible());
    EXPECT_TRUE(locked->isLocked());
    EXPECT_FALSE(locked->buttonJiNeng()->isBright());
    EXPECT_TRUE(locked->labelSuo()->isVisible());
    EXPECT_EQ(locked->labelSuo()->text(), "65級解鎖");
    EXPECT_FALSE(locked->imageSuo()->isVisible()) << "The dimmed button and its text say it";
    tap(locked->buttonJiNeng());
    EXPECT_FALSE(panel->skillPopupPanel()->isVisible());
    // The picker's limit follows the open slots: two of them allow two skills.
    EXPECT_EQ(panel->skillPopupPanel()->maxFightSkillCount(), 2);
}

TEST_F(LineupScreenTest, OneFriendsPetHelpsAndTheHandleAsksOnlyOnce) {
    Panel* panel = open();
    // Frees card 5; with all six taken the friend's pet would find no place.
    tap(panel->cardTile(5));
    settle();
    tap(panel->buttonZhuZhan());
    // The second tap comes while the request is on its way and must not send another. The fight
    // button is out of use for the same time.
    tap(panel->buttonZhuZhan());
    EXPECT_FALSE(panel->buttonTiaoZhan()->isTouchEnabled());
    awaitReplies();
    EXPECT_EQ(server_.requests("friend/help").size(), 1U);
    ASSERT_EQ(panel->friendCards().size(), 3U);
    EXPECT_TRUE(panel->isFriendPanelOpen());
    EXPECT_TRUE(panel->buttonTiaoZhan()->isTouchEnabled());
    runFor(1);

    EmbattleFriendCardPanel* first = panel->friendCards()[0];
    tap(first);
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p1 1:p2 2:p3 3:p4 4:p5 5:f1");
    EXPECT_EQ(panel->labelYiXuanZe()->text(), "1/1");
    EXPECT_TRUE(first->isSelected());
    EXPECT_THAT(first->buttonZhuZhanShangZhen()->normalPicture(), ::testing::EndsWith("queue/AnNiuDianLiang.png"));
    EXPECT_TRUE(panel->cardGroup()->card(5)->imageZhuZhan()->isVisible());

    // Another card is emptied, so the refusal that follows comes from the limit of one friend and
    // not from a full lineup.
    tap(panel->cardTile(4));
    settle();
    tap(panel->friendCards()[1]);
    EXPECT_EQ(toast(), Panel::kFriendPlaced);

    tap(panel->buttonZhuZhan());
    settle();
    EXPECT_FALSE(panel->isFriendPanelOpen());
    // The friends are kept, so using the handle again sends no second request.
    EXPECT_EQ(server_.requests("friend/help").size(), 1U);
    tap(panel->buttonTiaoZhan());
    tap("Button_QueDing");
    awaitReplies();
    // The scene hands out the friend's own id, "9001", while the cards and the pets carry the id
    // of the pet, "f1".
    EXPECT_EQ(scene_->getFriends(), std::vector<std::string>{"9001"});
    EXPECT_EQ(petsOf(scene_->getPets()), "0:p1 1:p2 2:p3 3:p4 5:f1");

    // The screen stays usable after saving. Sending the friend's pet back undoes each sign of it:
    // the count, the mark, the button's picture and the badge on the card.
    tap(panel->cardTile(5));
    settle();
    EXPECT_EQ(panel->labelYiXuanZe()->text(), "0/1");
    EXPECT_FALSE(first->isSelected());
    EXPECT_THAT(first->buttonZhuZhanShangZhen()->normalPicture(), ::testing::EndsWith("queue/AnNiu.png"));
    EXPECT_FALSE(panel->cardGroup()->card(5)->imageZhuZhan()->isVisible());
}

// An empty refusal means that the panel opens. An entry that does not start with 1,1 and a setting
// without entries both refuse and name level 0; they do not open the panel to everyone.
TEST_F(LineupScreenTest, TheHelperPanelOpensOnlyAtItsLevelAndAMissingLevelOpensNothing) {
    const struct {
        const char* params;
        const char* refusal;
    } cases[] = {
        {"[[1,1,1,999]]", ""},
        {"[[1,1,200,999]]", "好友助戰200級解鎖"},
        {"[[1,2,3,999]]", "好友助戰0級解鎖"},
        {"null", "好友助戰0級解鎖"},
    };
    for (const auto& [params, refusal] : cases) {
        setSetting(10045, params);
        Panel* panel = open();
        tap(panel->buttonZhuZhan());
        awaitReplies();
        runFor(0.5);
        EXPECT_EQ(toast(), refusal) << params;
        EXPECT_EQ(panel->isFriendPanelOpen(), std::string_view{refusal}.empty()) << params;
        // The helper panel and the skill panel take turns, so one of the two shows in each case.
        EXPECT_EQ(panel->panelXunLianShiJiNeng()->isVisible(), !panel->isFriendPanelOpen()) << params;
        scene_->removeFromParent();
        // Time for the message to go, or the next round could read this one's text.
        runFor(3);
    }
}

TEST_F(LineupScreenTest, ARestingFriendCountsDownToHelping) {
    // The friend's "help" value is the time from which he can help again. 3725 seconds ahead are 1
    // hour, 2 minutes and 5 seconds, hence "01:02:05".
    const auto now = static_cast<int>(TimeManager::getInstance()->now());
    answerNext("friend/help", R"({"friendList": [{"id": "a", "name": "Ash", "vip": 4, "help": )" +
                                  std::to_string(now + 3725) + R"(, "bestPet": {"id": "fa", "pid": "1001"}}]})");
    Panel* panel = open();
    tap(panel->cardTile(5));
    settle();
    tap(panel->buttonZhuZhan());
    awaitReplies();
    EmbattleFriendCardPanel* card = panel->friendCards().at(0);
    EXPECT_EQ(card->labelTime()->text(), "01:02:05");
    EXPECT_EQ(card->labelVip()->text(), "4");
    EXPECT_TRUE(card->imageHouKeZhuZhan()->isVisible());
    runFor(0.4);
    tap(card);
    // Card 5 is free, so the tap is refused only because the friend is resting.
    EXPECT_EQ(toast(), Panel::kFriendResting);

    // The clock jumps to the last seconds of the wait. The card has to follow the clock and not
    // count its own updates, and it frees the friend without asking the server again.
    time_.advance(std::chrono::seconds{3723});
    runFor(1.01);
    EXPECT_FALSE(card->canFight());
    EXPECT_EQ(card->labelTime()->text(), "00:00:01");
    runFor(1);
    EXPECT_TRUE(card->canFight());
    EXPECT_TRUE(card->imageKeYiZhuZhan()->isVisible());
    EXPECT_FALSE(card->labelTime()->isVisible());
    tap(card);
    settle();
    EXPECT_EQ(cardsOf(panel), "0:p1 1:p2 2:p3 3:p4 4:p5 5:fa");
}

TEST_F(LineupScreenTest, EachModeEditsItsOwnLineup) {
    // The type and the form of init have to match: Default takes no list of fallen pets, and War
    // does not open without one. After a refused init the getters give null or nothing, and the
    // other calls below have to do nothing.
    auto* refused = EmbattleScene::create();
    EXPECT_FALSE(refused->init(EmbattleType{2}));
    EXPECT_FALSE(refused->init(EmbattleType::Default, {"p1"}));
    EXPECT_FALSE(refused->init(EmbattleType::War));
    EXPECT_TRUE(hasLogged("Error: EmbattleType is not available for this initialization function."));
    EXPECT_EQ(refused->getEmbattleInfo(), nullptr);
    EXPECT_EQ(refused->getPets(), nullptr);
    EXPECT_TRUE(refused->getFriends().empty());
    refused->saveEmbattleResult();
    refused->disableFriendHelpFunc();
    refused->setButtonStyle(1);
    refused->setFromPlaceType(1, "{}");

    // The arena copies the default lineup the first time, and marks its guards.
    store()->updateEmbattleInfo(json(R"({"default": {"1": {"id": "1", "type": "default", "pids": ["p1", "p2"]}}})"));
    Panel* arena = open(EmbattleType::Arena);
    EXPECT_EQ(cardsOf(arena), "0:p1 1:p2");
    EXPECT_TRUE(currentPetBag()->getPetById("p1")->isArenaGuard());
    EXPECT_FALSE(arena->panelZhuZhan()->isVisible());
    tap(arena->cardTile(1));
    settle();
    // The guard mark follows each move on the arena screen at once, without waiting for a save.
    EXPECT_FALSE(currentPetBag()->getPetById("p2")->isArenaGuard());
    tap(arena->buttonTiaoZhan());
    awaitReplies();
    // One pet alone is saved here without the question that the default lineup asks.
    EXPECT_EQ(toast(), Panel::kSaved);
    EXPECT_EQ(sent("formation/set").parameter("type"), "arena");
    EXPECT_EQ(petsOf(store()->getEmbattleInfo(EmbattleType::Arena, "1")->petMap()), "0:p1");
    // The arena started from a copy, so saving it leaves the default lineup with both pets.
    EXPECT_EQ(petsOf(store()->getEmbattleInfo(EmbattleType::Default, "1")->petMap()), "0:p1 1:p2");
    scene_->removeFromParent();

    // A trial leaves its fallen pets off the cards and out of reach.
    store()->updateEmbattleInfo(
        json(R"({"war": {"1": {"id": "1", "type": "war", "pids": ["p1", "p2", "p3", null, "p5"]}}})"));
    scene_ = EmbattleScene::create();
    ASSERT_TRUE(scene_->init(EmbattleType::War, {"p2", "p5"}));
    onStage(scene_.get());
    Panel* trial = scene_->panelFramework();
    runFrames(trial->loadPetNum() + 1);
    // Of p1, p2, p3, an empty place and p5, the fallen p2 and p5 are left out, and p3 stays on
    // card 2.
    EXPECT_EQ(cardsOf(trial), "0:p1 2:p3");
    EXPECT_TRUE(listTile(trial, "p2")->parts().imageSiWang->isVisible());
    tap(listTile(trial, "p2"));
    EXPECT_EQ(toast(), TrailEmbattle::kFallen);
    EXPECT_EQ(cardsOf(trial), "0:p1 2:p3");
    scene_->removeFromParent();

    // Without a stored lineup the screens start from an empty one, which is stored.
    store()->updateEmbattleInfo(json("{}"));
    Panel* emptyArena = open(EmbattleType::Arena);
    EXPECT_EQ(cardsOf(emptyArena), "");
    // The pointers are compared: the panel edits the very lineup object that was put into the
    // store. No default lineup is created along the way.
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::Arena, "1"), emptyArena->embattleInfo());
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::Default, "1"), nullptr);
    scene_->removeFromParent();
    scene_ = EmbattleScene::create();
    ASSERT_TRUE(scene_->init(EmbattleType::War, {"p1"}));
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::War, "1"), scene_->getEmbattleInfo());
    EXPECT_EQ(petsOf(scene_->getEmbattleInfo()->petMap()), "");
    Panel* normal = open();
    EXPECT_EQ(cardsOf(normal), "");
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::Default, "1"), normal->embattleInfo());
    scene_->removeFromParent();
    Panel* nest = open(EmbattleType::Nest);
    EXPECT_FALSE(nest->panelZhuZhan()->isVisible());
    tap(listTile(nest, "p4"));
    settle();
    tap(nest->buttonTiaoZhan());
    tap("Button_QueDing");
    awaitReplies();
    // The nest has no lineup of its own; it edits the default one, which is empty at this point,
    // so p4 lands on card 0.
    EXPECT_EQ(sent("formation/set").parameter("type"), "default");
    EXPECT_EQ(petsOf(store()->getEmbattleInfo(EmbattleType::Default, "1")->petMap()), "0:p4");
}

// embattleFinished() skips the question, though card 0 is empty. It saves, opens the fight scene,
// takes the lineup screen off the stage and announces the end once.
TEST_F(LineupScreenTest, FinishingANormalLineupSavesItAndGoesIntoTheTestBattle) {
    struct Listener : ObserverListener {
        int finished = 0;
    } listener;
    ObserverManager::addObserver(Panel::kPetFinish, &listener, [&listener] { ++listener.finished; });
    Panel* panel = open();
    tap(panel->cardTile(0));
    settle();
    panel->embattleFinished();
    awaitReplies();
    EXPECT_EQ(sent("formation/set").parameter("pids"), R"([ "NONE", "p2", "p3", "p4", "p5", "p6" ])");
    EXPECT_NE(scene()->find("FightScene"), nullptr);
    EXPECT_EQ(scene_->parent(), nullptr);
    EXPECT_EQ(listener.finished, 1);
}

// Opens a new screen for each moment, closes it right there and checks three things: the stored
// lineup is unchanged, nothing keeps the panel alive, and no lineup was sent.
TEST_F(LineupScreenTest, ClosingAtAnyMomentLosesNoLineup) {
    const EmbattleModel* stored = store()->getEmbattleInfo(EmbattleType::Default, "1");
    const std::string before = petsOf(stored->petMap());
    const std::function<void(Panel*)> moments[] = {
        [](Panel*) {},
        [this](Panel*) { runFrames(3); },
        [this](Panel* panel) {
            runFrames(panel->loadPetNum() + 1);
            tap(panel->skillCards()[0]->buttonJiNeng());
        },
        [this](Panel* panel) {
            runFrames(panel->loadPetNum() + 1);
            press(panel->cardTile(0));
            moveFingerBy({40, 40});
        },
        [this](Panel* panel) {
            runFrames(panel->loadPetNum() + 1);
            tap(panel->cardTile(0));
        },
        [this](Panel* panel) {
            runFrames(panel->loadPetNum() + 1);
            drag(panel->cardTile(0), panel->cardGroup()->card(1));
        },
        [this](Panel* panel) {
            runFrames(panel->loadPetNum() + 1);
            tap(panel->cardTile(0));
            runFrames(panel->loadPetNum() + 1);
            tap(listTile(panel, "p1"));
        },
        [this](Panel* panel) {
            runFrames(panel->loadPetNum() + 1);
            tap(panel->buttonZhuZhan());
        },
        // Last, since its question outlives the screen.
        [this](Panel* panel) {
            runFrames(panel->loadPetNum() + 1);
            tap(panel->cardTile(0));
            settle();
            tap(panel->buttonTiaoZhan());
        },
    };
    for (const auto& moment : moments) {
        Panel* panel = open(EmbattleType::Default, false);
        // A weak reference does not keep the panel alive, so it turns empty only when the last
        // owner has let go.
        const Weak<Panel> watched{panel};
        moment(panel);
        // The back button when a finger is free, or whatever else closes the screen.
        if (!areTouchesBlocked() && panel->isShown()) tap(panel->buttonFanHui());
        scene_->removeFromParent();
        // Lifts the finger that the drag case leaves down, now that the screen it pressed is off
        // the stage.
        release();
        // The test's own reference has to go as well, or the panel would still live at the check
        // below.
        scene_ = nullptr;
        // Replies and animations begun by the closed screen get their chance to arrive; they must
        // find nothing to act on.
        awaitReplies();
        runFor(1);
        EXPECT_EQ(petsOf(stored->petMap()), before);
        EXPECT_FALSE(watched) << "Something still holds the closed screen";
    }
    // Answers the question left by the last moment. Its screen is gone, so the yes must not upload
    // anything, and no earlier moment may have done so either.
    tap("Button_QueDing");
    awaitReplies();
    EXPECT_EQ(server_.requests("formation/set").size(), 0U);
}

TEST_F(LineupScreenTest, LeavingAnUnsavedLineupAsksWhetherToSaveIt) {
    Panel* panel = open();
    EmbattleScene* called = nullptr;
    scene_->setFromPlaceType(10, "");
    tap(panel->cardTile(0));
    settle();
    tap(panel->buttonFanHui());
    // The question holds the screen back: it stays on the stage until the player has answered.
    EXPECT_NE(scene_->parent(), nullptr);
    runFor(0.5);
    tap("Button_QueDing");
    awaitReplies();
    EXPECT_EQ(called, nullptr) << "No callback was set";
    EXPECT_EQ(sent("formation/set").parameter("pids"), R"([ "NONE", "p2", "p3", "p4", "p5", "p6" ])");

    runFor(0.5);
    scene_->setFightCallback([&](EmbattleScene* scene) { called = scene; });
    scene_->setFromPlaceType(1, R"({"bossId": "77"})");
    // The lineup was saved above, so this time the screen closes without a question. Coming from a
    // boss, it also tells the server which fight is left, with the id taken from the JSON given to
    // setFromPlaceType.
    tap(panel->buttonFanHui());
    awaitReplies();
    EXPECT_EQ(sent("boss/exitBossFight").parameter("bossId"), "77");
    EXPECT_EQ(scene_->parent(), nullptr);
}

// Goes through the sample script first: it opens the screen, and its callback closes it and starts
// the fight. The second half calls the bound methods one by one.
TEST_F(LineupScreenTest, AScriptOpensTheScreenAndFightsWithTheLineupItIsHanded) {
    lua("scene = require('gui.ui.sample.Lineup').open()");
    auto* opened = lua<EmbattleScene*>("return scene");
    ASSERT_NE(opened, nullptr);
    Panel* panel = opened->panelFramework();
    runFrames(panel->loadPetNum() + 1);
    tap(panel->cardTile(0));
    settle();
    tap(panel->buttonTiaoZhan());
    tap("Button_QueDing");
    awaitReplies();
    EXPECT_EQ(takeScriptErrors(), "");
    EXPECT_EQ(opened->parent(), nullptr);
    const auto* fight = scene()->find<FightScene>("FightScene");
    ASSERT_NE(fight, nullptr);
    // The attacker fights with the skills of the lineup that was handed over, compared by id.
    EXPECT_EQ(idsOf(fight->config()->attacker()->userSkills()->all<UserSkillModel>()),
              idsOf(opened->getEmbattleInfo()->skills()->all<UserSkillModel>()));
    EXPECT_EQ(lua<int>("return #require('gui.ui.sample.Lineup').friends"), 0);
    EXPECT_EQ(sent("formation/set").parameter("pids"), R"([ "NONE", "p2", "p3", "p4", "p5", "p6" ])");

    EXPECT_FALSE(lua<bool>("return qm.EmbattleScene:create():init(2)"));
    lua("trial = qm.EmbattleScene:create(); assert(trial:init(5, {'p2', 'p5'}))");
    // Lua counts from 1, so [2] is the second fallen pet, "p5".
    EXPECT_EQ(lua<std::string>("return trial:panelFramework():deadPetIDs()[2]"), "p5");
    lua("trial:disableFriendHelpFunc(); trial:setButtonStyle(1)");
    EXPECT_FALSE(lua<EmbattleScene*>("return trial")->panelFramework()->panelZhuZhan()->isVisible());

    // A script reads the callback back and calls it as the screen would.
    EXPECT_EQ(lua<bool>("return trial:fightCallback() == nil"), true);
    // The variables are Lua globals, so a later chunk can still read them. The callback comes back
    // as a function that can be called and receives the same scene object.
    lua("trial:setFightCallback(function(handed) fought = handed end); trial:fightCallback()(trial)");
    EXPECT_EQ(lua<EmbattleScene*>("return fought"), lua<EmbattleScene*>("return trial"));
    EXPECT_EQ(takeScriptErrors(), "");
}

}  // namespace
}  // namespace Testing
