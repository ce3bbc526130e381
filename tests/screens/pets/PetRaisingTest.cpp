/*
 * Plays the raising of pets on the whole pet screen: levelling with items, star-ups that spend a
 * material pet, evolution and rebirth. A test opens the screen on a view and a pet, taps or holds
 * a button, and lets awaitReplies() bring in the server's answers. It then compares requests,
 * toasts, stock and tiles, and in places the server's own record of the player. Requests are
 * counted over the whole test, so later checks build on earlier numbers. A star-up needs its
 * material posted as kPetChosen before the button is tapped, and a test that opens the screen
 * again removes the old scene first.
 */
#include <numeric>

#include "core/tables/ResourceModel.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Touches.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/items/ToolModel.h"
#include "game/player/user/Reputation.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/TongYongQueRenKuang.h"
#include "screens/pets/PetScreenTest.h"
#include "screens/pets/info/PetInfoUIHelper.h"
#include "screens/pets/panels/PetInfoGetCompletePetPanel.h"
#include "screens/pets/views/JingLingDongHuaPanel.h"
#include "screens/pets/views/JingLingJinHuaPanel.h"
#include "screens/pets/views/JingLingJinJiePanel.h"
#include "screens/pets/views/JingLingShengJiPanel.h"
#include "support/Tables.h"

namespace Testing {
namespace {

constexpr const char* kSmallFruit = "301001";

class PetRaisingTest : public PetScreenTest {
protected:
    // The front slot is the one that carries kSmallFruit, the item that fruits() counts.
    static Button* itemSlot(const Panel* panel) { return panel->panelJingLingShengJi()->panelsSuoXuWuPin().front(); }
    static int fruits() { return ItemManager::getInstance()->getItemCount(kSmallFruit); }

    /// The result pop-up of a star-up, on the screen.
    PetInfoGetCompletePetPanel* resultPopUp() const {
        // Only direct children of the scene are looked at. Null means that the pop-up is not up,
        // so a test can poll this until the effect has played.
        for (const Node* child : scene_->children()) {
            if (auto* popUp = dynamic_cast<PetInfoGetCompletePetPanel*>(const_cast<Node*>(child))) return popUp;
        }
        return nullptr;
    }

    Node* blockLayer() const {
        for (const Node* child : panel()->children()) {
            // The layer is known by its z-order alone. Null means that the screen is not waiting
            // for an answer.
            if (child->localZOrder() == 5000) return const_cast<Node*>(child);
        }
        return nullptr;
    }
};

TEST_F(PetRaisingTest, APressSpendsOneItemAndAHoldSpendsMoreEachTickUntilOneRequestAtTheRelease) {
    Panel* panel = open(View::LevelUp, "p9");
    ASSERT_EQ(dynamic_cast<ToolModel*>(itemSlot(panel)->userData())->id(), kSmallFruit);
    const int owned = fruits();

    // Released within the first second: one item, one request.
    tap(itemSlot(panel));
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 1);
    EXPECT_EQ(sent("pet/addexpbytool").parameter("number"), "1");
    EXPECT_EQ(sent("pet/addexpbytool").parameter("id"), kSmallFruit);
    EXPECT_EQ(fruits(), owned - 1);
    EXPECT_EQ(panel->currentPet()->exp(), 100);
    // Gives the experience bar time to finish rolling, since a press during the roll is refused.
    runFor(2);

    press(itemSlot(panel));
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 2) << "The press spends its item at once";
    EXPECT_EQ(fruits(), owned - 2);
    // Three frames short of the full second, so the first tick is still due; the four frames run
    // after the check carry the clock past it.
    runFor(1.0 - 3 * kFrame);
    EXPECT_EQ(fruits(), owned - 2) << "The first tick comes after a second";
    std::vector<int> spent;
    runFor(4 * kFrame);
    for (int tick = 0; tick < 10; ++tick) {
        // Each entry is what went since the sample before: everything spent after the press, less
        // the sum so far. With six ones recorded and eight fruits gone, the next entry is 2.
        spent.push_back(owned - 2 - fruits() - std::accumulate(spent.begin(), spent.end(), 0));
        runFor(0.25);
    }
    release();
    EXPECT_THAT(spent, ::testing::ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 3, 4));
    // Counted afresh at the release, because the last pass runs another quarter of a second after
    // its sample. The fruits of the tap and of the press are left out, as each went in a request
    // of its own.
    const int held = owned - 2 - fruits();
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 3) << "Nothing is sent for a tick";
    EXPECT_EQ(sent("pet/addexpbytool").parameter("number"), std::to_string(held));
    EXPECT_TRUE(hasLogged(formatText("[pet] 快速升級成功 消耗個數：%d", held)));
    EXPECT_EQ(playerOnServer()["item"][kSmallFruit].asInt(), fruits());
    runFor(1);
    EXPECT_EQ(fruits(), owned - 2 - held) << "The release's ticks stopped";
}

TEST_F(PetRaisingTest, TheLineupsTilesShowWhatTheirTabCanDoAndTheOthersKeepTheirDots) {
    Panel* panel = open(View::Information, "p1");
    // One character per pet in list order, '1' for a visible dot, so two states of the whole list
    // compare as strings.
    const auto dots = [&] {
        std::string shown;
        for (const PetModel* pet : panel->petList()) {
            shown += petTile(panel, pet->id())->parts().imageRedPoint->isVisible() ? '1' : '0';
        }
        return shown;
    };
    const auto expected = [&](const std::function<bool(PetModel&)>& lineup, const std::string& others) {
        std::string shown;
        for (std::size_t index = 0; index < panel->petList().size(); ++index) {
            PetModel& pet = *panel->petList()[index];
            // A position above zero marks a pet of the lineup, which is judged by the given rule.
            // Any other pet keeps its character from the string passed in: with others "0100", a
            // pet outside the lineup at index 1 must still show '1'.
            shown += pet.position() > 0 ? (lineup(pet) ? '1' : '0') : others[index];
        }
        return shown;
    };
    // Read before any tab is tapped, as the later checks hold the pets outside the lineup to it.
    // Compared with itself here, it tests only the lineup.
    const std::string opening = dots();
    EXPECT_EQ(opening, expected([](PetModel& pet) { return pet.canEvolution(); }, opening));

    tap(tab(panel, View::LevelUp));
    EXPECT_EQ(dots(), expected([](PetModel& pet) { return pet.canUpgrade(); }, opening));
    runFor(kSlide);
    tap(itemSlot(panel));
    awaitReplies();
    // Once an item has been spent, a lineup pet's dot also shows for a possible evolution, which
    // the tab's own rule before the tap did not count.
    EXPECT_EQ(dots(), expected([](PetModel& pet) { return pet.canEvolution() || pet.canUpgrade(); }, opening));

    tap(tab(panel, View::StarUp));
    EXPECT_EQ(dots(), expected([](PetModel& pet) { return pet.canAdvance(); }, opening));
    tap(tab(panel, View::Evolution));
    // In the evolution view every tile tells.
    std::string evolving;
    for (const Retained<PetModel>& pet : panel->petList()) evolving += pet->canEvolution() ? '1' : '0';
    EXPECT_EQ(dots(), evolving);
}

TEST_F(PetRaisingTest, WithoutItemsAPressOpensTheItemsDialogAndTheFirstTickSaysSo) {
    ItemManager::getInstance()->subItem(kSmallFruit, 999);
    Panel* panel = open(View::LevelUp, "p9");
    press(itemSlot(panel));
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ToolInfoDialog"), kSmallFruit);
    // Just past the one second after which a held slot ticks for the first time.
    runFor(1.1);
    EXPECT_EQ(toast(), "物品不足");
    runFor(1);
    release();
    awaitReplies();
    // The refused hold still reports its release, with nothing spent.
    ASSERT_EQ(requestsTo("pet/addexpbytool"), 1);
    EXPECT_EQ(sent("pet/addexpbytool").parameter("number"), "0");
}

TEST_F(PetRaisingTest, APetAtTheTrainersLevelTakesNoMoreExperience) {
    Panel* panel = open(View::LevelUp, "p9");
    // The pet's bar is full and the trainer is brought down to the pet's level, so there is
    // neither room for experience nor a level to rise to.
    panel->currentPet()->set_exp(panel->currentPet()->maxExp());
    currentUser()->exp()->set_level(panel->currentPet()->level());
    tap(itemSlot(panel));
    EXPECT_EQ(toast(), "精靈等級不能高于訓練師等級");
    EXPECT_TRUE(hasLogged("[Info] 精靈等級不能高于訓練師等級"));
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 0);
    // The refusal unlocked the slots again.
    currentUser()->exp()->set_level(60);
    tap(itemSlot(panel));
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 1);
}

TEST_F(PetRaisingTest, AMaterialPetOfMoreStarsThanNeededIsSpentOnlyAfterTheQuestion) {
    const struct {
        const char* material;
        // p9 has more stars than the star-up asks for and brings up the question; p11 does not,
        // and its request goes out at the tap.
        bool asks;
    } cases[] = {{"p9", true}, {"p11", false}};
    for (const auto& [material, asks] : cases) {
        SCOPED_TRACE(material);
        Panel* panel = open(View::StarUp, "p3");
        ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{material});
        ASSERT_EQ(panel->panelJingLingJinJie()->selectedPetId(), material);
        // Both values are read anew in each round: p3 keeps the star from the first one, and the
        // request count runs on, from 0 to 1 and then from 1 to 2.
        const int stars = panel->currentPet()->stair();
        const int requests = requestsTo("pet/advance");

        tap(panel->panelJingLingJinJie()->buttonJinJie());
        auto* question = scene()->find<Text>("Label_DaWenZi");
        if (asks) {
            EXPECT_EQ(requestsTo("pet/advance"), requests);
            ASSERT_NE(question, nullptr);
            runFor(0.5);
            EXPECT_EQ(question->text(), "材料精靈的星級高于升星要求，確認消耗嗎？");
            tap("Button_QueDing");
        }
        // Checked before the replies are let in, because the layer is there only between the
        // request and the end of the effect.
        ASSERT_NE(blockLayer(), nullptr) << "The screen waits for the answer";
        awaitReplies();
        EXPECT_EQ(requestsTo("pet/advance"), requests + 1);
        EXPECT_EQ(sent("pet/advance").parameter("selectedId"), material);
        EXPECT_EQ(sent("pet/advance").parameter("pid"), "p3");
        EXPECT_EQ(panel->currentPet()->stair(), stars + 1);
        EXPECT_EQ(petTile(panel, material), nullptr) << "The spent pet's tile is gone";

        // The pop-up follows the star-up's effect, hence up to five seconds; by then the layer
        // must be lifted.
        ASSERT_TRUE(runUntil([&] { return resultPopUp() != nullptr; }, 5));
        EXPECT_EQ(blockLayer(), nullptr);
        EXPECT_EQ(resultPopUp()->latterPet(), panel->currentPet());
        scene_->removeFromParent();
    }
}

class PetRaisingOnANarrowScreenTest : public PetScreenTest {
protected:
    // The narrow screen is chosen through the base's constructor, so it takes a fixture of its
    // own.
    PetRaisingOnANarrowScreenTest() : PetScreenTest("{}", true) {}
};

TEST_F(PetRaisingOnANarrowScreenTest, TheMaterialQuestionStandsFurtherLeft) {
    Panel* panel = open(View::StarUp, "p3");
    ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{"p9"});
    tap(panel->panelJingLingJinJie()->buttonJinJie());
    ASSERT_NE(scene()->find<Text>("Label_DaWenZi"), nullptr);
    // The dialog is the scene's child that holds the question.
    const Node* shown = scene()->find<Text>("Label_DaWenZi");
    while (shown->parent() != scene()) shown = shown->parent();
    // A second dialog of the same kind, created but not shown, gives the ordinary place. The shown
    // one must stand 88 to the left of it at the same height.
    TongYongQueRenKuang* unmoved = TongYongQueRenKuang::createWithCallbacks(QueRenKuangType::Standard, {});
    EXPECT_FLOAT_EQ(shown->position().x, unmoved->node()->position().x - 88);
    EXPECT_FLOAT_EQ(shown->position().y, unmoved->node()->position().y);
}

TEST_F(PetRaisingTest, AStarUpIsRefusedWithoutAMaterialPetAndARefusedRequestLiftsTheScreen) {
    Panel* panel = open(View::StarUp, "p3");
    ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{"p11"});
    // Has to be set up before the tap, as it applies to the next request. Its message is what the
    // toast must show.
    refuseNext("pet/advance", 1, "升星失敗了");
    tap(panel->panelJingLingJinJie()->buttonJinJie());
    awaitReplies();
    EXPECT_EQ(toast(), "升星失敗了");
    EXPECT_TRUE(hasLogged("pet advance failed."));
    EXPECT_EQ(blockLayer(), nullptr);
    // The material pet is spent only by a star-up that succeeds, so its tile is still in the list
    // and can be used for the second press.
    EXPECT_NE(petTile(panel, "p11"), nullptr);

    // A second press goes out again: nothing was left waiting.
    tap(panel->panelJingLingJinJie()->buttonJinJie());
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/advance"), 2);
}

TEST_F(PetRaisingTest, ARefusedStarUpOrEvolutionSendsNothingAndLeavesTheScreenAsItWas) {
    const struct {
        int view;
        const char* pet;
        const char* material;
        int goldLeft;
        const char* refusal;
    } cases[] = {
        {View::StarUp, "p3", "p11", 100, "升星石不足"},
        {View::Evolution, "p7", nullptr, 100, "進化材料不足"},
    };
    for (const auto& [view, pet, material, goldLeft, refusal] : cases) {
        SCOPED_TRACE(refusal);
        const int gold = currentReputation(Reputation::kGold);
        // Brings the gold down to goldLeft: from 5000 with 100 to be left, 4900 are taken.
        if (goldLeft >= 0) currentUser()->subReputation(Reputation::kGold, gold - goldLeft);
        Panel* panel = open(view, pet);
        if (material) ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{material});
        const int stars = panel->currentPet()->stair();
        tap(view == View::StarUp ? panel->panelJingLingJinJie()->buttonJinJie()
                                 : panel->panelJingLingJinHua()->buttonJinHua());
        EXPECT_EQ(toast(), refusal);
        awaitReplies();
        // One sum serves both rows. Zero shows that the refusal came from the client, before
        // anything was sent.
        EXPECT_EQ(requestsTo("pet/advance") + requestsTo("pet/evolution"), 0);
        EXPECT_EQ(blockLayer(), nullptr);
        EXPECT_EQ(panel->currentPet()->stair(), stars);
        // Gives back exactly what was taken, so that the next row starts from the same gold.
        if (goldLeft >= 0) currentUser()->addReputation(Reputation::kGold, gold - goldLeft);
        scene_->removeFromParent();
    }
}

TEST_F(PetRaisingTest, APressWhileTheBarRollsIsRefused) {
    Panel* panel = open(View::LevelUp, "p9");
    tap(itemSlot(panel));
    awaitReplies();
    // The second tap proves something only while the bar is still rolling, so the test stops here
    // if it is not.
    ASSERT_TRUE(PetInfoUIHelper::getInstance()->getProgressActionState());
    tap(itemSlot(panel));
    EXPECT_TRUE(hasLogged("ProgressIsRunning, please wait..."));
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 1);
    // The roll ends by itself within five seconds, and from then on a tap is taken again.
    ASSERT_TRUE(runUntil([] { return !PetInfoUIHelper::getInstance()->getProgressActionState(); }, 5));
    tap(itemSlot(panel));
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 2);
}

TEST_F(PetRaisingTest, AStarUpPointsTheGuideAtItsButtonAndItsResultAtTheInformationTab) {
    const struct {
        const char* step;
        bool beforeTheReply;
        const char* material;
    } cases[] = {{"10031", true, "p11"}, {"1004", false, "p12"}};
    for (const auto& [step, beforeTheReply, material] : cases) {
        SCOPED_TRACE(step);
        // The table holds this one step alone, so an overlay can come from no other, and clearing
        // the manager drops what the round before left there.
        setRows<GuideModel>(formatText(R"([{"id": %s, "des": ["Next"]}])", step));
        GuideManager::getInstance()->clear();
        Panel* panel = open(View::StarUp, "p3");
        ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{material});
        const auto overlay = [panel] { return panel->Node::getChildByName(GuideHelper::kOverlayName); };
        // The information tab's step may have been offered at the opening already.
        GuideHelper::getInstance()->removeChild(panel, GuideHelper::kOverlayName);
        ASSERT_EQ(overlay(), nullptr);
        tap(panel->panelJingLingJinJie()->buttonJinJie());
        // Checked between the tap and the reply, the only moment at which the two steps differ.
        EXPECT_EQ(overlay() != nullptr, beforeTheReply);
        awaitReplies();
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->localZOrder(), 100);

        // The guide asks again, and gets the step again.
        GuideHelper::getInstance()->removeChild(panel, GuideHelper::kOverlayName);
        GuideManager::postMessage();
        EXPECT_NE(overlay(), nullptr);
        scene_->removeFromParent();
    }
}

TEST_F(PetRaisingTest, WithoutItsEffectAStarUpOpensItsResultAtOnce) {
    // The frames of the effect point to a folder that does not exist. With nothing to play, the
    // layer must be gone and the result open straight after the reply, without waiting.
    addRows<ResourceModel>(R"({"id": 206, "name": "Frames", "path": "resource/nowhere"})");
    Panel* panel = open(View::StarUp, "p3");
    ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{"p11"});
    tap(panel->panelJingLingJinJie()->buttonJinJie());
    awaitReplies();
    EXPECT_EQ(blockLayer(), nullptr) << toast() << log();
    EXPECT_NE(resultPopUp(), nullptr);
}

TEST_F(PetRaisingTest, EvolutionIsForSevenStarsAndSendsTheChosenBranch) {
    Panel* panel = open(View::Evolution, "p8");
    tap(panel->panelJingLingJinHua()->buttonJinHua());
    EXPECT_EQ(toast(), "7星精靈才可進化");
    awaitReplies();
    EXPECT_EQ(requestsTo("pet/evolution"), 0);
    scene_->removeFromParent();

    panel = open(View::Evolution, "p7");
    PetModel* target = panel->panelJingLingJinHua()->newPet();
    ASSERT_NE(target, nullptr);
    // Copied before the tap, so that the checks after the reply do not depend on the previewed pet
    // still being there.
    const std::string branch = target->raceId();
    tap(panel->panelJingLingJinHua()->buttonJinHua());
    awaitReplies();
    ASSERT_EQ(requestsTo("pet/evolution"), 1);
    EXPECT_EQ(sent("pet/evolution").parameter("nid"), branch);
    EXPECT_EQ(sent("pet/evolution").parameter("pid"), "p7");
    EXPECT_EQ(panel->currentPet()->raceId(), branch);
    // The tile must show the evolved pet as well, not only the panel's current one.
    EXPECT_EQ(petTile(panel, "p7")->pet()->raceId(), branch);
    // The evolution view's effect lifts the layer that it was handed.
    ASSERT_TRUE(runUntil([&] { return blockLayer() == nullptr; }, 10));
}

TEST_F(PetRaisingTest, RebirthOpensAtItsLevelForAPetThatIsNotAtWork) {
    Panel* panel = open(View::Information, "p9");
    Button* reBorn = panel->panelJingLingDongHua()->buttonReBorn();

    // One level below the lock, the highest level that is still refused; the toast names the level
    // that is needed.
    currentUser()->exp()->set_level(panel->reBornLockNum() - 1);
    tap(reBorn);
    EXPECT_EQ(toast(), formatText("精靈重生將在%d級後解瑣！", panel->reBornLockNum()));
    currentUser()->exp()->set_level(60);
    // With the level now high enough, only the pet's work is left to refuse the rebirth.
    panel->currentPet()->set_isAtWork(true);
    tap(reBorn);
    EXPECT_EQ(toast(), "精靈正在打工中,無法重生");
    EXPECT_EQ(scene()->find("gui.ui.pet.ReBorn"), nullptr);

    panel->currentPet()->set_isAtWork(false);
    tap(reBorn);
    ASSERT_NE(scene()->find("gui.ui.pet.ReBorn"), nullptr);
    tap("Button_ChongSheng");
    EXPECT_EQ(toast(), "精靈重生成功");
    EXPECT_EQ(panel->currentPet()->id(), "p9");
    // The rebirth dialog runs as a script, whose errors would not fail the test by themselves.
    EXPECT_EQ(takeScriptErrors(), "");

    // A new nature shows its pet again too, and the list is made anew.
    ObserverManager::postMessage("ChangeCharacter", std::string{"p5"});
    EXPECT_EQ(panel->currentPet()->id(), "p5");
    // The message empties the list at once and the tiles come back over the following frames; one
    // frame more than there are pets is enough for all of them.
    EXPECT_EQ(petList(panel)->itemCount(), 0);
    runFrames(currentPetBag()->size() + 1);
    EXPECT_EQ(petList(panel)->itemCount(), currentPetBag()->size());
    EXPECT_TRUE(lit(petTile(panel, "p5")));
}

TEST_F(PetRaisingTest, ClosingTheScreenWhileARequestIsOutOrASlotIsHeldLeavesNothingBlocked) {
    Panel* panel = open(View::StarUp, "p3");
    ObserverManager::postMessage(JingLingJinJiePanel::kPetChosen, std::string{"p11"});
    const int gold = currentReputation(Reputation::kGold);
    tap(panel->panelJingLingJinJie()->buttonJinJie());
    // The request keeps the finger off the back button; a logout takes the screen away all the same.
    scene_->removeFromParent();
    // Cleared along with the removal, so that no helper reaches for the scene that is gone. open()
    // sets up a new one later.
    scene_ = nullptr;
    // The screen is gone by the end of the frame, before the reply.
    runFrames(1);
    awaitReplies();
    runFor(2);
    EXPECT_FALSE(areTouchesBlocked());
    // The reply is applied to the player's data even though no screen is left to show it: the
    // material is spent and the gold matches the server's.
    EXPECT_EQ(currentPetBag()->getPetById("p11"), nullptr) << "The star-up went through";
    EXPECT_LT(currentReputation(Reputation::kGold), gold);
    EXPECT_EQ(currentReputation(Reputation::kGold), playerOnServer()["user"]["gold"].asInt())
        << "and its price is known without the screen";

    panel = open(View::Evolution, "p7");
    // Taken after the star-up has been paid for, so that the drop checked below belongs to the
    // evolution alone.
    const int beforeEvolution = currentReputation(Reputation::kGold);
    tap(panel->panelJingLingJinHua()->buttonJinHua());
    scene_->removeFromParent();
    scene_ = nullptr;
    runFrames(1);
    awaitReplies();
    ASSERT_EQ(requestsTo("pet/evolution"), 1);
    EXPECT_LT(currentReputation(Reputation::kGold), beforeEvolution);
    EXPECT_EQ(currentReputation(Reputation::kGold), playerOnServer()["user"]["gold"].asInt());

    panel = open(View::LevelUp, "p9");
    const int owned = fruits();
    press(itemSlot(panel));
    awaitReplies();
    // The first tick comes after a second and the next about a quarter later, so 1.4 seconds hold
    // two ticks and not a third. With the press that makes three fruits.
    runFor(1.4);
    scene_->removeFromParent();
    scene_ = nullptr;
    runFor(1);
    release();
    awaitReplies();
    EXPECT_EQ(fruits(), owned - 3) << "The press and two ticks; none after the screen went";
    EXPECT_EQ(scene()->getChildByName(PetInfoScene::kName), nullptr);
    // One request for the press and one for the two ticks, sent as the screen goes. The later
    // release must not add a third.
    EXPECT_EQ(requestsTo("pet/addexpbytool"), 2);
    EXPECT_EQ(sent("pet/addexpbytool").parameter("number"), "2")
        << "What the ticks spent is reported as the screen goes";
    EXPECT_EQ(fruits(), playerOnServer()["item"][kSmallFruit].asInt());
}

}  // namespace
}  // namespace Testing
