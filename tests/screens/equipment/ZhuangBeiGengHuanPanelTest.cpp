/*
 * Checks the popup in which a slot's piece is replaced by another of its type. A tap on a slot or
 * its change button opens the popup, and a row's replace button moves the pieces in the cache,
 * uploads the moves, closes the popup and makes the chosen piece the current one. Tests therefore
 * let the opening animation run out before they tap a row, and await the replies before they read
 * the result. They compare short texts for the rows, the slots and the uploaded moves.
 */
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/pets/tables/RaceModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/equipment/EquipmentInfoUIHelper.h"
#include "screens/equipment/EquipmentListFixture.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using View = EquipmentInfoUIHelper::View;

// Used both to read the requests and to refuse one, so the two always mean the same call.
constexpr const char* kUpload = "equipment/positionChange";

class ZhuangBeiGengHuanPanelTest : public EquipmentListTest {
protected:
    /// The moves that the last upload named, as "id:position", sorted by id.
    std::string uploaded() const {
        // Reads the last upload, so there must have been one. The parameter is a JSON list of
        // pairs: [["e1",3],["e4",1]] becomes "e1:3 e4:1".
        std::string moves;
        const Json::Value changes = json(server_.requests(kUpload).back().parameter("changeList"));
        for (const Json::Value& change : changes) {
            moves += (moves.empty() ? "" : " ") + change[0].asString() + ":" + std::to_string(change[1].asInt());
        }
        return moves;
    }
    static int positionOf(const std::string& id) { return piece(id)->position(); }
};

// For position 1 and slot 0, e5 comes first because nobody wears it, then e4 from position 3. Seen
// from position 3 the same slot offers e5 and e1, as e4 is now the one worn.
TEST_F(ZhuangBeiGengHuanPanelTest, TheCandidatesOfATypeNeverHoldWhatTheShownPetWears) {
    const struct {
        int position;
        int slot;
        bool byChangeButton;
        const char* rows;
    } cases[] = {
        // The unworn first, then by position; e1 is worn here.
        {1, 0, true, "e5 e4"},
        {1, 2, false, "e3"},
        {1, 3, false, "e6"},
        {3, 0, true, "e5 e1"},
        // e3 is the only orb, and position 2 wears it.
        {2, 2, true, ""},
    };
    for (const auto& [position, slotIndex, byChangeButton, expected] : cases) {
        SCOPED_TRACE(testing::Message() << position << " " << slotIndex);
        ASSERT_NE(open(View::Information), nullptr);
        // The screen opens on position 1, so another one is reached through its pet tile; tiles
        // count from 0 and positions from 1.
        if (position != 1) tap(list()->petTiles()[position - 1]->node());
        ASSERT_EQ(list()->position(), position);
        runFor(0.5);
        RecordedSounds sounds;
        // The cast gives both branches the same type, as the conditional needs one common pointer
        // type for a button and a slot.
        tap(byChangeButton ? static_cast<Node*>(change(slotIndex)) : slot(slotIndex));
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(played(sounds, "s2011.mp3"));
        EXPECT_TRUE(played(sounds, "s2035.mp3"));
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(popup()->parent(), scene_->panelFramework()->popupLayer());
        // An empty choice still opens the popup; the toast comes in addition to it.
        if (std::string_view{expected}.empty()) {
            EXPECT_EQ(toast(), "妳還沒有裝備可以更換哦！");
        }
    }
}

TEST_F(ZhuangBeiGengHuanPanelTest, ThePopupSwellsIntoViewAndABackgroundTapShrinksItAway) {
    ASSERT_NE(open(View::Information), nullptr);
    tap(change(0));
    ZhuangBeiGengHuanPanel* shown = popup();
    ASSERT_NE(shown, nullptr);
    Node* backing = shown->imageBackGound();
    Node* list = shown->scrollViewLieBiao();
    const Vec2 rest = list->position();
    EXPECT_FLOAT_EQ(backing->scaleX(), 0);
    runFor(0.2);
    // The backing grows past its full size to about 1.1 at 0.2 seconds and is back at 1 by 0.3.
    // The tolerance allows for a frame that does not land exactly on the peak.
    EXPECT_NEAR(backing->scaleX(), 1.1F, 0.02F);
    runFor(0.1);
    EXPECT_FLOAT_EQ(backing->scaleX(), 1);
    // Then the list bounces, and comes to rest where it was.
    runFor(0.02);
    EXPECT_LT(list->position().y, rest.y);
    runFor(0.3);
    EXPECT_EQ(list->position(), rest);

    // A second popup takes the first one's place.
    scene_->panelFramework()->openChangeEquipmentView(4, true, nullptr);
    EXPECT_EQ(shown->parent(), nullptr);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(scene_->panelFramework()->popupLayer()->childCount(), 1);
    runFor(0.5);

    RecordedSounds sounds;
    // A point near the corner, away from the list, so the tap lands on the background.
    tap(Vec2{30, 30});
    EXPECT_TRUE(played(sounds, "s2035.mp3"));
    EXPECT_NE(popup(), nullptr) << "It shrinks first";
    runFor(0.4);
    EXPECT_EQ(popup(), nullptr);
    // Closing without a choice must not upload anything.
    EXPECT_TRUE(server_.requests(kUpload).empty());
}

TEST_F(ZhuangBeiGengHuanPanelTest, APieceWornElsewhereChangesPlacesWithTheSlotsPiece) {
    ASSERT_NE(open(View::Information), nullptr);
    tap(change(0));
    runFor(0.5);
    ASSERT_EQ(rows(), "e5 e4");
    RecordedSounds sounds;
    // Row 1 is e4, the second in "e5 e4", which position 3 wears. The swap sends e4 to 1 and e1 to
    // 3, and both moves travel in a single upload.
    tap(row(1)->buttonGengHuan());
    EXPECT_TRUE(played(sounds, "s2011.mp3"));
    awaitReplies();

    EXPECT_EQ(positionOf("e4"), 1);
    EXPECT_EQ(positionOf("e1"), 3);
    EXPECT_EQ(uploaded(), "e1:3 e4:1");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(scene_->panelFramework()->currentEquipment(), piece("e4"));
    EXPECT_EQ(slots(), "e4*+ e2 - -");
}

TEST_F(ZhuangBeiGengHuanPanelTest, AnEmptySlotTakesTheChosenPieceAlsoWhenTheUploadFails) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        // The round before left e6 on position 1, so it is taken off again to empty the slot for
        // this one.
        EquipmentCache::getInstance()->removeFromPosition(piece("e6"));
        ASSERT_NE(open(View::Information), nullptr);
        tap(slot(3));
        runFor(0.5);
        ASSERT_EQ(rows(), "e6");
        if (refused) refuseNext(kUpload, 1, "不行");
        tap(row(0)->buttonGengHuan());
        awaitReplies();
        // Holds in both rounds: a refused upload does not undo the move in the cache, and the
        // screen shows the piece as worn.
        EXPECT_EQ(positionOf("e6"), 1);
        // Searches for the one move instead of comparing the whole text, so further moves in the
        // same upload do no harm.
        EXPECT_NE(uploaded().find("e6:1"), std::string::npos);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(scene_->panelFramework()->currentEquipment(), piece("e6"));
        EXPECT_EQ(slots(), "e1 e2 - e6*+");
    }
}

TEST_F(ZhuangBeiGengHuanPanelTest, ClosingBeforeTheReplyBreaksNothing) {
    ASSERT_NE(open(View::Information), nullptr);
    tap(slot(3));
    runFor(0.5);
    // The tap sends the upload; from here on the reply is due while its popup and screen are taken
    // away.
    tap(row(0)->buttonGengHuan());
    // The popup, then the whole screen, go before the answer comes.
    popup()->removeFromParent();
    scene_->removeFromParent();
    scene_ = nullptr;
    awaitReplies();
    runFor(0.5);
    EXPECT_EQ(positionOf("e6"), 1);
    EXPECT_NE(uploaded().find("e6:1"), std::string::npos);
}

TEST_F(ZhuangBeiGengHuanPanelTest, APositionWithoutPetOffersNoUnwornPieces) {
    // Clears the six positions before the screen opens, so it starts on position 1 with pieces but
    // without a pet.
    standDown({1, 2, 3, 4, 5, 6});
    ASSERT_NE(open(View::Information), nullptr);
    ASSERT_EQ(list()->position(), 1);
    EXPECT_EQ(list()->currentPet(), nullptr);
    // Nobody wears e1, e4 or e5 then, as nobody stands here.
    tap(change(0));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(toast(), "妳還沒有裝備可以更換哦！");
}

TEST_F(ZhuangBeiGengHuanPanelTest, ARowNamesItsWearerAndAtMostThreeStats) {
    // The first record has six stats and shows three. In the second, speed comes before hp
    // although the record names hp first, so the order is the row's own, and 7.6 is shown as 8.
    const struct {
        const char* record;
        const char* name;
        int wearer;
        Color colour;
        std::array<const char*, 3> stats;
    } cases[] = {
        {R"({"id": "x1", "eid": 200011, "fightPosition": 2,
             "attrs": {"att": 10, "def": 20, "speatt": 30, "spedef": 40, "speed": 50, "hp": 60}})",
         "木爪",
         2,
         Colors::Yellow,
         {"普攻+10", "普防+20", "特攻+30"}},
        {R"({"id": "x2", "eid": 200034, "fightPosition": 0, "attrs": {"hp": 300, "speed": 7.6}})",
         "銀鈴",
         0,
         Colors::Yellow,
         {"速度+8", "血量+300", ""}},
        {R"({"id": "", "eid": 200012, "fightPosition": 1, "attrs": {"def": 16}})",
         "木甲",
         0,
         Colors::Red,
         {"普防+16", "", ""}},
    };
    for (const auto& [record, name, wearer, colour, stats] : cases) {
        SCOPED_TRACE(name);
        Retained<EquipmentModel> shown{EquipmentModel::createWithJson(json(record))};
        ASSERT_NE(shown, nullptr);
        ZhuangBeiGengHuanUnitPanel* row = ZhuangBeiGengHuanUnitPanel::create();
        ASSERT_NE(row, nullptr);
        row->updateViewWithData(shown);
        EXPECT_EQ(row->labelMingZi()->text(), name);
        const std::string expectedWearer = wearer ? "裝備于" + petAt(wearer)->race()->chineseName() : "";
        EXPECT_EQ(row->labelZhuangBeiWeiZhi()->text(), expectedWearer);
        EXPECT_EQ(row->labelZhuangBeiWeiZhi()->textColor(), colour);
        for (int line = 0; line < ZhuangBeiGengHuanUnitPanel::kStatLines; ++line) {
            // Lines without a stat must be empty text, so a piece with one stat is checked on all
            // its lines.
            EXPECT_EQ(row->labelsMiaoShu()[line]->text(), stats[line]);
        }
        EXPECT_FALSE(row->buttonGouMai()->isVisible());
    }
}

TEST_F(ZhuangBeiGengHuanPanelTest, TheGuidePointsAtTheFirstSlotThenAtTheFirstRowsReplaceButton) {
    // Accepts a null parent, so asking for the popup's overlay gives null while no popup is open.
    const auto overlay = [](Node* parent) {
        return parent ? parent->Node::getChildByName(GuideHelper::kOverlayName) : nullptr;
    };
    const struct {
        const char* step;
        bool onList;
    } cases[] = {{"12011", true}, {"19011", true}, {"12012", false}, {"19012", false}};
    for (const auto& [step, onList] : cases) {
        SCOPED_TRACE(step);
        // The doubled braces are how the formatter writes single ones; the first step gives
        // [{"id": 12011, "des": ["Here"]}].
        setRows<GuideModel>(fmt::format(R"([{{"id": {}, "des": ["Here"]}}])", step));
        GuideManager::getInstance()->clear();
        ASSERT_NE(open(View::Information), nullptr);
        EXPECT_EQ(overlay(list()) != nullptr, onList);
        if (onList) {
            overlay(list())->removeFromParent();
            // With the first overlay removed, the one found next proves that the message makes the
            // guide point again.
            GuideManager::postMessage();
            EXPECT_NE(overlay(list()), nullptr);
            continue;
        }
        tap(change(0));
        EXPECT_EQ(overlay(popup()), nullptr) << "Not before the popup stands still";
        // The popup's step waits for the opening animation, since a pointer placed on a button
        // that is still growing would miss it.
        runFor(0.5);
        ASSERT_NE(overlay(popup()), nullptr);
        overlay(popup())->removeFromParent();
        GuideManager::postMessage();
        EXPECT_NE(overlay(popup()), nullptr);
        EXPECT_FALSE(hasLogged("Missing picture")) << log();
    }
}

}  // namespace
}  // namespace Testing
