/*
 * Drives the skill screen through taps, notifications and scripts, and checks what it shows, sends
 * and posts. The shared fixture signs in, opens the screen on a chosen tab and records two
 * notifications, so a test can compare the screen, the pet and item models and the test server's
 * requests after one action. Requests are answered later, so a test waits for the replies before
 * it looks at their effect. Loops that open the screen repeatedly take the old one off the stage
 * first, while the player's models and the server's record carry over from one round to the next.
 * Derived fixtures change the account, the amount of chips owned or the width of the screen.
 */
#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/tables/UIInfoModel.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Touches.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/user/Reputation.h"
#include "game/skills/SkillChipModel.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/TongYongQueRenKuang.h"
#include "screens/skills/MasterSkillShengJiPanel.h"
#include "screens/skills/SkillFrameworkPanel.h"
#include "screens/skills/SkillHeChengPanel.h"
#include "screens/skills/SkillLieBiaoPanel.h"
#include "screens/skills/SkillScene.h"
#include "screens/skills/SkillShengJiPanel.h"
#include "screens/skills/SkillZhuJueJiNengPanel.h"
#include "support/GameTest.h"
#include "support/Layout.h"
#include "support/RecordedSounds.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Panel = SkillFrameworkPanel;

// The advanced player holds 12 of the 10 pages of 500001 that make its book, and 4 of the 10 of 500101.
constexpr const char* kEnoughChips = "500001";
constexpr const char* kTooFewChips = "500101";
// p1 has its talent in slot 1 and 2001001 in slot 2.
constexpr const char* kTwoSkillPet = "p1";
constexpr const char* kSecondSkill = "2001001";

// The compose and trainer dots may share a number because each is looked up among the children of
// its own button.
constexpr int kComposeDotTag = 30001;
constexpr int kTrainerDotTag = 30001;
constexpr int kUpgradeDotTag = 30021;

// Listens to both notification managers itself, since the screen's messages are split between
// them. Tests of other accounts or screens derive from it and pass their differences to the
// constructor.
class SkillScreenTest : public GameTest, public ObserverListener, public ObserverListener_Old {
protected:
    // The changes are JSON laid over the advanced player, so "{}" leaves that player as it is. The
    // narrow screen is set before anything else, and so before any screen is built.
    explicit SkillScreenTest(std::string_view changes = "{}", bool narrow = false) {
        if (narrow) {
            useNarrowScreen();
        }
        signInAsAdvanced(changes);
        downloadBelongings();
        // What the feature jump loads before it builds the screen.
        SpriteFrameCache::getInstance()->addSheet("ui/plist/share.plist");
        // Both observers append to the same list, so the order of posts is kept even across the
        // two managers.
        ObserverManager::addObserver(Panel::kForgetFinished, this,
                                     [this] { posts_.emplace_back(Panel::kForgetFinished); });
        // The payload is ignored. The text "401" is only the mark that tests look for when they
        // compare the recorded posts.
        ObserverManager_Old::getInstance()->addObserver(ObserverKeyPetInfoRefresh, this,
                                                        [this](void*) { posts_.emplace_back("401"); });
    }

    /// Opens the screen as a feature jump does, and lets the lists fill.
    Panel* open(int tab) {
        // The fixture holds the scene, so the returned panel pointer stays good after the scene
        // leaves the stage, until the next opening replaces it or a test sets it to null.
        scene_ = SkillScene::create(tab);
        EXPECT_NE(scene_, nullptr);
        // EXPECT records the failure but carries on, so a null scene has to be turned away here
        // before it is used.
        if (!scene_) return nullptr;
        onStage(scene_.get());
        runFrames(20);
        return scene_->panelFramework();
    }

    // Joins the posts in order of arrival with one space between them, then empties the list. Two
    // posts "a" and "b" give "a b", none gives "", and a second call reports only what came since
    // the first.
    std::string takePosts() {
        std::string joined;
        for (const std::string& post : posts_) joined += (joined.empty() ? "" : " ") + post;
        posts_.clear();
        return joined;
    }

    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }
    // The player must hold the item, because the result of the lookup is used at once. An item
    // whose template is not a chip gives null. Tests compare chips by pointer, so they mean this
    // very template and not an equal one.
    static SkillChipModel* chip(const std::string& id) {
        return dynamic_cast<SkillChipModel*>(ItemManager::getInstance()->getItemById(id)->itemTemplate());
    }
    // Stands in for a panel's own message: the frame reacts as if a list or button had sent it.
    // Messages by text key go through ObserverManager directly instead.
    static void post(ObserverKey key, Object* payload) {
        ObserverManager_Old::getInstance()->postMessage(key, payload);
    }

    /// Chosen: highlighted with a white title; else neither.
    static bool chosen(const Button* button) {
        // Highlight and title colour must agree both ways: a white title without the highlight
        // fails as much as the reverse. The highlight alone decides the answer.
        EXPECT_EQ(button->isHighlighted(), button->titleColor() == Colors::White) << button->name();
        return button->isHighlighted();
    }
    // A panel that was never made counts as not shown, so tests can ask about a tab that has not
    // been visited.
    static bool isShown(UIWidget* panel) { return panel && panel->isVisible(); }
    // Null means that the dot was never made, which tests tell apart from a dot that exists but is
    // hidden.
    static const Node* dot(const Button* button, int tag) { return button->getChildByTag(tag); }

    /// The screen with p1 chosen, as a tap on its tile does.
    Panel* openOnTwoSkillPet() {
        Panel* panel = open(Panel::Details);
        post(SkillPetSelected, pet(kTwoSkillPet));
        return panel;
    }

    /// The forget question, once it has grown to its size.
    TongYongQueRenKuang* question(const Panel* panel) {
        // The dialog node must hold exactly one child. None, two questions on top of each other,
        // or another kind of dialog give null, which is how a doubled request is noticed.
        runFor(0.5);
        const auto& shown = panel->nodeDialog()->children();
        return shown.size() == 1 ? dynamic_cast<TongYongQueRenKuang*>(shown.front().get()) : nullptr;
    }

    // Compares only the end of the path, so the folder that the sound lies in does not matter.
    static bool played(const RecordedSounds& sounds, std::string_view file) {
        return std::ranges::any_of(sounds.effects, [file](const std::string& path) { return path.ends_with(file); });
    }

    // Counts from the start of the test, not from the last call. A test that opens the screen
    // several times has to compare with an earlier count.
    int requestsTo(std::string_view path) const { return static_cast<int>(server_.requests(path).size()); }

    std::vector<std::string> posts_;
    // An owning reference: a test that checks whether the screen is freed must set this to null
    // first.
    Retained<SkillScene> scene_;
};

// The numbers 0 and 7 name no tab and must fall back to the details tab.
TEST_F(SkillScreenTest, EachTabOpensWithItsPanelsItsButtonAndTheFirstPet) {
    const struct {
        int asked;
        int shown;
    } cases[] = {
        {1, Panel::Details}, {2, Panel::Compose}, {3, Panel::Trainer}, {0, Panel::Details}, {7, Panel::Details}};
    // The opening pet is the first of the sorted list, not the first in the order the bag received
    // them.
    PetModel* first = currentPetBag()->sortedPetList().front();
    for (const auto& [asked, shown] : cases) {
        SCOPED_TRACE(asked);
        Panel* panel = open(asked);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->currentPet(), first);
        EXPECT_EQ(panel->currentSkill(), first->getFirstSkill());
        EXPECT_EQ(panel->currentSkillChip(), chip(kEnoughChips)) << "The chip nearest to a book";
        EXPECT_EQ(isShown(panel->jiNengLieBiaoPanel()), shown == Panel::Details);
        EXPECT_EQ(isShown(panel->shengJiPanel()), shown == Panel::Details);
        EXPECT_EQ(isShown(panel->heChengPanel()), shown == Panel::Compose);
        EXPECT_EQ(isShown(panel->zhuJueJiNengPanel()), shown == Panel::Trainer);
        // Only the tab shown is made.
        EXPECT_EQ(panel->heChengPanel() != nullptr, shown == Panel::Compose);
        EXPECT_EQ(panel->zhuJueJiNengPanel() != nullptr, shown == Panel::Trainer);
        EXPECT_EQ(chosen(panel->buttonXiangXiXinXi()), shown == Panel::Details);
        EXPECT_EQ(chosen(panel->buttonHeCheng()), shown == Panel::Compose);
        EXPECT_EQ(chosen(panel->buttonZhuJueJiNeng()), shown == Panel::Trainer);
        if (shown == Panel::Details) {
            EXPECT_EQ(panel->shengJiPanel()->skill(), first->getFirstSkill());
            EXPECT_EQ(panel->jiNengLieBiaoPanel()->pet(), first);
            EXPECT_EQ(panel->jiNengLieBiaoPanel()->node()->parent(), panel->nodeLeft());
            EXPECT_EQ(panel->shengJiPanel()->node()->parent(), panel->nodeRight());
        }
        if (shown == Panel::Compose) {
            // The chip was chosen before the tab was built, which shows it.
            EXPECT_EQ(panel->heChengPanel()->currentChipModel(), chip(kEnoughChips));
        }
        // Opening directly on the compose tab leaves the faction empty too. It becomes "ALL" when
        // the compose button is tapped.
        EXPECT_EQ(panel->selectedFaction(), "");
        // As a script may show another pet: the tab stays, and a list that was never made is not made for it.
        const bool hadList = panel->jiNengLieBiaoPanel() != nullptr;
        scene_->updateWithPet(pet("p2"));
        EXPECT_EQ(panel->currentPet(), pet("p2"));
        EXPECT_EQ(panel->jiNengLieBiaoPanel() != nullptr, hadList);
        // Clears the stage for the next case, so that two screens never lie on top of each other
        // or answer the same notification.
        scene_->removeFromParent();
    }
    // Looks back over the log of the five openings at once.
    EXPECT_FALSE(hasLogged("not found")) << log();
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(SkillScreenTest, TheBackingIsLaidOutSoThatEachButtonCanBeRead) {
    Panel* panel = open(Panel::Details);
    const Button* buttons[] = {panel->buttonFanHui(), panel->buttonXiangXiXinXi(), panel->buttonHeCheng(),
                               panel->buttonZhuJueJiNeng()};
    // The layout checks work on nodes, so the same four buttons are listed again under their base
    // type.
    const Node* parts[] = {buttons[0], buttons[1], buttons[2], buttons[3]};
    expectApart(parts);
    expectWithin(parts, {{0, 0}, Stage::getInstance()->visibleSize()});
    // No tab's panel covers them.
    for (const auto open : {&Panel::buttonXiangXiXinXi, &Panel::buttonHeCheng, &Panel::buttonZhuJueJiNeng}) {
        // The first tap is on the tab already shown, so the three rounds look at the details,
        // compose and trainer layouts in turn.
        tap((panel->*open)());
        for (const Button* button : buttons) {
            // Asks which widgets a touch at the middle of the button would meet. The first must be
            // the button itself, or a panel would swallow the tap.
            const RetainedVector<Widget> hit = Touches::widgetsAt(centerOf(button));
            // Must stop the test rather than only record a failure, since the next line takes the
            // first element and an empty list has none.
            ASSERT_FALSE(hit.empty());
            EXPECT_EQ(hit.front(), button) << button->name() << " under " << hit.front()->name();
        }
    }
}

TEST_F(SkillScreenTest, TabFourShowsNoPetUntilTheSceneIsGivenOne) {
    Panel* panel = open(Panel::NoPet);
    EXPECT_EQ(panel->currentPet(), nullptr);
    EXPECT_EQ(panel->jiNengLieBiaoPanel(), nullptr);
    EXPECT_EQ(panel->shengJiPanel(), nullptr);
    // What the tabs tell the screen finds no pet, and no panel to refresh.
    ObserverManager::postMessage("NewSkillLearned", std::string{"2"});
    // The two messages carry different things: the one before names a slot, this one a skill id.
    ObserverManager::postMessage("SkillUpgrade", std::string{kSecondSkill});
    EXPECT_EQ(panel->currentSkill(), nullptr);

    // Giving the scene a pet builds the list and upgrade panels that the opening left out, and
    // lights the details button.
    scene_->updateWithPet(pet("p3"));
    EXPECT_EQ(panel->currentPet(), pet("p3"));
    EXPECT_EQ(panel->currentSkill(), pet("p3")->getFirstSkill());
    EXPECT_TRUE(isShown(panel->jiNengLieBiaoPanel()));
    EXPECT_EQ(panel->jiNengLieBiaoPanel()->pet(), pet("p3"));
    EXPECT_EQ(panel->shengJiPanel()->skill(), pet("p3")->getFirstSkill());
    EXPECT_TRUE(chosen(panel->buttonXiangXiXinXi()));
    // A null pet is ignored and the last one stays, so the screen cannot be emptied again this
    // way.
    scene_->updateWithPet(nullptr);
    EXPECT_EQ(panel->currentPet(), pet("p3"));
}

// The same player with an empty pet list, for the paths that find no pet at all.
class PetlessSkillScreenTest : public SkillScreenTest {
protected:
    PetlessSkillScreenTest() : SkillScreenTest(R"({"petList": []})") {}
};

TEST_F(PetlessSkillScreenTest, NoPanelIsMadeAtOpeningAndEachTabWorksWithoutAPet) {
    Panel* panel = open(Panel::Details);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentPet(), nullptr);
    // Names the panels in a fixed order, whatever order they were made in. Each name but the last
    // carries a trailing space, hence "compose " when that panel stands alone.
    const auto panelsMade = [panel] {
        return std::string{panel->jiNengLieBiaoPanel() ? "list " : ""} + (panel->shengJiPanel() ? "upgrade " : "") +
               (panel->heChengPanel() ? "compose " : "") + (panel->zhuJueJiNengPanel() ? "trainer" : "");
    };
    EXPECT_EQ(panelsMade(), "");
    // The tab that the screen opened on is shown already.
    tap(panel->buttonXiangXiXinXi());
    EXPECT_EQ(panelsMade(), "");

    // What the tabs tell the screen finds no pet; the details tab's dot is still brought up to date.
    Node* upgradeDot = panel->buttonXiangXiXinXi()->getChildByTag(kUpgradeDotTag);
    ASSERT_NE(upgradeDot, nullptr);
    ASSERT_FALSE(currentUser()->canSkillUpgrade());
    // Lit by hand while no skill can be upgraded, so that only a real refresh can put it out
    // again. Left hidden, the check below would pass even if the message did nothing.
    upgradeDot->setVisible(true);
    ObserverManager::postMessage("SkillUpgrade", std::string{kSecondSkill});
    EXPECT_FALSE(upgradeDot->isVisible());
    ObserverManager::postMessage("NewSkillLearned", std::string{"1"});
    // Asks for the learning dialog of slot 1 directly. Without a pet it must leave the current
    // skill null.
    panel->showXueXiTanBan(1);
    EXPECT_EQ(panel->currentSkill(), nullptr);

    tap(panel->buttonHeCheng());
    EXPECT_EQ(panelsMade(), "compose ");
    tap(panel->buttonZhuJueJiNeng());
    EXPECT_EQ(panelsMade(), "compose trainer");
    EXPECT_TRUE(isShown(panel->zhuJueJiNengPanel()));
    // Coming back from another tab builds both details panels even without a pet. The earlier tap
    // built nothing because the details tab was then the one shown.
    tap(panel->buttonXiangXiXinXi());
    EXPECT_EQ(panelsMade(), "list upgrade compose trainer");
    EXPECT_TRUE(isShown(panel->jiNengLieBiaoPanel()));
    EXPECT_TRUE(isShown(panel->shengJiPanel()));
    EXPECT_TRUE(chosen(panel->buttonXiangXiXinXi()));
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(SkillScreenTest, ATabMakesItsPanelOnceTheComposeTabExceptedAndTheShownTabOnlyLightsAgain) {
    Panel* panel = open(Panel::Details);
    SkillLieBiaoPanel* list = panel->jiNengLieBiaoPanel();
    SkillShengJiPanel* upgrade = panel->shengJiPanel();
    // Recording starts after the opening, so only the sounds of the taps below are counted.
    RecordedSounds sounds;

    tap(panel->buttonXiangXiXinXi());
    EXPECT_TRUE(chosen(panel->buttonXiangXiXinXi()));
    EXPECT_EQ(panel->jiNengLieBiaoPanel(), list);

    tap(panel->buttonHeCheng());
    EXPECT_EQ(panel->tab(), Panel::Compose);
    EXPECT_EQ(panel->selectedFaction(), "ALL");
    // Held so that the old panel outlives its removal. Its address then cannot be given to the new
    // panel, which would make the later comparison of pointers meaningless.
    const Retained<SkillHeChengPanel> compose{panel->heChengPanel()};
    EXPECT_TRUE(isShown(compose));
    EXPECT_FALSE(isShown(list));
    EXPECT_FALSE(isShown(upgrade));
    EXPECT_TRUE(chosen(panel->buttonHeCheng()));
    EXPECT_FALSE(chosen(panel->buttonXiangXiXinXi()));
    // A tap on the compose tab while it is shown keeps the panel. Only coming back from another
    // tab replaces it.
    tap(panel->buttonHeCheng());
    EXPECT_EQ(panel->heChengPanel(), compose.get());
    EXPECT_TRUE(chosen(panel->buttonHeCheng()));

    tap(panel->buttonZhuJueJiNeng());
    EXPECT_EQ(panel->tab(), Panel::Trainer);
    const Retained<SkillZhuJueJiNengPanel> trainer{panel->zhuJueJiNengPanel()};
    EXPECT_TRUE(isShown(trainer));
    EXPECT_FALSE(isShown(compose));
    EXPECT_TRUE(chosen(panel->buttonZhuJueJiNeng()));

    // Made anew on each visit; the old one leaves the screen.
    tap(panel->buttonHeCheng());
    EXPECT_NE(panel->heChengPanel(), compose.get());
    EXPECT_EQ(compose->node()->parent(), nullptr);
    EXPECT_FALSE(isShown(trainer));

    tap(panel->buttonXiangXiXinXi());
    EXPECT_EQ(panel->tab(), Panel::Details);
    EXPECT_EQ(panel->jiNengLieBiaoPanel(), list);
    EXPECT_EQ(panel->shengJiPanel(), upgrade);
    EXPECT_TRUE(isShown(list));
    EXPECT_TRUE(isShown(upgrade));
    EXPECT_FALSE(isShown(panel->heChengPanel()));
    tap(panel->buttonZhuJueJiNeng());
    EXPECT_EQ(panel->zhuJueJiNengPanel(), trainer.get());
    // One sound for each of the seven taps, including the two on a tab that was already shown.
    EXPECT_EQ(sounds.effects.size(), 7U);
    EXPECT_TRUE(
        std::ranges::all_of(sounds.effects, [](const std::string& path) { return path.ends_with("s2012.mp3"); }));
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(SkillScreenTest, AClosedTabIsDimAnswersWithItsLevelAndShowsNoDot) {
    // Row 701 belongs to the details tab, 702 to the compose tab and 703 to the trainer tab. With
    // level 99 the compose tab is closed to this player, and the row for the trainer is left out
    // on purpose.
    setRows<UIInfoModel>(R"([{"id": 701, "level": 1}, {"id": 702, "level": 99}])");
    Panel* panel = open(Panel::Details);
    EXPECT_TRUE(panel->buttonXiangXiXinXi()->isBright());
    EXPECT_FALSE(panel->buttonHeCheng()->isBright());
    EXPECT_TRUE(panel->buttonZhuJueJiNeng()->isBright()) << "A missing row leaves the button";
    EXPECT_TRUE(hasLogged("UIInfoModel <703> 获取失败!!!"));
    EXPECT_EQ(dot(panel->buttonHeCheng(), kComposeDotTag), nullptr) << "Though a book could be made";
    EXPECT_NE(dot(panel->buttonZhuJueJiNeng(), kTrainerDotTag), nullptr);

    // The refused tap must change nothing but the toast: the tab stays and no compose panel is
    // built.
    tap(panel->buttonHeCheng());
    EXPECT_EQ(toast(), "該功能將在99級後解鎖！");
    EXPECT_EQ(panel->tab(), Panel::Details);
    EXPECT_EQ(panel->heChengPanel(), nullptr);
    // True for the feature whose level is not reached, false for the one that is open.
    EXPECT_TRUE(panel->mayShowWarning("702"));
    EXPECT_FALSE(panel->mayShowWarning("701"));
    tap(panel->buttonZhuJueJiNeng());
    EXPECT_EQ(panel->tab(), Panel::Trainer);
}

TEST_F(SkillScreenTest, TheTabsDotsShowWhatIsReady) {
    Panel* panel = open(Panel::Details);
    const Node* compose = dot(panel->buttonHeCheng(), kComposeDotTag);
    ASSERT_NE(compose, nullptr);
    EXPECT_TRUE(compose->isVisible());
    EXPECT_EQ(compose->position(), Vec2(200, 52));
    const Node* trainer = dot(panel->buttonZhuJueJiNeng(), kTrainerDotTag);
    ASSERT_NE(trainer, nullptr);
    EXPECT_TRUE(trainer->isVisible()) << "5000 training points, of the 100 that light it";
    EXPECT_EQ(trainer->position(), Vec2(220, 52));
    const Node* upgrade = dot(panel->buttonXiangXiXinXi(), kUpgradeDotTag);
    ASSERT_NE(upgrade, nullptr);
    // The dot is made even when nothing can be upgraded, and only its visibility follows the
    // user's state. The same dot can therefore be switched on later.
    EXPECT_EQ(upgrade->isVisible(), currentUser()->canSkillUpgrade());
    EXPECT_EQ(upgrade->position(), Vec2(220, 52));

    // 5000 - 4950 leaves 50 points, below the 100 that light the dot. The dot changes only with
    // the message on the next line, which asks for the refresh.
    currentUser()->subReputation(Reputation::kTrainingPoints, 4950);
    ObserverManager::postMessage(MasterSkillShengJiPanel::kExpChanged);
    EXPECT_FALSE(trainer->isVisible());
    panel->showHeChengRedPoint(false);
    EXPECT_FALSE(compose->isVisible());
    // Counted by hand, because a lookup by tag returns a single child and would hide a second dot
    // made by a later refresh.
    EXPECT_EQ(std::ranges::count_if(panel->buttonHeCheng()->children(),
                                    [](const Node* child) { return child->tag() == kComposeDotTag; }),
              1)
        << "One dot, made once";
}

TEST_F(SkillScreenTest, AChosenPetOrSkillShowsOnTheUpgradeSide) {
    Panel* panel = openOnTwoSkillPet();
    PetModel* p1 = pet(kTwoSkillPet);
    EXPECT_EQ(panel->currentPet(), p1);
    EXPECT_EQ(panel->currentSkill(), p1->getFirstSkill());
    EXPECT_EQ(panel->shengJiPanel()->skill(), p1->getFirstSkill());
    EXPECT_TRUE(chosen(panel->buttonXiangXiXinXi()));

    // One message has to reach both the frame's current skill and the upgrade panel. If only one
    // of them followed, the player would see one skill and act on another.
    post(SkillSelected, p1->getSkillByIndex(2));
    EXPECT_EQ(panel->currentSkill(), p1->getSkillByIndex(2));
    EXPECT_EQ(panel->shengJiPanel()->skill(), p1->getSkillByIndex(2));
}

TEST_F(SkillScreenTest, AnUpgradedOrLearntSkillBecomesCurrentThoughItsIdChanged) {
    const struct {
        // A skill upgrade carries a skill id and a learnt skill carries a slot number as text.
        // "from" is the slot chosen beforehand and "to" the slot expected afterwards, so 1 to 2
        // proves a move and equal numbers prove that the choice stayed.
        const char* notification;
        const char* argument;
        int from;
        int to;
    } cases[] = {
        {"SkillUpgrade", kSecondSkill, 1, 2},
        // The level the skill has just left, which the pet no longer holds: the skill in that slot stays current.
        {"SkillUpgrade", "2001000", 2, 2},
        {"NewSkillLearned", "2", 1, 2},
        // No skill in slot 3: the current one stays.
        {"NewSkillLearned", "3", 1, 1},
        {"NewSkillLearned", "x", 2, 2},
    };
    Panel* panel = openOnTwoSkillPet();
    PetModel* p1 = pet(kTwoSkillPet);
    for (const auto& [notification, argument, from, to] : cases) {
        SCOPED_TRACE(std::string{notification} + " " + argument);
        // Sets the starting slot afresh, since the case before may have moved the choice.
        post(SkillSelected, p1->getSkillByIndex(from));
        ObserverManager::postMessage(notification, std::string{argument});
        EXPECT_EQ(panel->currentSkill(), p1->getSkillByIndex(to));
    }
}

TEST_F(SkillScreenTest, ForgettingAsksByNameAndRefreshesOnTheReply) {
    enum Case { Forgettable, Talent, RenamedByALevelUp };
    // p2 and p3 also hold 2002001 in slot 2.
    const struct {
        // "sent" is the skill id that the server must receive, which need not be the id of the
        // skill that the question was asked about.
        Case asked;
        const char* petId;
        const char* sent;
        bool forgotten;
    } cases[] = {{Talent, "p1", "1001001", false},
                 {Forgettable, "p1", kSecondSkill, true},
                 {RenamedByALevelUp, "p2", "2002001", true}};
    // The refused talent comes first and leaves p1 whole, so the second case can still forget its
    // slot 2. The third needs another pet, because that slot is empty by then.
    for (const auto& [asked, petId, sent, forgotten] : cases) {
        SCOPED_TRACE(asked);
        Panel* panel = open(Panel::Details);
        PetModel* chosenPet = pet(petId);
        post(SkillPetSelected, chosenPet);
        // Held, because forgetting takes the skill out of the pet, and because the clone made
        // below has no other owner.
        Retained<SkillModel> skill = chosenPet->getSkillByIndex(asked == Talent ? 1 : 2);
        if (asked == RenamedByALevelUp) {
            // As the upgrade side may still name the skill after a level-up gave it the next id.
            skill = skill->clone();
            // Only the clone is renamed. The pet still holds 2002001, so the request must name
            // that id and not 2002002.
            skill->set_id("2002002");
        }
        post(SkillSelected, skill);
        // Asked twice in a row, as by a double tap. The second request must not stack another
        // question on the first.
        post(SkillForgetRequested, skill);
        post(SkillForgetRequested, skill);
        TongYongQueRenKuang* asking = question(panel);
        ASSERT_NE(asking, nullptr) << "One question at a time";
        EXPECT_EQ(asking->labelText()->text(), "是否要遺忘技能-" + skill->name());

        RecordedSounds sounds;
        tap(asking->buttonQueRen());
        awaitReplies();
        // Takes the latest request, since those of the earlier cases are still in the server's
        // record.
        EXPECT_EQ(server_.requests("pet/forgetskill").back().parameter("sid"), sent);
        // The end of forgetting is announced after a refusal too, so whoever waits for it is not
        // left waiting. Nothing else is posted, not even the pet refresh.
        EXPECT_EQ(takePosts(), Panel::kForgetFinished);
        if (forgotten) {
            EXPECT_EQ(chosenPet->getSkillByIndex(2), nullptr);
            EXPECT_EQ(panel->currentSkill(), chosenPet->getFirstSkill());
            EXPECT_EQ(panel->shengJiPanel()->skill(), chosenPet->getFirstSkill());
            EXPECT_TRUE(played(sounds, "s2023.mp3"));
        } else {
            EXPECT_NE(chosenPet->getSkillByIndex(1), nullptr);
            EXPECT_EQ(panel->currentSkill(), skill) << "A refusal leaves the views";
            EXPECT_FALSE(played(sounds, "s2023.mp3"));
        }
        // The next case opens a new screen, and this one must not answer its messages as well.
        scene_->removeFromParent();
    }
}

TEST_F(SkillScreenTest, ByTouchesASkillIsChosenAndForgottenAndABookComposed) {
    Panel* panel = open(Panel::Details);
    PetModel* p1 = pet(kTwoSkillPet);
    // The steps below rely on the slots of p1, so the test stops here if another pet opens first.
    ASSERT_EQ(panel->currentPet(), p1);
    SkillLieBiaoPanel* list = panel->jiNengLieBiaoPanel();
    SkillShengJiPanel* upgrade = panel->shengJiPanel();

    // The list counts from 0 and the slots from 1, so entry 1 is slot 2.
    tap(list->itemList()[1]);
    EXPECT_EQ(panel->currentSkill(), p1->getSkillByIndex(2));
    EXPECT_EQ(upgrade->skill(), p1->getSkillByIndex(2));
    tap(upgrade->buttonYiWang());
    TongYongQueRenKuang* asking = question(panel);
    ASSERT_NE(asking, nullptr);
    tap(asking->buttonQueRen());
    awaitReplies();
    EXPECT_EQ(sent("pet/forgetskill").parameter("sid"), kSecondSkill);
    EXPECT_EQ(p1->getSkillByIndex(2), nullptr);
    EXPECT_EQ(upgrade->skill(), p1->getFirstSkill());
    // The list stays on the emptied slot while the upgrade side falls back to the first skill.
    EXPECT_EQ(list->currentIndex(), 1);
    runFor(0.5);

    tap(panel->buttonHeCheng());
    runFrames(5);
    tap(panel->heChengPanel()->buttonHeCheng());
    awaitReplies();
    EXPECT_EQ(sent("item/mergeskillbook").parameter("id"), kEnoughChips);
    // Longer than the reveal of the new book, so the chip's tile and the tab's dot have been
    // brought up to date.
    runFor(3);
    // 12 owned less the 10 that make the book. The 2 left are too few for another, which is why
    // the dot goes out below.
    EXPECT_EQ(ItemManager::getInstance()->getItemCount(kEnoughChips), 2);
    EXPECT_EQ(panel->currentSkillChip(), chip(kEnoughChips));
    EXPECT_FALSE(dot(panel->buttonHeCheng(), kComposeDotTag)->isVisible());
    // The book shows until its panel is closed; then the tabs answer again.
    Node* result = panel->heChengPanel()->find("gui.ui.share.getThing");
    ASSERT_NE(result, nullptr);
    tap(result->find("Button_Close"));
    tap(panel->buttonXiangXiXinXi());
    EXPECT_EQ(panel->tab(), Panel::Details);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
    EXPECT_FALSE(hasLogged("not found")) << log();
}

// Adds control over how many chips the player owns, which decides whether a chip survives
// composing.
class ComposeTest : public SkillScreenTest {
protected:
    /// Here and on the server.
    void own(const std::string& chipId, int count) {
        // The server is changed along with the local bag, because it works out the answer to a
        // compose request from its own count.
        changeOnServer(formatText(R"({"item": {"%s": %d}})", chipId, count));
        ItemManager& items = *ItemManager::getInstance();
        // With 2 held and 10 wanted this adds 8. When the count already fits, the difference is 0
        // and the other branch takes away nothing.
        const int difference = count - items.getItemCount(chipId);
        difference > 0 ? items.addItem(chipId, difference) : items.subItem(chipId, -difference);
    }
};

TEST_F(ComposeTest, ComposingRevealsTheBookAndThenCountsOrDropsTheChip) {
    const struct {
        int owned;
        bool usedUp;
    } cases[] = {{12, false}, {10, true}};
    // The first round leaves 12 - 10 = 2 chips, which the second tops up to exactly 10, so that
    // composing uses up the last one.
    for (const auto& [owned, usedUp] : cases) {
        SCOPED_TRACE(owned);
        own(kEnoughChips, owned);
        Panel* panel = open(Panel::Compose);
        // Held so that the chip can still be compared after the last one is used and the bag may
        // have let it go.
        const Retained<SkillChipModel> composed = chip(kEnoughChips);
        ASSERT_EQ(panel->currentSkillChip(), composed);
        // The second round still finds the request of the first in the record, so the check is for
        // one more and not for one.
        const int before = requestsTo("item/mergeskillbook");

        // The screen is busy from the moment of the request. The repeat below is logged and
        // dropped, so a double tap cannot spend the chips twice.
        post(SkillChipComposeRequested, composed);
        EXPECT_TRUE(panel->composeBusy());
        post(SkillChipComposeRequested, composed);
        EXPECT_TRUE(hasLogged("正在合成，稍等"));
        awaitReplies();
        // The reveal keeps everything from touches, the tabs too.
        tap(panel->buttonXiangXiXinXi());
        EXPECT_EQ(panel->tab(), Panel::Compose);
        EXPECT_EQ(requestsTo("item/mergeskillbook"), before + 1);
        EXPECT_EQ(sent("item/mergeskillbook").parameter("id"), kEnoughChips);
        // Busy ends with the reply, while the reveal is still playing. From then on it is the
        // reveal that keeps touches away.
        EXPECT_FALSE(panel->composeBusy());
        EXPECT_EQ(ItemManager::getInstance()->getItemCount(kEnoughChips), owned - composed->amount());

        // The chip's tile changes once the reveal has played, 1.3 s after the reply.
        runFor(1.2);
        EXPECT_EQ(panel->currentSkillChip(), composed);
        runFor(0.3);
        if (usedUp) {
            // The tab moved on to another chip, or none, and reopens on that.
            EXPECT_NE(panel->currentSkillChip(), composed);
            // The frame and its compose panel must agree on the chip that follows, even if that is
            // none.
            EXPECT_EQ(panel->currentSkillChip(), panel->heChengPanel()->currentChipModel());
        } else {
            EXPECT_EQ(panel->currentSkillChip(), composed);
        }
        EXPECT_FALSE(dot(panel->buttonHeCheng(), kComposeDotTag)->isVisible()) << "No chip makes a book now";
        EXPECT_EQ(panel->jiNengLieBiaoPanel(), nullptr) << "Opened on this tab, the list was never needed";
        scene_->removeFromParent();
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(ComposeTest, TooFewChipsOrNoBookAreRefusedWithoutARequest) {
    // A chip whose book id leads to no book. One is enough to compose and five are owned below, so
    // the missing book is the only ground for refusal.
    const Retained<SkillChipModel> bookless =
        SkillChipModel::createWithString(R"({"id": 500999, "skillbook": 409999, "amount": 1})");
    ASSERT_NE(bookless, nullptr);
    ASSERT_EQ(bookless->skillBook(), nullptr);
    ItemManager::getInstance()->addItem("500999", 5);
    const struct {
        // A chip without a book and no chip at all are refused silently. Only too few chips, here
        // 4 of 10, bring a toast.
        SkillChipModel* chip;
        const char* toast;
    } cases[] = {{bookless, ""}, {nullptr, ""}, {chip(kTooFewChips), "碎片不足，無法合成"}};
    Panel* panel = open(Panel::Compose);
    for (const auto& [asked, shownToast] : cases) {
        SCOPED_TRACE(asked ? asked->id() : "none");
        post(SkillChipComposeRequested, asked);
        EXPECT_EQ(toast(), shownToast);
        EXPECT_FALSE(panel->composeBusy());
    }
    // Gives a request sent by mistake the time to arrive. Counted at once, it could be missed.
    awaitReplies();
    EXPECT_EQ(requestsTo("item/mergeskillbook"), 0);
}

TEST_F(SkillScreenTest, TheBackButtonClosesTheScreenAndTellsThePetScreen) {
    Panel* panel = open(Panel::Compose);
    RecordedSounds sounds;
    // A weak reference does not keep the panel alive, so it turns null when the last owner lets
    // go.
    const Weak<Panel> closed{panel};
    tap(panel->buttonFanHui());
    EXPECT_EQ(scene_->parent(), nullptr);
    EXPECT_EQ(takePosts(), "401");
    EXPECT_TRUE(played(sounds, "s2025.mp3"));
    // The fixture's own hold has to go before the check, or the screen would live on through the
    // test itself.
    scene_ = nullptr;
    runFrames(1);
    EXPECT_EQ(closed.get(), nullptr) << "Nothing keeps the screen";
}

TEST_F(SkillScreenTest, AnOpeningLeavesNothingBehindOnceTheScreenIsClosed) {
    // One whole visit: it builds the panels of the three tabs and opens and cancels a question, so
    // that what each of them registers or loads has to be undone by the closing.
    const auto openAndClose = [this] {
        Panel* panel = open(Panel::Details);
        tap(panel->buttonHeCheng());
        runFrames(5);
        tap(panel->buttonZhuJueJiNeng());
        tap(panel->buttonXiangXiXinXi());
        post(SkillForgetRequested, panel->currentSkill());
        tap(question(panel)->buttonQuXiao());
        runFor(0.5);
        tap(panel->buttonFanHui());
        EXPECT_EQ(scene_->parent(), nullptr);
        // Without this the fixture would keep the closed scene, and the scene would count as left
        // behind.
        scene_ = nullptr;
        runFor(1);
    };
    expectNothingLeftBehind(openAndClose);
}

TEST_F(SkillScreenTest, AScreenClosedBeforeItsAnswerCameIsLeftAlone) {
    for (const char* path : {"pet/forgetskill", "item/mergeskillbook"}) {
        SCOPED_TRACE(path);
        // The server keeps its answer back until released, which makes room to close the screen
        // between request and reply.
        server_.hold(path);
        Panel* panel = openOnTwoSkillPet();
        if (std::string_view{path} == "pet/forgetskill") {
            post(SkillForgetRequested, pet(kTwoSkillPet)->getSkillByIndex(2));
            tap(question(panel)->buttonQueRen());
        } else {
            post(SkillChipComposeRequested, chip(kEnoughChips));
        }
        // The request must have reached the server before the screen closes. Otherwise the test
        // could pass without an answer ever being due.
        ASSERT_TRUE(waitUntil([this, path] { return requestsTo(path) == 1; }));

        // As a logout clears the screens.
        const Weak<Panel> closed{panel};
        scene_->removeFromParent();
        scene_ = nullptr;
        runFrames(1);
        EXPECT_EQ(closed.get(), nullptr);
        // Only now does the answer come, with the panel already freed. A reply handler that still
        // used the panel would fail here.
        server_.release(path);
        awaitReplies();
        runFor(2);
        EXPECT_EQ(takePosts(), "") << "The screen has gone, and its answers with it";
    }
    // The skill is gone from the model although the screen never saw the reply, so updating the
    // pet must not depend on the screen being open.
    EXPECT_EQ(pet(kTwoSkillPet)->getSkillByIndex(2), nullptr) << "The pet is still brought up to date";
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(SkillScreenTest, TheTabsGuideStepsArePlacedOnTheFrameAndATabTakesThemAway) {
    const struct {
        const char* step;
        // Pointers to the getters, not to buttons, because each round opens a new panel with
        // buttons of its own.
        Button* (Panel::*pointedAt)() const;
        Button* (Panel::*another)() const;
    } cases[] = {{"2402", &Panel::buttonHeCheng, &Panel::buttonZhuJueJiNeng},
                 {"1503", &Panel::buttonZhuJueJiNeng, &Panel::buttonHeCheng}};
    for (const auto& [step, pointedAt, another] : cases) {
        SCOPED_TRACE(step);
        // Leaves the guide with a single step, so for 2402 the only thing it can point at is the
        // compose tab.
        setRows<GuideModel>(formatText(R"([{"id": %s, "des": ["Tab"]}])", step));
        // Forgets the progress of the round before. Both this and the table must be ready before
        // the opening, which is when the step is placed.
        GuideManager::getInstance()->clear();
        Panel* panel = open(Panel::Details);
        // Looked up afresh at each call, since the overlay is removed and made again during the
        // test. The qualified call picks the lookup declared in Node.
        const auto overlay = [panel] { return panel->Node::getChildByName(GuideHelper::kOverlayName); };
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->localZOrder(), 100);
        const Node* ring = overlay()->find("Image_Ring");
        ASSERT_NE(ring, nullptr);
        // Ring and button have different parents, so both are turned into world coordinates before
        // they are compared. Up to 20 units apart still counts as on the button.
        EXPECT_LT(distanceBetween(ring->parent()->toWorld(ring->position()), centerOf((panel->*pointedAt)())), 20);

        // Another tab takes the step away without finishing it, and the guide's notification places it again.
        tap((panel->*another)());
        EXPECT_EQ(overlay(), nullptr);
        ObserverManager::postMessage(GuideManager::messageKey());
        EXPECT_NE(overlay(), nullptr);
        scene_->removeFromParent();
    }
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

TEST_F(SkillScreenTest, ScriptsOpenTheScreenAndDriveItsTabs) {
    // The scene is a global of the script, so the later chunks can reach it. It is opened without
    // a pet and only then given p2, the order that tab 4 is meant for.
    lua(R"(
        skillScreen = qm.SkillScene:create(4)
        tv.Stage:getInstance():runningScene():addChild(skillScreen)
        skillScreen:updateWithPet(qm.UserManager:getInstance():user():petBag():getPetById("p2"))
    )");
    runFrames(20);
    EXPECT_EQ(lua<std::string>("return skillScreen:panelFramework():currentPet():id()"), "p2");
    EXPECT_EQ(lua<std::string>("return skillScreen:panelFramework():currentSkill():id()"),
              pet("p2")->getFirstSkill()->id());
    // Drives the trainer tab as a script does: its panel is made first and then the tab is
    // selected by its button, without a touch.
    lua(R"(
        local frame = skillScreen:panelFramework()
        frame:initPanelZhuJueJiNeng(false)
        frame:tabSelected(frame:buttonZhuJueJiNeng())
        frame:set_rootNode(skillScreen)
    )");
    EXPECT_TRUE(lua<bool>("return skillScreen:panelFramework():zhuJueJiNengPanel():isVisible()"));
    EXPECT_TRUE(lua<bool>("return skillScreen:panelFramework():buttonZhuJueJiNeng():isHighlighted()"));
    // With the tables unchanged the compose tab is open to this player, so there is nothing to
    // warn of.
    EXPECT_FALSE(lua<bool>("return skillScreen:panelFramework():mayShowWarning('702')"));
    EXPECT_EQ(lua<Node*>("return skillScreen:panelFramework():rootNode()"), lua<Node*>("return skillScreen"));
    EXPECT_EQ(lua<std::string>("return skillScreen:panelFramework():currentSkillChip():id()"), kEnoughChips);
    EXPECT_EQ(takeScriptErrors(), "");
}

// The unchanged account on a narrow screen, where the scene shifts to the left.
class NarrowSkillScreenTest : public SkillScreenTest {
protected:
    NarrowSkillScreenTest() : SkillScreenTest("{}", true) {}
};

TEST_F(NarrowSkillScreenTest, TheScreenMovesLeftAndItsBackingShrinks) {
    Panel* panel = open(Panel::Details);
    EXPECT_EQ(scene_->position(), Vec2(-88, 0));
    const Node* backdrop = panel->widgetDiBan()->root()->find("Image_17");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->scaleX(), 0.95F);
    // The place in the layout plus the shift for narrow screens, which comes to (598, 613).
    EXPECT_EQ(backdrop->position(), Vec2(568 + 30, 610 + 3));
    // The button goes 30 to the right while the scene goes 88 to the left, so its left edge is
    // checked again below in world coordinates.
    EXPECT_EQ(panel->buttonFanHui()->position(), Vec2(150 + 30, 614));
    // Still wholly on the screen.
    EXPECT_GE(panel->buttonFanHui()->toWorld({0, 0}).x, 0);
}

TEST_F(NarrowSkillScreenTest, TheListsAndTheBackdropStayOnTheScreenThatShowsTheScreen88FurtherLeft) {
    // The stage keeps the whole width of the layouts on any screen.
    const Size visible = Stage::getInstance()->visibleSize();
    const float width = visible.width;
    // Fixes the width that the 3/4 below is worked out from. On another width the figures of this
    // test would mean something else.
    ASSERT_FLOAT_EQ(width, 1136);
    Panel* panel = open(Panel::Details);
    Node* backdrop = scene_->find("Panel_BeiJing");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_LE(backdrop->toWorld({0, 0}).x, 0);
    // The far corner of the backdrop, opposite its origin, in world coordinates. The two corners
    // together show whether it covers the screen.
    const Vec2 backdropTop = backdrop->toWorld(backdrop->getContentSize().extent());
    EXPECT_GE(backdropTop.x, width) << "Nothing of the screen beneath shows on the right";
    // 1136 * 3 / 4 = 852, the height that a 4:3 screen shows at this width.
    EXPECT_GE(backdropTop.y, width * 3 / 4) << "Nor above, on a screen of 4:3";
    tap(panel->buttonHeCheng());
    runFrames(5);
    // Both lists exist only because the details tab was opened and then the compose tab tapped.
    // The details list is hidden by now but keeps its place.
    for (const ListView* list : {panel->jiNengLieBiaoPanel()->diBuLieBiao(), panel->heChengPanel()->diBuLieBiao()}) {
        SCOPED_TRACE(list->parent()->name());
        EXPECT_GE(list->toWorld({0, 0}).x, 0);
        EXPECT_LE(list->toWorld({list->getContentSize().width, 0}).x, width);
    }
}

}  // namespace
}  // namespace Testing
