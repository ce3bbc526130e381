/*
 * Checks the information view of a pet: its four skill slots, equipment slots, talents and stats,
 * and the guide steps placed over them. Helpers turn rows of slots into strings, such as "S1001001
 * + 20级解锁 30级解锁", which the tests compare after updateViewWithPet(). Learning a skill is followed
 * through the pop-up, the request and the effect to the moment the icon appears. Updates also
 * arrive as notifications through the new and the old observer centre, after which the view reads
 * the pet again, so a test changes the pet before it posts. Table rows and a damaged effect file
 * are prepared before the view opens.
 */
#include <filesystem>
#include <fstream>

#include "core/config/Config.h"
#include "core/nodes/ExtraEffectSprite.h"
#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/ui/UIEffectSprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/JiNengXueXiTanBan.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"
#include "screens/pets/views/JingLingXinXiPanel.h"
#include "support/GameTest.h"
#include "support/Layout.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using View = JingLingXinXiPanel;

class PetInformationViewTest : public GameTest {
protected:
    // Signing in comes first, then the belongings are loaded, which the skill and equipment slots
    // draw on.
    void SetUp() override {
        signInAsAdvanced();
        downloadBelongings();
    }

    /// The view as the screen holds it: in the sliding area, which lies in the screen's layout.
    View* open() {
        // The view needs two ancestors: the guide step after a learned skill is looked for on
        // screen_, two levels above the view, while the skill guide is looked for on the view
        // itself.
        screen_ = onStage(Node::create());
        screen_->setName("Screen");
        Node* area = Node::create();
        screen_->addChild(area);
        View* view = View::create();
        area->addChild(view);
        return view;
    }

    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }

    /// Slot by slot, what shows: "+" a learn button, "S<id>" a skill, or the unlock text.
    static std::string skillSlots(const View* view) {
        std::string text;
        for (Widget* slot : view->skillPanels()) {
            std::string shown;
            for (const Node* child : slot->children()) {
                // A skill icon decides the slot's text; a button or lock under it is then no
                // longer looked at.
                if (const auto* icon = dynamic_cast<const JiNengTuBiaoPanel*>(child)) shown = "S" + icon->skill()->id();
            }
            if (shown.empty()) {
                const Node* learn = slot->getChildByName("Button_JiaHao");
                const auto* level = dynamic_cast<const Text*>(slot->getChildByName("Button_Unlock_Level"));
                const Node* lock = slot->getChildByName("Image_JieSuo");
                if (learn && learn->isVisible()) shown = "+";
                // The text is appended and not assigned, so a slot that showed the learn button
                // and the lock together would read "+20级解锁" and fail. The level counts only when
                // the lock picture is visible as well.
                if (level && level->isVisible() && lock && lock->isVisible()) shown += level->text();
            }
            text += (text.empty() ? "" : " ") + shown;
        }
        return text;
    }

    /// Slot by slot, the id of the piece whose tile shows, or "-".
    static std::string equipmentSlots(const View* view) {
        std::string text;
        for (Widget* slot : view->equipmentPanels()) {
            const auto* tile = slot->find<ZhuangBeiTuBiaoPanel>("ZhuangBeiTuBiao");
            // A tile stays in its slot when the piece is gone, so a tile without equipment reads
            // "-" just like a slot without a tile.
            text += (text.empty() ? "" : " ") + (tile && tile->equipment() ? tile->equipment()->id() : "-");
        }
        return text;
    }

    static Widget* talent(const View* view, int index) {
        // Talent tiles carry the tags 100, 101 and so on. An index without a tile gives null,
        // since the cast passes null through.
        return dynamic_cast<Widget*>(view->panelXinXiFirst()->getChildByTag(100 + index));
    }

    static Node* overlayOf(const Node* parent) {
        // The qualified call uses Node's own lookup, whatever a derived class defines under that
        // name.
        return parent ? parent->Node::getChildByName(GuideHelper::kOverlayName) : nullptr;
    }

    /// Puts a damaged copy of a package file in the app's library, where it is found first.
    void damageFile(const std::string& relative) const {
        const std::string path = inLibrary("Resources/" + relative);
        // An ofstream creates the file but not its folders, so they have to exist first.
        std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
        // A lone brace is no valid property list, so the sheet is found but cannot be read.
        std::ofstream{path} << "{";
    }

    // Holds the outermost node for the length of a test, so that overlays can be looked up on it.
    Retained<Node> screen_;
};

TEST_F(PetInformationViewTest, EachSkillSlotOpensAtItsSpeciesLevelAndShowsTheSkillLearnedInIt) {
    // "skilllock" has three levels for four slots: the first slot needs none, and the second,
    // third and fourth take the entries in order.
    addRows<RaceModel>(R"([{"id": 9001, "name": "Kettlet", "quality": 3, "faction": 4, "skilllock": [10, 20, 30],
                            "forward": [[144,270],[144,175],[144,70],[110,175]]},
                           {"id": 9002, "name": "Kettlet", "quality": 3, "faction": 4, "skilllock": [],
                            "forward": [[144,270],[144,175],[144,70],[110,175]]}])");
    View* view = open();
    struct Case {
        const char* pet;
        const char* slots;
    };
    // Pet x1 at level 15 passes 10 but not 20 or 30, so two slots are open and two show their
    // level. Pet x2 at level 30 has the last slot open, so reaching the level is enough. An empty
    // list locks nothing, as x3 shows at level 1. Pet x4 has a skill in slot 2, which would open
    // at 10, and the skill shows regardless of the lock.
    const Case cases[] = {
        {R"({"id": "x1", "pid": "9001", "level": 15})", "+ + 20级解锁 30级解锁"},
        {R"({"id": "x2", "pid": "9001", "level": 30, "skill": {"1001001": {"index": 3}}})", "+ + S1001001 +"},
        {R"({"id": "x3", "pid": "9002", "level": 1})", "+ + + +"},
        {R"({"id": "x4", "pid": "9001", "level": 1, "skill": {"1001001": {"index": 1}, "2001001": {"index": 2}}})",
         "S1001001 S2001001 20级解锁 30级解锁"},
    };
    for (const Case& the : cases) {
        SCOPED_TRACE(the.pet);
        Retained<PetModel> shown = PetModel::createWithString(the.pet);
        ASSERT_NE(shown, nullptr);
        view->updateViewWithPet(shown);
        EXPECT_EQ(skillSlots(view), the.slots);
    }

    // A slot number outside 1 to 4 is logged and changes no slot.
    Retained<PetModel> odd =
        PetModel::createWithString(R"({"id": "x5", "pid": "9002", "level": 1, "skill": {"1001001": {"index": 5}}})");
    // The view last showed a pet with two locked slots, so four learn buttons also prove that the
    // locks were taken away.
    view->updateViewWithPet(odd);
    EXPECT_EQ(skillSlots(view), "+ + + +");
    EXPECT_TRUE(hasLogged("pet 技能数据错误，错误的index=5 (1-4合法) , 请检查skill字段，petid = x5"));
}

TEST_F(PetInformationViewTest, ATappedLearnButtonOpensThePopUpAndTheLearnedSkillAppearsAfterItsEffect) {
    setRows<GuideModel>(
        R"([{"id": 1005, "des": ["A slot"]}, {"id": 1006, "des": ["Learn"]}, {"id": 1007, "des": ["Learned"]}])");
    // Guides queued by the sign-in are dropped, so that only the step added next can place an
    // overlay.
    GuideManager::getInstance()->clear();
    GuideManager::getInstance()->addGuide("1005-1006");
    View* view = open();
    PetModel* learner = pet("p9");
    view->updateViewWithPet(learner);
    EXPECT_EQ(skillSlots(view), "S1005001 + + 40级解锁");

    tap(view->skillPanels()[1]->getChildByName("Button_JiaHao"));
    // chainID counts slots from 0, so the second slot gives 1. The request and getSkillByIndex()
    // count from 1 and use 2 for the same slot; mixing the two shifts the skill by a slot.
    EXPECT_EQ(view->chainID(), 1);
    auto* popup = dynamic_cast<JiNengXueXiTanBan*>(scene()->getChildByTag(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localZOrder(), 1);
    EXPECT_EQ(popup->pet(), learner);
    runFor(1);
    tap("Button_XueXi");
    awaitReplies();
    EXPECT_EQ(sent("pet/studyskill").parameter("index"), "2");

    // The effect plays in the slot; the skill shows once it has ended, and then the guide speaks.
    const SkillModel* learned = learner->getSkillByIndex(2);
    // The model already holds the skill here, although the slot goes on showing the learn button
    // until the effect is over.
    ASSERT_NE(learned, nullptr);
    const Widget* slot = view->skillPanels()[1];
    // Counts the effect sprites directly in the slot: 1 while the effect plays, 0 before and
    // after.
    const auto effect = [slot] {
        return std::ranges::count_if(
            slot->children(), [](const Node* child) { return dynamic_cast<const UIEffectSprite*>(child) != nullptr; });
    };
    runFrames(2);
    EXPECT_EQ(effect(), 1);
    EXPECT_EQ(skillSlots(view), "S1005001 + + 40级解锁");
    // The guide waits as well, so that its overlay does not cover the effect.
    EXPECT_EQ(overlayOf(screen_), nullptr);
    ASSERT_TRUE(runUntil([&] { return effect() == 0; }));
    EXPECT_EQ(skillSlots(view), "S1005001 S" + learned->id() + " + 40级解锁");
    // The slot is no longer remembered once its skill shows, and -1 stands for no slot.
    EXPECT_EQ(view->chainID(), -1);
    ASSERT_NE(overlayOf(screen_), nullptr);
    EXPECT_EQ(overlayOf(screen_)->localZOrder(), 100);

    // Each later guide notification places the step again, and only that.
    overlayOf(screen_)->removeFromParent();
    // The overlay was removed by hand, so finding one again means that the notification placed it.
    GuideManager::postMessage();
    EXPECT_NE(overlayOf(screen_), nullptr);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(PetInformationViewTest, WithoutTheEffectsSheetTheLearnedSkillShowsAtOnce) {
    // Damaged before the view opens, so that no readable copy of the sheet is loaded first.
    damageFile("resource/effects/pet/learnSkill.plist");
    View* view = open();
    view->updateViewWithPet(pet("p1"));
    // The tap makes the view remember slot 3; the pop-up is then removed by hand, so no request is
    // sent and the message below stands in for its outcome. The pop-up's tag is 1 here too, so it
    // does not depend on the slot.
    tap(view->skillPanels()[2]->getChildByName("Button_JiaHao"));
    scene()->getChildByTag(1)->removeFromParent();

    // The pop-up names the slot in its text; the learned skill is already in the pet.
    pet("p1")->updateWithString(R"({"id": "p1", "pid": "1001", "level": 50,
        "skill": {"1001001": {"index": 1}, "2001001": {"index": 2}, "1009001": {"index": 3}}})");
    // The slot travels as text and counts from 1. The view takes the skill from the pet, which is
    // why the pet is updated before the message is posted.
    ObserverManager::postMessage(JiNengXueXiTanBan::kSkillLearned, std::string{"3"});
    // No frame has run since the message, so the icon appeared within the call, without waiting
    // for an effect.
    EXPECT_EQ(skillSlots(view), "S1001001 S2001001 S1009001 +");
    EXPECT_EQ(view->chainID(), -1);
}

TEST_F(PetInformationViewTest, TheEquipmentOfTheLineupPlaceFillsTheSlotsOfItsTypes) {
    View* view = open();
    struct Case {
        const char* pet;
        const char* slots;
        bool visible;
    };
    // p1 wears e1 (type 1) and e2 (type 2), p2 e3 (type 3), p3 e4 (type 1); p7 is not in the lineup.
    const Case cases[] = {
        {"p1", "e1 e2 - -", true},
        {"p2", "- - e3 -", true},
        {"p3", "e4 - - -", true},
        {"p7", "- - - -", false},
    };
    for (const Case& the : cases) {
        SCOPED_TRACE(the.pet);
        view->updateViewWithPet(pet(the.pet));
        EXPECT_EQ(equipmentSlots(view), the.slots);
        for (const Widget* slot : view->equipmentPanels()) EXPECT_EQ(slot->isVisible(), the.visible);
        ASSERT_NE(view->labelNoEquipment(), nullptr);
        // Label and slots exclude each other: a pet outside the lineup shows the text and no
        // slots.
        EXPECT_EQ(view->labelNoEquipment()->isVisible(), !the.visible);
    }
    EXPECT_EQ(view->labelNoEquipment()->text(), "非上阵精灵无装备");
    EXPECT_EQ(view->labelNoEquipment()->parent(), view->equipmentPanels()[0]->parent());

    // A slot keeps its tile: the same piece leaves it alone, another piece updates it.
    view->updateViewWithPet(pet("p1"));
    // Kept to compare identity: the same node after the next updates means that the tile was
    // reused.
    const Node* tile = view->equipmentPanels()[0]->getChildByName("ZhuangBeiTuBiao");
    ASSERT_NE(tile, nullptr);
    // The tile is scaled to the slot, so its width times its scale equals the slot's width.
    EXPECT_FLOAT_EQ(tile->getContentSize().width * tile->scaleX(), view->equipmentPanels()[0]->getContentSize().width);
    // The first call repeats the same piece, the second brings e4 in place of e1 and also empties
    // slot 2, where p1 wore e2.
    view->updateViewWithPet(pet("p1"));
    view->updateViewWithPet(pet("p3"));
    EXPECT_EQ(view->equipmentPanels()[0]->getChildByName("ZhuangBeiTuBiao"), tile);
    EXPECT_EQ(equipmentSlots(view), "e4 - - -");
    EXPECT_EQ(view->labelChengZhangZhi()->text(), std::to_string(pet("p3")->race()->growth()));
}

TEST_F(PetInformationViewTest, TalentsShowGreyUntilAllThreeStagesAreOpenAndATapDescribesThem) {
    addRows<PetAttributeModel>(R"([{"id": 2, "petid": 1001, "icon": "FeiTeng.png", "quality": 7},
                                   {"id": 3, "petid": 1001, "icon": "FeiTeng.png", "quality": 6},
                                   {"id": 4, "petid": 1001, "icon": "FeiTeng.png", "quality": 1},
                                   {"id": 5, "petid": 1001, "icon": "FeiTeng.png", "quality": 2}])");
    View* view = open();
    PetModel* shown = pet("p1");
    RetainedVector<PetAttributeModel> talents = shown->race()->getPetAttributeModels();
    // One talent of this species is in the tables already, and the four added rows make five.
    ASSERT_EQ(talents.size(), 5U);
    // The flags are set on the objects that the view reads through the pet's species. The first
    // talent gets two of three stages, the second none and the third all three, so only the third
    // may lose its grey.
    talents[0]->set_isUnlock1(true);
    talents[0]->set_isUnlock2(true);
    talents[2]->set_isUnlock1(true);
    talents[2]->set_isUnlock2(true);
    talents[2]->set_isUnlock3(true);
    view->updatePetAttribute(shown, false);

    struct Case {
        int index;
        bool grey;
        // Two pictures are the icon and its frame; one is the icon without a frame.
        int pictures;
    };
    // The second one's quality has no colour, so no frame.
    const Case cases[] = {{0, true, 2}, {1, true, 1}, {2, false, 2}};
    for (const Case& the : cases) {
        SCOPED_TRACE(the.index);
        const Widget* tile = talent(view, the.index);
        ASSERT_NE(tile, nullptr);
        // The tiles stand in a row 88 apart: x is 155, 243 and 331 for the first three.
        EXPECT_EQ(tile->position(), Vec2(155 + 88 * the.index, 90));
        EXPECT_FLOAT_EQ(tile->scaleX(), 0.8F);
        EXPECT_EQ(tile->localZOrder(), 100);
        ASSERT_EQ(tile->childCount(), the.pictures);
        for (const Node* picture : tile->children()) {
            // Grey pictures are drawn by ExtraEffectSprite and normal ones are not, so the class
            // of the child tells whether a talent is grey. Icon and frame must agree.
            EXPECT_EQ(dynamic_cast<const ExtraEffectSprite*>(picture) != nullptr, the.grey);
        }
    }

    tap(talent(view, 2));
    // The script gets the talent's row id, 3, and not its index, 2.
    EXPECT_EQ(argumentsOfPanel("gui.ui.pet.PetAttribute"), "3");
    EXPECT_EQ(scene()->find("gui.ui.pet.PetAttribute")->localZOrder(), 1000);

    // A refresh replaces them all, the fifth too; a species without talents has none.
    view->updatePetAttribute(shown, true);
    const auto tilesShown = [view] {
        return std::ranges::count_if(view->panelXinXiFirst()->children(),
                                     [](const Node* child) { return child->tag() >= 100; });
    };
    // Old tiles left in place would bring the count to 10.
    EXPECT_EQ(tilesShown(), 5);
    view->updatePetAttribute(pet("p2"), true);
    EXPECT_EQ(tilesShown(), 0);
    EXPECT_EQ(takeScriptErrors(), "");
}

TEST_F(PetInformationViewTest, TheSkillGuideFollowsTheThirdSlotAndARefreshRereadsThePet) {
    setRows<GuideModel>(R"([{"id": 1005, "des": ["A slot"]}])");
    GuideManager::getInstance()->clear();
    View* view = open();
    view->updateViewWithPet(pet("p11"));
    EXPECT_EQ(skillSlots(view), "S1004001 + 25级解锁 40级解锁");
    // The step appears with a delay: it is absent after 0.28 and present after 0.32, so a change
    // of the delay has to be matched here.
    runFor(0.28);
    EXPECT_EQ(overlayOf(view), nullptr);
    runFor(0.04);
    ASSERT_NE(overlayOf(view), nullptr);
    EXPECT_EQ(overlayOf(view)->localZOrder(), 0);

    overlayOf(view)->removeFromParent();
    // The notification goes through the same delay again, so the full 0.32 is waited.
    GuideManager::postMessage();
    runFor(0.32);
    EXPECT_NE(overlayOf(view), nullptr);

    // The pet levelled elsewhere: the old centre's refresh opens its third slot.
    pet("p11")->updateWithString(R"({"id": "p11", "pid": "1004", "level": 30, "skill": {"1004001": {"index": 1}}})");
    // The message names no pet: the view reads the one it already shows. Level 30 passes the third
    // slot's 25 but not the fourth's 40.
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyPetInfoRefresh);
    EXPECT_EQ(skillSlots(view), "S1004001 + + 40级解锁");
}

TEST_F(PetInformationViewTest, TheViewShowsTheStatsHopsAndReadsWithoutOverlaps) {
    View* view = open();
    PetModel* shown = pet("p1");
    view->updateViewWithPet(shown);
    const auto* hp = view->find<TextWidget>("BitmapLabel_XueLiang");
    ASSERT_NE(hp, nullptr);
    // The cast cuts off the fraction, so the label shows whole points rounded down.
    EXPECT_EQ(hp->text(), std::to_string(static_cast<int>(shown->getFinalProperty()->hp())));
    EXPECT_FALSE(view->panelXinXiSecond()->isVisible());

    Node* stats = view->find("Image_ShuXingXinXi");
    // Read before the jump, as the hop must end exactly here.
    const Vec2 rest = stats->position();
    view->playJumpAction();
    runFrames(1);
    // The hop starts downwards: one frame in, the stats are already more than 10 below their
    // place.
    EXPECT_LT(stats->position().y, rest.y - 10);
    runFor(0.3);
    EXPECT_EQ(stats->position(), rest);

    // The pages are swapped by hand, because this part tests only the button that leads back to
    // the first.
    view->panelXinXiSecond()->setVisible(true);
    view->panelXinXiFirst()->setVisible(false);
    RecordedSounds sounds;
    tap(view->buttonMoreToFirst());
    EXPECT_EQ(sounds.effects.size(), 1U);
    EXPECT_TRUE(view->panelXinXiFirst()->isVisible());
    EXPECT_FALSE(view->panelXinXiSecond()->isVisible());

    // Slots, stats and texts stay clear of each other and inside the area that the screen slides views in.
    std::vector<const Node*> parts{stats, view->labelChengZhangZhi(), view->find("Label_ChengZhang"),
                                   view->find("Label_JiNeng"), view->find("Label_ZhuangBei")};
    for (const Widget* slot : view->skillPanels()) parts.push_back(slot);
    for (const Widget* slot : view->equipmentPanels()) parts.push_back(slot);
    // Builds the talent tiles, so that the first one exists when it joins the list.
    view->updatePetAttribute(shown, false);
    parts.push_back(talent(view, 0));
    parts.push_back(view->find("Image_TeXing"));
    expectApart(parts);
    // The area starts at (600, 100) and is 540 by 500, so the parts must lie between x 600 and
    // 1140 and y 100 and 600.
    expectWithin(parts, {{600, 100}, {540, 500}});
    EXPECT_FALSE(hasLogged("not found")) << log();
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

// The channel is set before the base SetUp(), so that it already holds when the sign-in and the
// view ask for it.
class ReviewedInformationViewTest : public PetInformationViewTest {
protected:
    void SetUp() override {
        Config::Product::setChannel("10428");
        PetInformationViewTest::SetUp();
    }
};

TEST_F(ReviewedInformationViewTest, ReviewersCannotOpenATalent) {
    View* view = open();
    view->updatePetAttribute(pet("p1"), false);
    // Reviewers still see the talent; only its touch is switched off, so the tap below reaches no
    // script.
    ASSERT_NE(talent(view, 0), nullptr);
    EXPECT_FALSE(talent(view, 0)->isTouchEnabled());
    tap(talent(view, 0));
    EXPECT_EQ(argumentsOfPanel("gui.ui.pet.PetAttribute"), std::nullopt);
}

}  // namespace
}  // namespace Testing
