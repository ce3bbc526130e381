/*
 * Drives the skill upgrade panel through simulated touches and a test server, and checks what it
 * paints, spends and sends. A fixture signs in, puts the panel on a stage and shows one pet's
 * skill in it; the tests then tap or hold a tool's slot, let replies or time pass, and compare
 * three places that must agree: the panel, the local bag and pet, and the server's player. Timing
 * matters throughout, because a rolling experience bar swallows taps and a hold feeds in timed
 * steps. Tests therefore wait for replies and for the bar before they touch again.
 */
#include "core/config/Config.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/RichUI.h"
#include "core/tables/DataManager.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/SkillLevelUpModel.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "screens/skills/SkillShengJiPanel.h"
#include "support/GameTest.h"
#include "support/RecordedSounds.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Panel = SkillShengJiPanel;

constexpr const char* kWeakTea = "303001";    // 20 experience
constexpr const char* kClearTea = "303002";   // 50 experience
constexpr const char* kStrongTea = "303003";  // none in the bag
constexpr const char* kFeed = "pet/addskillexpbytool";
// Tool slots count from 0, while the skill slots passed to show() and getSkillByIndex() count from
// 1.
constexpr int kWeakTeaSlot = 0;
constexpr int kClearTeaSlot = 1;
constexpr int kStrongTeaSlot = 2;
/// Between two steps of a hold.
constexpr double kStep = 0.2;

// Shared stage and helpers for the tests. The panel is created lazily by open() or the first
// show(), so part(), effects(), descriptions() and tool() may be called only after one of them:
// they dereference panel_ unchecked.
class SkillUpgradeTabTest : public GameTest {
protected:
    // With the flag set, the narrow screen and the channel are in place before any panel exists,
    // since a panel is first created inside a test's body.
    explicit SkillUpgradeTabTest(bool isNarrowAndForReview = false) {
        if (isNarrowAndForReview) {
            useNarrowScreen();
            Config::Product::setChannel("10428");
        }
        // 200 weak teas are far more than one test uses up: the longest hold here spends 22 after
        // a tap and a press of one each, so a hold never ends for want of tea.
        signInAsAdvanced(R"({"item": {"303001": 200}})");
        downloadBelongings();
        // Collects the ids in the order in which they are announced, so a test can check both how
        // often and in which order the upgrade was reported.
        ObserverManager::addObserverString(Panel::kSkillUpgraded, &heard_,
                                           [this](const std::string& id) { heard_.upgraded.push_back(id); });
    }

    /// Inside the two holders that the screen gives it: its right-hand node and the screen.
    Panel* open() {
        // The panel is hung under both holders before the screen goes on stage. Code that looks
        // for the screen from the panel, as the guide test does through its overlay, relies on
        // this nesting.
        screen_ = Node::create();
        Node* right = Node::create();
        screen_->addChild(right);
        panel_ = Panel::create();
        EXPECT_NE(panel_, nullptr);
        right->addChild(panel_);
        onStage(screen_.get());
        return panel_;
    }

    // Looks the pet up in the bag on each call, so an assertion made after a reply sees the pet as
    // it is then.
    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }
    /// Shows the skill in that slot of the pet, as the screen does.
    Panel* show(const std::string& petId, int slot = 1) {
        // A second call reuses the same panel. The tests of changing pets or slots depend on that,
        // because they check what is left over from the view before.
        if (!panel_) open();
        panel_->updateViewWithData(pet(petId), pet(petId)->getSkillByIndex(slot), true, false);
        return panel_;
    }
    static int owned(const std::string& toolId) { return ItemManager::getInstance()->getItemCount(toolId); }
    // Counts all feeds since the test began, so tests that loop over cases compare against a count
    // taken just before.
    int requests() const { return static_cast<int>(server_.requests(kFeed).size()); }
    Widget* tool(int slot) const { return panel_->wuPingPanels()[slot]; }

    template <class T = Node>
    T* part(const std::string& name) const {
        // Searches from the panel's root by the layout's node name, for parts that have no
        // accessor used here.
        return panel_->root()->find<T>(name);
    }

    /// The level-up effects on the panel, by their z orders.
    std::vector<int> effects() const {
        std::vector<int> zOrders;
        // Looks at direct children only and returns them in child order, which is why callers
        // compare with matchers that ignore order. An effect that has finished is no longer a
        // child, so an empty result means that all have ended.
        for (const Node* child : panel_->children()) {
            if (dynamic_cast<const Armature*>(child)) zOrders.push_back(child->localZOrder());
        }
        return zOrders;
    }

    /// The texts of the rich texts under "Panel_XiaoGuo", from the lowest up.
    std::vector<std::string> descriptions() const {
        std::vector<std::string> texts;
        // Other children of the node are skipped, so the result holds rich texts alone, in child
        // order.
        for (const Node* child : part("Panel_XiaoGuo")->children()) {
            if (const auto* rich = dynamic_cast<const RichUI*>(child)) texts.push_back(rich->richText()->text());
        }
        return texts;
    }

    /// The bag's count of the tool after each step of a hold that has already begun, for that many steps.
    std::vector<int> spentBySteps(const std::string& toolId, int steps) {
        std::vector<int> spent;
        for (int step = 0; step < steps; ++step) {
            // Each window is exactly one step long, so it catches one step provided that it
            // doesn't begin on a step's own instant. Callers therefore start a few frames before
            // or after one. The result holds what was spent in each window, not the running count.
            const int before = owned(toolId);
            runFor(kStep);
            spent.push_back(before - owned(toolId));
        }
        return spent;
    }

    /// The next feed is answered with the pet as the server keeps it, but with these skills, and with no event.
    void answerWithPet(const std::string& id, std::string_view skills) {
        // Starts from the server's own record and swaps only the skills, so level and other fields
        // stay true and a test sees the effect of the skills alone. The answer is used up by the
        // next feed, so call this after any earlier feed has been answered.
        const Json::Value player = playerOnServer();
        for (const Json::Value& record : player["petList"]) {
            if (record["id"].asString() != id) continue;
            Json::Value data;
            data["pet"] = record;
            data["pet"]["skill"] = json(skills);
            answerNext(kFeed, data.toStyledString());
            return;
        }
        ADD_FAILURE() << "No pet " << id;
    }

    /// The pet holds this skill in its first slot, here and on the server, beside its passive one.
    void giveSkill(const std::string& petId, const std::string& skillId, int exp) {
        // The whole pet list is taken from the server, one record is edited, and the list is
        // written back, so the other pets keep their data. The local pet is updated from the same
        // record; if only one side changed, the next reply would overwrite or contradict the
        // other.
        Json::Value changes;
        changes["petList"] = playerOnServer()["petList"];
        for (Json::Value& record : changes["petList"]) {
            if (record["id"].asString() != petId) continue;
            record["skill"] =
                json(formatText(R"({"%s": {"exp": %d, "index": 1}, "2001001": {"exp": 0, "index": 2}})", skillId, exp));
            pet(petId)->updateWithJson(record);
        }
        changeOnServer(changes.toStyledString());
    }

    // Declared before the screen and the panel, so it is destroyed after them and can still take a
    // message while they go.
    struct Heard : ObserverListener {
        std::vector<std::string> upgraded;
    } heard_;
    // Both references keep the panel alive. A test that wants it gone must clear the two of them
    // and take the screen off the stage.
    Retained<Node> screen_;
    Retained<Panel> panel_;
};

TEST_F(SkillUpgradeTabTest, ShowsTheSkillWithItsFiguresTextsAndTheFourTools) {
    // Empties the stock of clear tea, so the row of tools shows one that is owned and three that
    // are masked.
    ItemManager::getInstance()->subItem(kClearTea, owned(kClearTea));
    show("p1");
    const SkillModel* skill = pet("p1")->getSkillByIndex(1);
    ASSERT_EQ(panel_->skill(), skill);
    EXPECT_EQ(panel_->labelMingZi()->text(), skill->name());
    EXPECT_EQ(panel_->labelDengJi()->text(), "Lv.1");
    EXPECT_EQ(panel_->labelDengJi1()->text(), "Lv.1");
    EXPECT_EQ(panel_->labelJingYanZhi()->text(), "EXP 0/100");
    EXPECT_TRUE(panel_->panelAnger()->isVisible());
    EXPECT_TRUE(panel_->imageType()->isVisible());
    EXPECT_EQ(panel_->labelInitAnger()->text(), std::to_string(skill->initialAnger()));
    EXPECT_EQ(panel_->labelAccumAnger()->text(), std::to_string(skill->accumAnger()));
    const std::vector<std::string> texts = skill->powerDescription(pet("p1"));
    const std::vector<std::string> next = skill->getNextLevel()->powerDescription(pet("p1"));
    // The second description comes first, at the bottom, with its value at the next level added in
    // brackets. The first description stands above it without such a note.
    EXPECT_THAT(descriptions(), ::testing::ElementsAre("效果: " + texts[1] + "  (升級:" + next[1] + ")", texts[0]));

    ASSERT_EQ(panel_->panelTuBiao()->childCount(), 1);
    const auto* icon = dynamic_cast<JiNengTuBiaoPanel*>(panel_->panelTuBiao()->children()[0].get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->skill(), skill);

    // Each tool's tile sits in its slot, masked when the bag has none, and leaves the touch to the slot.
    std::string tools;
    for (int slot = 0; slot < Panel::kToolSlots; ++slot) {
        // The tile is found by a tag that includes its slot, so a tile put in the wrong slot would
        // not be found.
        auto* tile = dynamic_cast<WuPinTuBiaoPanel*>(tool(slot)->getChildByTag(Panel::kToolTileTag + slot));
        ASSERT_NE(tile, nullptr);
        EXPECT_FLOAT_EQ(tile->scaleX(), 0.8F);
        EXPECT_FALSE(tile->isTouchEnabled());
        // A star after the id marks a masked tile: "303001 " is in the bag, "303002* " was emptied
        // above.
        tools += tile->item()->id() + (tile->parts().imageMask->isVisible() ? "* " : " ") +
                 panel_->wuPingExpLabels()[slot]->text() + " ";
    }
    EXPECT_EQ(tools, "303001 Exp+20 303002* Exp+50 303003* Exp+100 303004* Exp+300 ");

    // A passive skill has no anger; the icon's tile is reused.
    show("p1", 2);
    EXPECT_FALSE(panel_->panelAnger()->isVisible());
    EXPECT_FALSE(panel_->imageType()->isVisible());
    EXPECT_EQ(panel_->panelTuBiao()->childCount(), 1);
    EXPECT_EQ(descriptions().size(), 2U);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
    EXPECT_FALSE(hasLogged("resource/images")) << log();
}

TEST_F(SkillUpgradeTabTest, SaysThatHoldingLevelsFastWhereTheLayoutHadItsTip) {
    open();
    const Node* tip = part("Label_Tip");
    EXPECT_FALSE(tip->isVisible());
    const Text* hint = nullptr;
    // The hint is searched for by its text among the siblings of the hidden tip, since it must
    // share the tip's parent for the two positions to be comparable.
    for (const Node* sibling : tip->parent()->children()) {
        if (const auto* text = dynamic_cast<const Text*>(sibling); text && text->text() == "長按快速升級") hint = text;
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->localZOrder(), 10);
    EXPECT_EQ(hint->position(), tip->position());
    EXPECT_EQ(hint->fontName(), Config::Font::fzzy);
    EXPECT_EQ(hint->outlineWidth(), 1);
}

TEST_F(SkillUpgradeTabTest, ATapSpendsOneToolAndAHoldSpendsGrowingBatchesSentInOneRequestAtTheRelease) {
    RecordedSounds sounds;
    show("p1");
    const int before = owned(kWeakTea);

    // Released before the first step: one tool, one request.
    tap(tool(kWeakTeaSlot));
    // The panel stays busy from the tap until the reply, which awaitReplies() delivers.
    EXPECT_TRUE(panel_->upgradeBusy());
    awaitReplies();
    EXPECT_FALSE(panel_->upgradeBusy());
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(sent(kFeed).parameter("sid"), "1001001");
    EXPECT_EQ(sent(kFeed).parameter("id"), kWeakTea);
    EXPECT_EQ(sent(kFeed).parameter("number"), "1");
    EXPECT_EQ(owned(kWeakTea), before - 1);
    EXPECT_EQ(panel_->skill()->exp(), 20);
    EXPECT_EQ(panel_->labelJingYanZhi()->text(), "EXP 20/100");
    EXPECT_THAT(heard_.upgraded, ::testing::ElementsAre("1001001"));
    EXPECT_THAT(sounds.effects,
                ::testing::ElementsAre(::testing::EndsWith("sound/s2011.mp3"), ::testing::EndsWith("sound/s2021.mp3")));

    // While the bar rolls, a tap does nothing.
    ASSERT_TRUE(panel_->barAnimating());
    tap(tool(kWeakTeaSlot));
    awaitReplies();
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(panel_->barAnimating()) << "Ending the press stops only the hold's timer";
    ASSERT_TRUE(runUntil([this] { return !panel_->barAnimating(); }, 1));

    press(tool(kWeakTeaSlot));
    awaitReplies();
    EXPECT_EQ(requests(), 2) << "The press spends its tool at once";
    // Stops three frames short of the first step; the four frames that follow carry the clock one
    // frame past it. The margin keeps rounding of frame times from deciding the result.
    runFor(0.7 - 3 * kFrame);
    EXPECT_EQ(owned(kWeakTea), before - 2) << "The first step comes after 0.7 s";
    runFor(4 * kFrame);
    const int afterPress = owned(kWeakTea);
    std::vector<int> spent = spentBySteps(kWeakTea, 10);
    // The first step fell before the ten measured windows, so its tool is worked out from the
    // counts and put in front, making eleven steps in all.
    spent.insert(spent.begin(), before - 2 - afterPress);
    release();
    EXPECT_THAT(spent, ::testing::ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 3, 4, 5));
    // The second level-up falls on the ninth step, as 40 + 13 × 20 = 300 = 100 + 200. Its effects
    // are still playing two steps later, and the superset leaves room for any that remain from the
    // first level-up.
    EXPECT_THAT(effects(), ::testing::IsSupersetOf({-1, 200, 200})) << "A step's level-up plays the three effects";
    const int held = 22;
    EXPECT_EQ(owned(kWeakTea), before - 2 - held);
    // 40 + 22 × 20 = 480: two levels up, 180 into the third.
    EXPECT_EQ(panel_->skill()->id(), "1001003");
    EXPECT_EQ(panel_->skill()->exp(), 180);
    EXPECT_EQ(panel_->labelDengJi()->text(), "Lv.3");

    awaitReplies();
    EXPECT_EQ(requests(), 3) << "Nothing is sent for a step";
    // The release reports under the id that the skill had at the press, although the steps have
    // already taken the panel on to 1001003. The 22 leaves out the press's own tool, which went in
    // request two.
    EXPECT_EQ(sent(kFeed).parameter("sid"), "1001001");
    EXPECT_EQ(sent(kFeed).parameter("number"), std::to_string(held));
    // The steps took tools from the local bag before the server knew of them; after the reply both
    // sides must have the same count.
    EXPECT_EQ(playerOnServer()["item"][kWeakTea].asInt(), owned(kWeakTea));
    EXPECT_EQ(pet("p1")->getSkillByIndex(1)->id(), "1001003");
    // Compares pointers: once the reply is in, the panel must hold the pet's own skill object and
    // not a copy that merely has equal figures.
    EXPECT_EQ(panel_->skill(), pet("p1")->getSkillByIndex(1));
    EXPECT_EQ(panel_->pressedSkillId(), "1001003");
    EXPECT_EQ(panel_->labelJingYanZhi()->text(), "EXP 180/300");
    EXPECT_FALSE(panel_->upgradeBusy());
    runFor(1);
    EXPECT_EQ(owned(kWeakTea), before - 2 - held) << "The release stopped the steps";
}

TEST_F(SkillUpgradeTabTest, ALevelUpPlaysTheThreeEffectsAndTheBarStartsAgainFromEmpty) {
    show("p1");
    tap(tool(kClearTeaSlot));
    awaitReplies();
    // One clear tea gives 50 of the 100 needed, so this roll ends without a level-up. Waiting for
    // it is required, as the second tap would otherwise be ignored.
    ASSERT_TRUE(runUntil([this] { return !panel_->barAnimating(); }, 1));
    EXPECT_TRUE(effects().empty());

    tap(tool(kClearTeaSlot));
    awaitReplies();
    EXPECT_EQ(panel_->skill()->id(), "1001002");
    EXPECT_EQ(panel_->labelDengJi()->text(), "Lv.2") << "A level-up rewrites the card";
    // The reply's level-up event names the new skill; the panel names the one that it fed.
    EXPECT_THAT(heard_.upgraded, ::testing::ElementsAre("1001001", "1001002", "1001001"));
    EXPECT_THAT(effects(), ::testing::UnorderedElementsAre(-1, 200, 200));
    // The frame rings the skill's icon and the bar's effect runs along the bar, wherever the layout puts them.
    for (const Node* child : panel_->children()) {
        const auto* effect = dynamic_cast<const Armature*>(child);
        if (!effect || effect->localZOrder() != 200) continue;
        const Vec2 at = panel_->toWorld(effect->position());
        // Children come in no promised order, so each of the two front effects is measured against
        // both places and the nearer one counts.
        const float fromIcon = distanceBetween(at, centerOf(panel_->panelTuBiao()));
        const float fromBar = distanceBetween(at, centerOf(panel_->imageJingYanTiaoBeiJing()));
        EXPECT_LT(std::min(fromIcon, fromBar), 5) << effect->name();
    }
    // Checked before any frame runs, because the bar may start to roll from here.
    EXPECT_FLOAT_EQ(panel_->bar().shownPercent(), 0) << "From empty, at the new level";
    runFrames(2);
    for (const Node* child : panel_->children()) {
        if (dynamic_cast<const Armature*>(child)) {
            EXPECT_TRUE(child->isVisible());
        }
    }
    runFor(1.0);
    EXPECT_THAT(effects(), ::testing::UnorderedElementsAre(-1, 200)) << "The bar's effect is the shortest";
    runFor(0.5);
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(SkillUpgradeTabTest, AHoldStopsFeedingAtThePetsLevelAndSendsOnlyWhatWasFed) {
    // The pet is at level 2: its skill can take 100 + 200 experience.
    show("p13");
    press(tool(kWeakTeaSlot));
    awaitReplies();
    runFor(0.7 - 3 * kFrame);
    // Cleared after the press, so the message found below must come from a step.
    clearLog();
    const std::vector<int> spent = spentBySteps(kWeakTea, 12);
    release();
    // The press and the first nine steps bring 14 teas, or 280 experience. The tenth step would
    // take a batch of four but stops after one, at 300; from then on nothing is spent.
    EXPECT_THAT(spent, ::testing::ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 3, 1, 0, 0));
    EXPECT_TRUE(hasLogged("[showMessage] 技能等級不能高于精靈等級"));
    EXPECT_EQ(panel_->skill()->id(), "1009002");
    EXPECT_EQ(panel_->skill()->exp(), 200);
    awaitReplies();
    // The fifteenth tea is the press's own, which was sent by itself.
    EXPECT_EQ(sent(kFeed).parameter("number"), "14");
    EXPECT_EQ(pet("p13")->getSkillByIndex(1)->exp(), 200);
    EXPECT_EQ(playerOnServer()["item"][kWeakTea].asInt(), owned(kWeakTea));
}

TEST_F(SkillUpgradeTabTest, ToolsAreNotSpentWhenTheBagHasNoneOrTheSkillIsFullAtThePetsLevel) {
    // The pet is at level 1, and two clear teas fill its skill.
    show("p14");
    tap(tool(kClearTeaSlot));
    awaitReplies();
    // Each tap has to wait for the bar here, or the second tea would never be fed and the skill
    // would stay at 50.
    ASSERT_TRUE(runUntil([this] { return !panel_->barAnimating(); }, 1));
    tap(tool(kClearTeaSlot));
    awaitReplies();
    ASSERT_TRUE(runUntil([this] { return !panel_->barAnimating(); }, 1));
    ASSERT_EQ(panel_->skill()->exp(), 100);
    const int sentBefore = requests();

    // A null toast or dialog means that the case doesn't look for one. A full skill answers with a
    // message, an empty bag with the tool's dialog.
    struct Case {
        int slot;
        const char* toast;
        const char* dialog;
    };
    for (const Case& refusal :
         {Case{kClearTeaSlot, "技能等級不能高于精靈等級", nullptr}, Case{kStrongTeaSlot, nullptr, "303003"}}) {
        SCOPED_TRACE(refusal.slot);
        clearLog();
        const int before = owned(kClearTea);
        tap(tool(refusal.slot));
        EXPECT_FALSE(panel_->upgradeBusy());
        if (refusal.toast) {
            EXPECT_TRUE(hasLogged(std::string{"[showMessage] "} + refusal.toast)) << log();
        }
        if (refusal.dialog) {
            EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ToolInfoDialog"), refusal.dialog);
            // Removed so that a dialog found later is sure to be a new one.
            scene()->find("gui.ui.dialogs.ToolInfoDialog")->removeFromParent();
        }
        awaitReplies();
        EXPECT_EQ(requests(), sentBefore);
        EXPECT_EQ(owned(kClearTea), before);
    }

    // Held, the steps end at their refusal and spend nothing; the release still reports the press, with no tools.
    struct Hold {
        int slot;
        const char* toast;
    };
    for (const Hold& hold :
         {Hold{kClearTeaSlot, "技能等級不能高于精靈等級"}, Hold{kStrongTeaSlot, "物品不足，無法升級"}}) {
        SCOPED_TRACE(hold.slot);
        const int before = owned(kClearTea);
        const int requestsBefore = requests();
        press(tool(hold.slot));
        // Pressing the tool that is missing opens its dialog at once, while the other press opens
        // none, hence the condition.
        if (Node* dialog = scene()->find("gui.ui.dialogs.ToolInfoDialog")) dialog->removeFromParent();
        // The press itself may already have logged the same message. With the log empty, a message
        // after 0.75 s can only come from the step at 0.7 s.
        clearLog();
        runFor(0.75);
        EXPECT_TRUE(hasLogged(std::string{"[showMessage] "} + hold.toast)) << log();
        clearLog();
        // One second would hold five more steps of 0.2 s, so a timer that was still running would
        // log again.
        runFor(1);
        EXPECT_FALSE(hasLogged("[showMessage]")) << "The steps stopped at the refusal";
        EXPECT_EQ(owned(kClearTea), before);
        EXPECT_EQ(panel_->skill()->exp(), 100);
        release();
        awaitReplies();
        // A refused tap sends nothing, but a press held past its first step is always followed by
        // a report at the release, even when no tool was fed.
        EXPECT_EQ(requests(), requestsBefore + 1);
        EXPECT_EQ(sent(kFeed).parameter("number"), "0");
    }
}

TEST_F(SkillUpgradeTabTest, AtTheLastLevelOfTheTablesNoToolIsSpentAndAHoldStopsWhereItArrives) {
    // The samples stop at level 5, and their passive skills have one level.
    struct Case {
        const char* skill;
        int exp;
        int slot;
    };
    // At the last level the amount of experience makes no difference: 120 and 500 are refused
    // alike. The third case reaches the same refusal through a passive skill in slot 2, whose
    // first level is also its last.
    for (const Case& last : {Case{"1001005", 120, 1}, Case{"1001005", 500, 1}, Case{"2001001", 0, 2}}) {
        SCOPED_TRACE(last.skill + std::to_string(last.exp));
        giveSkill("p1", last.skill, last.exp);
        show("p1", last.slot);
        // A tap during a roll is dropped without a message, so the refusal could not be seen
        // before the bar rests.
        ASSERT_TRUE(runUntil([this] { return !panel_->barAnimating(); }, 1));
        const int before = owned(kWeakTea);
        const int requestsBefore = requests();
        clearLog();
        tap(tool(kWeakTeaSlot));
        EXPECT_TRUE(hasLogged("[showMessage] 技能已達最高等級")) << log();
        EXPECT_FALSE(panel_->upgradeBusy());
        awaitReplies();
        EXPECT_EQ(requests(), requestsBefore);

        press(tool(kWeakTeaSlot));
        runFor(0.75);
        clearLog();
        runFor(1);
        EXPECT_FALSE(hasLogged("[showMessage]")) << "The steps stopped at the refusal";
        release();
        awaitReplies();
        EXPECT_EQ(sent(kFeed).parameter("number"), "0") << "The release still reports the press, with no tools";
        EXPECT_EQ(owned(kWeakTea), before);
        // Neither the tap, the steps nor the empty report may change the skill's experience.
        EXPECT_EQ(panel_->skill()->exp(), last.exp);
        EXPECT_EQ(playerOnServer()["item"][kWeakTea].asInt(), before);
    }

    // 20 for the press's own tea, 340 in the first ten steps; the eleventh fills level 4 with its second tea.
    giveSkill("p1", "1001004", 0);
    show("p1");
    ASSERT_TRUE(runUntil([this] { return !panel_->barAnimating(); }, 1));
    const int before = owned(kWeakTea);
    press(tool(kWeakTeaSlot));
    awaitReplies();
    runFor(0.7 - 3 * kFrame);
    clearLog();
    const std::vector<int> spent = spentBySteps(kWeakTea, 13);
    release();
    // The growing batches reach four at the tenth step. The eleventh would be five but is cut to
    // two, because 20 + 340 + 40 = 400 completes level 4, and no tea is wasted on a level that
    // takes none.
    EXPECT_THAT(spent, ::testing::ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 3, 4, 2, 0, 0));
    EXPECT_TRUE(hasLogged("[showMessage] 技能已達最高等級")) << log();
    EXPECT_EQ(std::pair(panel_->skill()->id(), panel_->skill()->exp()), std::pair(std::string{"1001005"}, 0));
    awaitReplies();
    // 17 teas from ten steps and two from the eleventh; with the press's own tea that makes the 20
    // missing from the bag.
    EXPECT_EQ(sent(kFeed).parameter("number"), "19");
    EXPECT_EQ(owned(kWeakTea), before - 20);
    EXPECT_EQ(playerOnServer()["item"][kWeakTea].asInt(), owned(kWeakTea));
    EXPECT_EQ(pet("p1")->getSkillByIndex(1)->id(), "1001005");
    EXPECT_EQ(pet("p1")->getSkillByIndex(1)->exp(), 0);
}

TEST_F(SkillUpgradeTabTest, AReplyWhoseSkillIdIsGoneFallsBackToTheSkillInTheSameSlot) {
    show("p1");
    // The server's pet holds another level in slot 1 and says nothing of a level-up.
    answerWithPet("p1", R"({"1001002": {"exp": 10, "index": 1}, "2001001": {"exp": 0, "index": 2}})");
    tap(tool(kWeakTeaSlot));
    awaitReplies();
    ASSERT_NE(panel_->skill(), nullptr);
    EXPECT_EQ(panel_->skill()->id(), "1001002");
    // The panel fed 1001001, which the replaced pet no longer has, so a search by id finds nothing
    // and slot 1 decides.
    EXPECT_EQ(panel_->skill(), pet("p1")->getSkillByIndex(1));
    EXPECT_EQ(panel_->skillToUpgrade(), panel_->skill());
    // The displayed skill, the one to upgrade and the pressed id must move together. If the
    // pressed id stayed behind, the next release would report under an id that the pet no longer
    // has.
    EXPECT_EQ(panel_->pressedSkillId(), "1001002");
    EXPECT_EQ(panel_->labelJingYanZhi()->text(), "EXP 10/200");
    ASSERT_TRUE(runUntil([this] { return !panel_->barAnimating(); }, 1));

    // The same after a hold.
    press(tool(kWeakTeaSlot));
    awaitReplies();
    runFor(0.75);
    // Set up between the press's reply and the release. Any earlier, the press's own feed would
    // have used up this answer.
    answerWithPet("p1", R"({"1001003": {"exp": 5, "index": 1}, "2001001": {"exp": 0, "index": 2}})");
    release();
    awaitReplies();
    EXPECT_EQ(panel_->skill()->id(), "1001003");
    EXPECT_EQ(panel_->skill(), pet("p1")->getSkillByIndex(1));
    EXPECT_EQ(panel_->pressedSkillId(), "1001003");
    EXPECT_EQ(panel_->labelDengJi()->text(), "Lv.3");
}

TEST_F(SkillUpgradeTabTest, ARefusedReplyOnlyEndsTheWait) {
    show("p1");
    const int before = owned(kWeakTea);
    refuseNext(kFeed, 1, "不行");
    tap(tool(kWeakTeaSlot));
    awaitReplies();
    EXPECT_FALSE(panel_->upgradeBusy());
    // After a refusal the bag must be as it was before the tap, and the panel must report no
    // upgrade.
    EXPECT_EQ(owned(kWeakTea), before);
    EXPECT_EQ(panel_->skill()->exp(), 0);
    EXPECT_TRUE(heard_.upgraded.empty());
    runFor(1);
    tap(tool(kWeakTeaSlot));
    awaitReplies();
    EXPECT_EQ(panel_->skill()->exp(), 20) << "The next tap is served";
}

TEST_F(SkillUpgradeTabTest, TheBarJumpsForAnotherPetAndStopsARollThatWasGoing) {
    show("p1");
    tap(tool(kClearTeaSlot));
    awaitReplies();
    ASSERT_TRUE(panel_->barAnimating());

    // Another pet while the bar rolls: its figure at once, and the old roll paints nothing over it.
    show("p2");
    EXPECT_FALSE(panel_->barAnimating());
    // Gives a roll left over from the first pet ten frames in which to paint; the bar must stay
    // hidden and at zero width.
    runFrames(10);
    EXPECT_FALSE(panel_->imageJingYanTiao()->isVisible());
    EXPECT_FLOAT_EQ(panel_->imageJingYanTiao()->getContentSize().width, 0);

    // The same pet again rolls; a level without a threshold shows an empty bar and does not roll.
    show("p1");
    addRows<SkillLevelUpModel>(R"({"id": 1, "level": 1, "petexp": 0})");
    // A cached skill could still carry the threshold from before the row changed, so the cache is
    // dropped before the skill is looked up again.
    DataManager::getInstance()->purgeCache<SkillModel>();
    // Works on a clone so that the owner, slot and experience set below don't leak into the skill
    // that find() hands out.
    Retained<SkillModel> odd = SkillModel::find("1001001")->clone();
    odd->set_owner(pet("p1"));
    odd->set_index(1);
    odd->set_exp(50);
    // The case needs 50 experience over a threshold of 0, where no percentage can be formed. With
    // any other threshold the checks below would test an ordinary bar.
    ASSERT_EQ(odd->levelUpExp(), 0);
    panel_->updateViewWithData(pet("p1"), odd, true, false);
    EXPECT_FALSE(panel_->barAnimating());
    EXPECT_FALSE(panel_->imageJingYanTiao()->isVisible());
    tap(tool(kWeakTeaSlot));
    EXPECT_TRUE(panel_->upgradeBusy()) << "Nothing blocks the next press";
    awaitReplies();
}

TEST_F(SkillUpgradeTabTest, TheForgetButtonAsksTheScreenExceptForTheTalentSlot) {
    // This request travels through the older observer manager, unlike the upgrade and new-skill
    // messages, so it needs that manager's kind of listener.
    struct Asked : ObserverListener_Old {
        std::vector<SkillModel*> skills;
    } asked;
    ObserverManager_Old::getInstance()->addObserver<SkillModel>(SkillForgetRequested, &asked,
                                                                [&asked](SkillModel* s) { asked.skills.push_back(s); });
    RecordedSounds sounds;
    show("p1", 1);
    tap(panel_->buttonYiWang());
    EXPECT_EQ(toast(), "天賦技能不能遺忘");
    EXPECT_TRUE(asked.skills.empty());

    show("p1", 2);
    tap(panel_->buttonYiWang());
    EXPECT_THAT(asked.skills, ::testing::ElementsAre(pet("p1")->getSkillByIndex(2)));
    // One sound for each tap: the refused one clicks as well.
    EXPECT_EQ(sounds.effects.size(), 2U);
}

TEST_F(SkillUpgradeTabTest, ANewlyLearnedSkillIsShownAndTheCardHops) {
    // Posted before there is a panel, then again with a panel that has no pet. Neither may set a
    // skill, and the early message must not be kept for later.
    ObserverManager::postMessage("NewSkillLearned", std::string{"2"});
    EXPECT_EQ(open()->skill(), nullptr) << "Nothing without a pet";
    ObserverManager::postMessage("NewSkillLearned", std::string{"2"});
    EXPECT_EQ(panel_->skill(), nullptr);

    show("p1", 1);
    Node* card = part("backUp");
    // Taken before the message, since the hop moves the card. It is more than 10 up after 0.03 s
    // and back in its place by 0.23 s.
    const Vec2 start = card->position();
    ObserverManager::postMessage("NewSkillLearned", std::string{"2"});
    EXPECT_EQ(panel_->skill(), pet("p1")->getSkillByIndex(2));
    runFor(0.03);
    EXPECT_GT(card->position().y, start.y + 10);
    runFor(0.2);
    EXPECT_LT(distanceBetween(card->position(), start), 0.01F);

    ObserverManager::postMessage("NewSkillLearned", std::string{"3"});
    EXPECT_EQ(panel_->skill(), pet("p1")->getSkillByIndex(2)) << "An empty slot changes nothing";
}

TEST_F(SkillUpgradeTabTest, GuidesPointAtTheFirstToolAfterAMomentAndSpeakWhenAToolIsSpent) {
    setRows<GuideModel>(R"([{"id": 703, "des": ["A tool"]}, {"id": 704, "des": ["Spent"]}])");
    GuideManager::getInstance()->clear();
    GuideManager::getInstance()->addGuide("704");
    show("p1");
    // Looks the overlay up afresh on each call, among the screen's direct children, because the
    // test removes it and expects new ones.
    const auto overlay = [this] { return screen_->Node::getChildByName(GuideHelper::kOverlayName); };
    runFor(0.25);
    EXPECT_EQ(overlay(), nullptr);
    runFor(0.1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 10);
    const Node* ring = overlay()->find("Image_Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(distanceBetween(ring->parent()->toWorld(ring->position()), centerOf(tool(0))), 20);

    overlay()->removeFromParent();
    GuideManager::postMessage();
    EXPECT_NE(overlay(), nullptr) << "Placed again when the guide moves on";

    overlay()->removeFromParent();
    // Leaves only the guide that speaks when a tool is spent. The z order then tells the two
    // apart: 10 for the pointer at the tool, 1000 for this one.
    setRows<GuideModel>(R"([{"id": 704, "des": ["Spent"]}])");
    GuideManager::getInstance()->clear();
    tap(tool(kWeakTeaSlot));
    // Checked before the reply is delivered: the guide answers the tap and does not wait for the
    // server.
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 1000);
    awaitReplies();
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

TEST_F(SkillUpgradeTabTest, ClosingBeforeARepliesCrashesNothingAndTheToolStaysSpent) {
    show("p1");
    const int before = owned(kWeakTea);
    tap(tool(kWeakTeaSlot));
    // The feed is still unanswered here. Taking the screen off the stage and clearing both
    // references lets the panel go, so the reply has to update the bag and the pet without it.
    screen_->removeFromParent();
    screen_ = nullptr;
    panel_ = nullptr;
    awaitReplies();
    EXPECT_EQ(owned(kWeakTea), before - 1);
    EXPECT_EQ(pet("p1")->getSkillByIndex(1)->exp(), 20);
}

// Runs the same fixture with the narrow screen and the special channel switched on.
class SkillUpgradeTabForReviewersOnANarrowScreenTest : public SkillUpgradeTabTest {
protected:
    SkillUpgradeTabForReviewersOnANarrowScreenTest() : SkillUpgradeTabTest(true) {}
};

TEST_F(SkillUpgradeTabForReviewersOnANarrowScreenTest, TheFiguresHideAndThePanelShrinksAndMoves) {
    show("p1");
    EXPECT_FLOAT_EQ(panel_->scaleX(), 0.9F);
    EXPECT_EQ(panel_->position(), Vec2(55, 20));
    // The labels are still created and are merely hidden, so code that writes to them keeps
    // working in this mode.
    for (Text* label : panel_->wuPingExpLabels()) EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(panel_->labelJingYanZhi()->isVisible());
    EXPECT_FALSE(panel_->labelDengJi()->isVisible());
    EXPECT_FALSE(panel_->labelDengJi1()->isVisible());
}

}  // namespace
}  // namespace Testing
