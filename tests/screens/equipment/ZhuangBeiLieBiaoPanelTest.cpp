/*
 * Checks the equipment screen's list: the pets by position, the shown pet's header and its four
 * equipment slots. Most tests arrange the cache, the pets or the feature levels before open(),
 * because the screen takes its starting state from them. They then act by touch, by direct calls
 * on list() or from Lua, and read the result back through slots(), a text with one entry per slot.
 * In "e1*+ e2 - -" the star and the plus are the chosen piece's mark and change button, and a dash
 * is an empty slot. The last tests measure the layout, also on a narrow stage.
 */
#include "core/tables/Resources.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"
#include "screens/equipment/EquipmentInfoUIHelper.h"
#include "screens/equipment/EquipmentListFixture.h"
#include "support/Layout.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using View = EquipmentInfoUIHelper::View;

constexpr int kSlotDotTag = 30001;

// A button without a dot child counts the same as one whose dot is hidden, so the tests do not
// depend on when the dot is created.
bool dotShown(const Node* button) {
    const Node* dot = button->getChildByTag(kSlotDotTag);
    return dot && dot->isVisible();
}

// Accepts null, since a position without a pet has no tile; such a position simply shows no dot.
bool tileDotShown(JingLingTouXiangPanel* tile) {
    return tile && tile->parts().imageRedPoint && tile->parts().imageRedPoint->isVisible();
}

bool highlighted(JingLingTouXiangPanel* tile) {
    return tile && tile->parts().imageHighligthed && tile->parts().imageHighligthed->isVisible();
}

using ZhuangBeiLieBiaoPanelTest = EquipmentListTest;

// Nothing is chosen here before the checks, so they describe the state that opening alone
// produces: position 1, and the first of its pieces chosen.
TEST_F(ZhuangBeiLieBiaoPanelTest, OpensOnTheFirstPositionWithItsPetItsHeaderAndItsPieces) {
    ASSERT_NE(open(View::Upgrade), nullptr);
    ZhuangBeiLieBiaoPanel* panel = list();
    PetModel* first = petAt(1);
    EXPECT_EQ(panel->position(), 1);
    EXPECT_EQ(panel->currentPet(), first);
    EXPECT_EQ(panel->rootNode(), scene_->panelFramework());
    // equipments() holds only the pieces worn, here two, while slots() below also counts the empty
    // places and so has four entries.
    EXPECT_EQ(idsOf(panel->equipments()), "e1 e2");
    EXPECT_EQ(slots(), "e1*+ e2 - -");

    // A tile for each position with a pet, the first lit; the tiles' scale is their own.
    for (int index = 0; index < ZhuangBeiLieBiaoPanel::kPositions; ++index) {
        SCOPED_TRACE(index);
        JingLingTouXiangPanel* tile = panel->petTiles()[index];
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->pet(), petAt(index + 1));
        EXPECT_EQ(highlighted(tile), index == 0);
    }
    // The slots' tiles show the pieces and leave the touches to the slots.
    auto* tile = dynamic_cast<ZhuangBeiTuBiaoPanel*>(slot(0)->find("Panel_TuBiao")->children().front().get());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->equipment(), piece("e1"));
    // If the inner tile took touches itself, it could swallow the tap meant for the slot button
    // that it lies on.
    EXPECT_FALSE(tile->isTouchEnabled());

    // The header of the first pet.
    Node* header = panel->panelJingLingXinXi();
    EXPECT_EQ(header->find<Text>("Label_MingZi")->text(), first->race()->chineseName());
    EXPECT_EQ(header->find<TextWidget>("BitmapLabel_JingLingDengJi")->text(), std::to_string(first->level()));
    EXPECT_EQ(header->find<ImageView>("Image_WeiZhi")->picture(),
              findResource(ResourceKind::OtherPicture, "equipment/QianPai.png"));
    // A picture that cannot be found shows up in the log, so the log is read as well as the
    // widgets.
    EXPECT_FALSE(hasLogged("Missing picture")) << log();
}

TEST_F(ZhuangBeiLieBiaoPanelTest, TheLowestTypeWornIsMarkedAfterARefresh) {
    // Position 1 wears types 2 and 4.
    EquipmentCache::getInstance()->removeFromPosition(piece("e1"));
    // Both cache changes come before open(). They leave slots 1 and 3 empty, so the mark cannot
    // just fall on the first slot; it has to go to type 2, the lowest type present.
    EquipmentCache::getInstance()->setPosition(piece("e6"), 1);
    ASSERT_NE(open(View::Information), nullptr);
    EXPECT_EQ(slots(), "- e2*+ - e6");

    // Another piece chosen moves the mark and the change button; none keeps them where they are.
    list()->updateViewWithEquipment(piece("e6"));
    EXPECT_EQ(slots(), "- e2 - e6*+");
    list()->updateViewWithEquipment(nullptr);
    EXPECT_EQ(list()->currentEquipment(), piece("e6"));
    // Position 1 is shown already, yet the call still refreshes everything: the choice of e6 is
    // dropped and the mark returns to e2, the lowest type worn.
    list()->updateWithPosition(1);
    EXPECT_EQ(slots(), "- e2*+ - e6");
}

// A worn slot chooses its piece for the whole frame and opens no popup, whether or not the piece
// was chosen before.
TEST_F(ZhuangBeiLieBiaoPanelTest, TappingAWornSlotChoosesItsPiece) {
    EquipmentFrameworkPanel* frame = open(View::Information);
    ASSERT_NE(frame, nullptr);
    RecordedSounds sounds;
    // The chosen piece's slot only keeps its mark.
    tap(slot(0));
    EXPECT_EQ(slots(), "e1*+ e2 - -");
    EXPECT_EQ(popup(), nullptr);
    tap(slot(1));
    EXPECT_EQ(frame->currentEquipment(), piece("e2"));
    EXPECT_EQ(slots(), "e1 e2*+ - -");
    EXPECT_EQ(popup(), nullptr);
    // Both taps sound, also the first one, which changed nothing; that is why the count is 2 and
    // not 1.
    EXPECT_EQ(
        std::ranges::count_if(sounds.effects, [](const std::string& path) { return path.ends_with("s2011.mp3"); }), 2);
}

// Uses the third slot, which is empty at position 1, so the bounce is shown not to depend on a
// piece being there.
TEST_F(ZhuangBeiLieBiaoPanelTest, SlotsBounceWhenTheyRefresh) {
    ASSERT_NE(open(View::Information), nullptr);
    const Vec2 rest = slot(2)->position();
    list()->updateView();
    runFor(0.03);
    EXPECT_LT(slot(2)->position().y, rest.y);
    runFor(0.5);
    // The comparison is exact on purpose: a bounce that ended a little off its start would move
    // the slot further with each refresh.
    EXPECT_EQ(slot(2)->position(), rest);
}

// Follows one touch through both of its halves: pressing only changes the tile's look, and letting
// go restores the look and switches the list to position 2.
TEST_F(ZhuangBeiLieBiaoPanelTest, ATouchedPetTileShrinksAndShowsItsPosition) {
    ASSERT_NE(open(View::Information), nullptr);
    JingLingTouXiangPanel* second = list()->petTiles()[1];
    RecordedSounds sounds;

    press(second->node());
    EXPECT_FLOAT_EQ(second->scaleX(), 0.8F);
    EXPECT_EQ(second->anchorPoint(), (Vec2{-0.2F, -0.2F}));
    release();
    EXPECT_FLOAT_EQ(second->scaleX(), 1);
    // Scale and anchor are changed together by the press, so both have to come back; a tile left
    // with the anchor of -0.2 would stand out of its row.
    EXPECT_EQ(second->anchorPoint(), (Vec2{0, 0}));
    EXPECT_TRUE(played(sounds, "s2011.mp3"));
    EXPECT_EQ(slotSelectedPosts_, 1);
    EXPECT_EQ(list()->currentPet(), petAt(2));
    EXPECT_EQ(list()->position(), 2);
    EXPECT_EQ(slots(), "- - e3*+ -");
    EXPECT_FALSE(highlighted(list()->petTiles()[0]));
    EXPECT_TRUE(highlighted(second));

    // The pet shown already: no message.
    tap(second->node());
    EXPECT_EQ(slotSelectedPosts_, 1);
}

// The pet has to stand down before the screen opens, since the tiles are built from the lineup
// found then.
TEST_F(ZhuangBeiLieBiaoPanelTest, APositionWithoutPetHasNoTileAndSaysSo) {
    standDown({6});
    ASSERT_NE(open(View::Information), nullptr);
    ASSERT_EQ(petAt(6), nullptr);
    // The tile array keeps an empty entry for the position, so an index still means the same
    // position: index 5, like the button's tag 5, is position 6.
    EXPECT_EQ(list()->petTiles()[5], nullptr);
    EXPECT_EQ(list()->weiZhiButtons()[5]->tag(), 5);
    RecordedSounds sounds;
    tap(list()->weiZhiButtons()[5].get());
    EXPECT_EQ(toast(), "該位置還沒有上陣精靈哦");
    EXPECT_TRUE(played(sounds, "s2011.mp3"));
    // The refused tap leaves the list on the position that it showed before.
    EXPECT_EQ(list()->position(), 1);
}

TEST_F(ZhuangBeiLieBiaoPanelTest, DotsFollowTheViewAndTheFeature) {
    // Slot 1 (e1) could take the better e5; slot 2 (e2) has no better piece but can be upgraded; slot 3 is empty with
    // nothing to wear; slot 4 is empty and e6 could fill it.
    const struct {
        // Each row gives the view, the feature closed for it (0 closes none), the expected dots of
        // the four slots and the dot of the first pet's tile. With everything open, Information
        // gives "1001" for e5 and e6, and Upgrade adds slot 2 to make "1101". Closing 601 in
        // Information takes away the pet's dot but not the slots' dots, while closing 602 in
        // Upgrade clears both.
        int view;
        int closedFeature;
        const char* slotDots;
        bool petDot;
    } cases[] = {
        {View::Information, 0, "1001", true}, {View::Information, 601, "1001", false}, {View::Upgrade, 0, "1101", true},
        {View::Upgrade, 602, "0000", false},  {View::Advance, 603, "0000", false},     {View::Refine, 0, "1001", false},
    };
    for (const auto& [view, closedFeature, slotDots, petDot] : cases) {
        SCOPED_TRACE(testing::Message() << view << " " << closedFeature);
        // A feature asking for level 99 is out of the player's reach and one asking for level 1 is
        // open. All three are set in each round, so no round inherits the closed feature of the
        // one before.
        for (const int feature : {601, 602, 603}) setFeatureLevel(feature, feature == closedFeature ? 99 : 1);
        ASSERT_NE(open(view), nullptr);
        std::string shown;
        for (int index = 0; index < ZhuangBeiLieBiaoPanel::kSlots; ++index) shown += dotShown(slot(index)) ? "1" : "0";
        EXPECT_EQ(shown, slotDots);
        EXPECT_EQ(tileDotShown(list()->petTiles()[0]), petDot);

        // All dots are cleared first, so whatever shows afterwards comes from the single update
        // that follows.
        list()->clearEquipmentRedPoint();
        for (int index = 0; index < ZhuangBeiLieBiaoPanel::kSlots; ++index) EXPECT_FALSE(dotShown(slot(index)));
        // One piece's dot; a piece of no slot's type changes nothing.
        list()->updateEquipmentRedPoint(piece("e1"));
        EXPECT_EQ(dotShown(slot(0)), slotDots[0] == '1');
        list()->updateEquipmentRedPoint(nullptr);
        // Slot 2 has a dot in the open Upgrade view. That it stays dark here shows that neither
        // the update for e1 nor the one for null refreshes the other slots.
        EXPECT_FALSE(dotShown(slot(1)));
    }
}

// There are four slots and the piece has type 7, so using the type as an index without a check
// would reach past the last slot.
TEST_F(ZhuangBeiLieBiaoPanelTest, APieceOfAnUnknownTypeHasNoSlot) {
    // A row of a type that this version does not know, worn at position 1.
    addRows<EquipmentTemplateModel>(R"({"id": 200099, "name": "怪物", "pid": 9, "quality": 6, "type": 7})");
    EquipmentModel* odd = EquipmentModel::createWithJson(json(R"({"id": "e9", "eid": 200099, "fightPosition": 1})"));
    ASSERT_NE(odd, nullptr);
    // The template row has to exist before the piece is created from its eid, and the piece has to
    // be in the cache before the screen opens.
    EquipmentCache::getInstance()->addEquipment(odd);
    ASSERT_NE(open(View::Information), nullptr);
    EXPECT_EQ(slots(), "e1*+ e2 - -");
    // The dots are noted before the two calls and compared afterwards, so the test needs no fixed
    // pattern and only demands that nothing changes.
    std::vector<bool> dots;
    for (int index = 0; index < ZhuangBeiLieBiaoPanel::kSlots; ++index) dots.push_back(dotShown(slot(index)));
    list()->updateEquipmentRedPoint(odd);
    list()->showEquipmentRedPoint(7, true);
    for (int index = 0; index < ZhuangBeiLieBiaoPanel::kSlots; ++index) EXPECT_EQ(dotShown(slot(index)), dots[index]);
}

TEST_F(ZhuangBeiLieBiaoPanelTest, TheHeaderShowsTheExperienceAndAnEmptyBarWithoutMaximum) {
    ASSERT_NE(open(View::Information), nullptr);
    Node* header = list()->panelJingLingXinXi();
    auto* background = header->find<ImageView>("Image_JingYanTiaoBeiJing");
    auto* fill = header->find<ImageView>("Image_JingYanDangQian");
    // The full bar is 4 narrower than its background. With a background 204 wide it would measure
    // 200, and 2500 of 5000 would give 100.
    const float full = background->getContentSize().width - 4;
    const struct {
        int exp;
        int maxExp;
        const char* figure;
        const char* percent;
        float width;
    } cases[] = {
        {2500, 5000, "2500/5000", "50%", full / 2},
        {4999, 5000, "4999/5000", "99%", full * 4999 / 5000},
        {300, 0, "300/0", "0%", 0},
    };
    for (const auto& [exp, maxExp, figure, percent, width] : cases) {
        SCOPED_TRACE(maxExp);
        Retained<PetModel> pet{PetModel::createWithJson(
            json(fmt::format(R"({{"id": "x", "pid": "1001", "level": 9, "exp": {}, "maxExp": {}}})", exp, maxExp)))};
        ASSERT_NE(pet, nullptr);
        // Fills the open screen's header directly from a pet that is in no lineup, so the
        // experience values can be chosen freely.
        EquipmentInfoUIHelper::getInstance()->updateViewWithPet(header, pet);
        EXPECT_EQ(header->find<TextWidget>("BitmapLabel_JingYanZhi")->text(), figure);
        EXPECT_EQ(header->find<TextWidget>("Label_JingYanBaiFenBi")->text(), percent);
        // A hidden bar counts as width 0, so an empty bar may either be hidden or have no width.
        // The tolerance of 1 allows for rounding of the size.
        EXPECT_NEAR(fill->isVisible() ? fill->getContentSize().width : 0, width, 1);
    }
}

TEST_F(ZhuangBeiLieBiaoPanelTest, ScriptsReachTheListAndMayPassNoPiece) {
    ASSERT_NE(open(View::Information), nullptr);
    // The frame reaches the Lua chunks as their argument, which they read as (...).
    const Script::Arguments frame{scene_->panelFramework()};
    EXPECT_EQ(lua<std::string>("return (...):panelZhuangBeiLieBiao():currentPet():id()", frame), petAt(1)->id());
    // The # operator works only if the pieces arrive in Lua as a sequence.
    EXPECT_EQ(lua<int>("return #(...):panelZhuangBeiLieBiao():equipments()", frame), 2);
    lua(R"(
        local list = (...):panelZhuangBeiLieBiao()
        list:updateWithPosition(2)
        list:updateViewWithEquipment(nil)
        list:updateEquipmentRedPoint(nil)
        list:setPetIconHighLight(1)
    )",
        frame);
    EXPECT_EQ(takeScriptErrors(), "");
    EXPECT_EQ(list()->position(), 2);
    EXPECT_EQ(slots(), "- - e3*+ -");
    // The index given to setPetIconHighLight counts from 0, unlike the position given to
    // updateWithPosition: tile 1 belongs to position 2, so the highlight stays with the pet shown.
    EXPECT_TRUE(highlighted(list()->petTiles()[1]));
}

/// No part covers another, and all lie in the list's place on the screen, left of the view's body and above the bar.
void expectReadable(ZhuangBeiLieBiaoPanel* panel, const Rect& place = {{0, 100}, {580, 540}}) {
    // The default place spans x from 0 to 580 and y from 100 to 640, as a Rect holds an origin and
    // a size. The slot and position buttons are added from the panel's own lists, so they are
    // measured along with the named parts.
    std::vector<const Node*> parts;
    for (const char* name : {"Image_JingLingXiBie", "Label_MingZi", "Image_XingGe", "Image_9", "Image_JingLingJieShu",
                             "Image_JingLingWeiZhi", "Image_JingYanTiaoBeiJing", "BitmapLabel_JingYanZhi",
                             "Panel_JingLingTouXiang", "Image_11_0"}) {
        parts.push_back(panel->root()->find(name));
    }
    for (const Button* button : panel->equipmentButtons()) parts.push_back(button);
    for (const Button* button : panel->weiZhiButtons()) parts.push_back(button);
    expectApart(parts);
    expectWithin(parts, place);
}

TEST_F(ZhuangBeiLieBiaoPanelTest, EachPartCanBeRead) {
    ASSERT_NE(open(View::Information), nullptr);
    expectReadable(list());
}

// The same fixture and tests' helpers, with the screen built for the narrow stage by the second
// argument.
class NarrowListTest : public EquipmentListTest {
protected:
    NarrowListTest() : EquipmentListTest("{}", true) {}
};

// Expected positions are written as the usual value and its shift, so 452 - 20 means that a slot
// normally at 452 stands at 432. Only the right column of slots moves; slot 0 keeps its 96.
TEST_F(NarrowListTest, TheListDrawsIn) {
    ASSERT_NE(open(View::Information), nullptr);
    Node* header = list()->panelJingLingXinXi();
    EXPECT_FLOAT_EQ(header->scaleX(), 0.9F);
    EXPECT_EQ(header->position(), (Vec2{30 + 60, 428 - 18}));
    EXPECT_EQ(slot(1)->position().x, 452 - 20);
    EXPECT_EQ(slot(3)->position().x, 452 - 20);
    EXPECT_EQ(slot(0)->position().x, 96);
    Node* positions = list()->root()->find("Panel_92");
    EXPECT_FLOAT_EQ(positions->scaleX(), 0.85F);
    EXPECT_EQ(positions->position().x, 88);
    EXPECT_EQ(list()->root()->find("Image_11_0")->position().x, 334 - 15);
    // The whole screen stands 88 further left, so the list keeps clear of the screen's left edge.
    expectReadable(list(), {{0, 100}, {580 - 88, 540}});

    // The replace popup too.
    tap(change(0));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->imageBackGound()->position().x, 1136 / 2 + 25);
    EXPECT_EQ(popup()->root()->find("Image_4")->position().x, 480 - 30);
    // Its backing covers the whole stage, also right of the screen that stands further left.
    const Node* backing = nullptr;
    for (const Node* child : popup()->root()->children()) {
        // The backing is told from the other children by its negative z order, which puts it
        // behind them.
        if (child->localZOrder() < 0) backing = child;
    }
    ASSERT_NE(backing, nullptr);
    // The popup itself is shifted, so the backing's box is taken into world coordinates before it
    // is compared with the stage's edges.
    const Rect covered = transformRect(backing->transformToWorld(), {{0, 0}, backing->getContentSize()});
    const Size stage = Stage::getInstance()->visibleSize();
    constexpr float kRounding = 0.01F;
    EXPECT_LE(covered.origin.x, kRounding);
    EXPECT_GE(covered.right(), stage.width - kRounding);
    EXPECT_GE(covered.top(), stage.height - kRounding);
}

}  // namespace
}  // namespace Testing
