/*
 * Drives the compose tab of the skill screen on a stage with a sample player who owns four kinds
 * of chip, and checks what it shows, posts and plays. The fixture stands in for the screen: it
 * puts the panel in a layer, hands it a chip and a faction filter, runs frames until the tile list
 * is full, and records the chip messages that the panel posts. Tests then act by touch, by
 * changing the item counts, or by calling the panel as the screen would, and read the result back
 * from its parts. The reveal tests also hand over a touch-blocking layer, which the panel has to
 * remove when the book appears.
 */
#include "core/nodes/ActionSpeed.h"
#include "core/nodes/AnimationSprite.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/LuaManager.h"
#include "core/script/RichUI.h"
#include "core/tables/ResourceModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Text.h"
#include "game/pets/tables/FactionModel.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/skills/SkillHeChengPanel.h"
#include "support/GameTest.h"
#include "support/Layout.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Panel = SkillHeChengPanel;

// The advanced player, with two more kinds: 12 of the 10 needed of 500001 (faction 4), exactly 10 of 500002
// (faction 8), 4 of 500101 and 3 of 500102 (both faction 99).
constexpr const char* kMore = "500001";
// The boundary case: 10 owned of 10 needed has to count as enough, so a strict "more than" in the
// panel would show here.
constexpr const char* kExact = "500002";
// Two kinds below ten that share a faction, so one filter lets in two tiles. Their order among the
// owned chips is left to the game's sorting and read from there.
constexpr const char* kShort = "500101";
constexpr const char* kShorter = "500102";

// Listens on the numbered bus in the screen's place. The callbacks capture the fixture, so posts_
// collects the messages of whichever panel the test has open.
class SkillComposeTabTest : public GameTest, public ObserverListener_Old {
protected:
    // The narrow screen is chosen before the sign-in and before a panel exists, so everything that
    // measures the screen finds its final size.
    explicit SkillComposeTabTest(bool narrow = false) {
        if (narrow) {
            useNarrowScreen();
        }
        // Only the two extra kinds are named here. The 12 of 500001 and the 4 of 500101 belong to
        // the sample player already.
        signInAsAdvanced(R"({"item": {"500002": 10, "500102": 3}})");
        downloadBelongings();
        for (const ObserverKey key : {SkillChipSelected, SkillChipComposeRequested}) {
            // The key is captured by value, so one callback body serves both messages and still
            // records which of them came. A null chip is written as "null" instead of being
            // dereferenced.
            ObserverManager_Old::getInstance()->addObserver<SkillChipModel>(
                key, this, [this, key](SkillChipModel* chip) { posts_.emplace_back(key, chip ? chip->id() : "null"); });
        }
    }

    /// On the stage as the screen opens the tab: the chip shown, then the list, which fills a tile a frame.
    Panel* open(const std::string& chipId, const std::string& faction = Panel::kAllFactions) {
        // The fixture holds the layer and the layer holds the panel. The raw pointer returned
        // below is therefore good while screen_ keeps this layer.
        screen_ = onStage(Layout::create());
        Panel* panel = Panel::create();
        screen_->addChild(panel);
        panel->updateViewWithSkillChip(chip(chipId), faction);
        panel->updateLieBiao(chip(chipId), faction);
        // The fill spends a frame on each owned chip, including those that the filter leaves out,
        // so the count comes from the owned list and not from the tiles. Four kinds give five
        // frames, one to spare; with none owned, one frame still runs.
        runFrames(static_cast<int>(ItemManager::getInstance()->getSortedSkillChipList().size()) + 1);
        return panel;
    }

    // An empty id stands for "no chip", which lets open("") pass null to the panel as the screen
    // does when nothing is owned.
    static SkillChipModel* chip(const std::string& id) { return id.empty() ? nullptr : findRow<SkillChipModel>(id); }

    // Writes the tiles as "id@tag" joined by spaces, such as "500001@0 500002@1". One comparison
    // then covers which chips have tiles, their order and their numbering.
    static std::string tileIds(const Panel& panel) {
        std::string ids;
        for (JiNengTuBiaoPanel* tile : panel.tiles()) {
            ids += (ids.empty() ? "" : " ") + tile->skillChip()->id() + "@" + std::to_string(tile->tag());
        }
        return ids;
    }

    // Gives the tag of the lit tile, or -1 when none is lit. A second lit tile fails the test
    // here, so callers need not check that the highlight is unique.
    static int highlighted(const Panel& panel) {
        int found = -1;
        for (JiNengTuBiaoPanel* tile : panel.tiles()) {
            if (tile->parts().imageXuanZhong->isVisible()) {
                EXPECT_EQ(found, -1) << "Two tiles are lit";
                found = tile->tag();
            }
        }
        return found;
    }

    // Fails the test and gives null when the chip has no tile. The failure does not stop the test,
    // so a caller that goes on to use the tile should assert it first.
    static JiNengTuBiaoPanel* tileOf(const Panel& panel, const std::string& chipId) {
        for (JiNengTuBiaoPanel* tile : panel.tiles()) {
            if (tile->skillChip()->id() == chipId) return tile;
        }
        ADD_FAILURE() << "No tile of " << chipId;
        return nullptr;
    }

    /// The book's description as laid out, whose box is its rows'.
    static const Node* description(const Panel& panel) {
        // The child with the tag is a wrapper, and the text inside it carries the measured size. A
        // missing child gives null, because dynamic_cast passes null through.
        const auto* text = dynamic_cast<const RichUI*>(panel.getChildByTag(Panel::kDescriptionTag));
        return text ? text->richText() : nullptr;
    }

    /// The layers that block the screen, which the screen adds to the panel.
    static int shields(const Panel& panel) {
        // Counts by type, so it needs no pointer to a layer that may have been destroyed
        // meanwhile. Zero means that the reveal has given the screen back.
        return static_cast<int>(std::ranges::count_if(
            panel.children(), [](const Node* child) { return dynamic_cast<const TouchShield*>(child); }));
    }

    // Gives the messages since the last call as "key:id", such as "304:500101", and forgets them.
    // Each check thus sees just its own step, and an empty string means that nothing was posted.
    std::string takePosts() {
        std::string joined;
        for (const auto& [key, id] : posts_) joined += (joined.empty() ? "" : " ") + std::to_string(key) + ":" + id;
        posts_.clear();
        return joined;
    }

    /// The chips owned, in the order of the list.
    static std::vector<std::string> ownedIds() {
        // The order is the item manager's, so tests that need positions ask for it here. The ids
        // are copies and stay as they are when the bag changes later.
        std::vector<std::string> ids;
        for (const ItemModel* item : ItemManager::getInstance()->getSortedSkillChipList())
            ids.push_back(item->itemId());
        return ids;
    }

    // Message key and chip id, in the order of arrival.
    std::vector<std::pair<int, std::string>> posts_;
    // Keeps the layer, and through it the panel, alive between the steps of a test.
    Retained<Layout> screen_;
};

// Goes through the fill frame by frame, so it sets up the panel itself: open() would already have
// run the frames that are being counted.
TEST_F(SkillComposeTabTest, TheListGetsATileAFrameForTheChipsThatTheFilterLetsIn) {
    const std::vector<std::string> owned = ownedIds();
    ASSERT_EQ(owned.size(), 4U);
    std::string all;
    // Builds the unfiltered expectation in the format of tileIds(), with each chip's place in the
    // owned list as its tag.
    for (std::size_t index = 0; index < owned.size(); ++index) {
        all += (all.empty() ? "" : " ") + owned[index] + "@" + std::to_string(index);
    }
    // Both iterators point into the same vector, so the smaller one belongs to the chip that is
    // sorted first. The test then holds whichever way the two chips of faction 99 are sorted.
    const std::string first99 =
        std::ranges::find(owned, kShort) < std::ranges::find(owned, kShorter) ? kShort : kShorter;
    const std::string second99 = first99 == kShort ? kShorter : kShort;

    // `selected` is a place among the tiles shown, not among the chips owned. `shown` is the chip
    // that the panel is asked to select.
    struct Case {
        std::string faction;
        std::string shown;
        std::string tiles;
        int selected;
    };
    // With "99" the later of two tiles is chosen, so the index is 1 although the chip may stand
    // third or fourth among those owned. With "77" nothing passes the filter: no tiles, and the
    // index stays 0.
    const Case cases[] = {
        {"ALL", owned[2], all, 2},
        {"4", kMore, std::string{kMore} + "@0", 0},
        {"99", second99, first99 + "@0 " + second99 + "@1", 1},
        {"77", kMore, "", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.faction);
        screen_.reset();
        screen_ = onStage(Layout::create());
        Panel* panel = Panel::create();
        screen_->addChild(panel);
        // Called without updateViewWithSkillChip, which shows that filling the list is enough to
        // set the current chip, as the last check of the loop expects.
        panel->updateLieBiao(chip(each.shown), each.faction);
        EXPECT_EQ(panel->factionFilter(), each.faction);
        EXPECT_TRUE(panel->tiles().empty()) << "Not before the next frame";
        // One owned chip a frame, whether or not it gets a tile.
        for (int frame = 1; frame <= static_cast<int>(owned.size()); ++frame) {
            runFrames();
            // loadedIndex counts the owned chips looked at, not the tiles made. With faction "4"
            // it still reaches 4, although there is one tile.
            EXPECT_EQ(panel->loadedIndex(), frame);
            EXPECT_EQ(panel->loadNum(), 1);
        }
        EXPECT_EQ(tileIds(*panel), each.tiles);
        // The panel keeps its tiles beside the list widget's items, and the two have to agree in
        // number.
        EXPECT_EQ(panel->diBuLieBiao()->itemCount(), static_cast<int>(panel->tiles().size()));
        EXPECT_EQ(panel->selectedIndex(), each.selected);
        // An index of 0 alone does not prove a lit tile: with "77" the index is 0 and there is no
        // tile to light.
        EXPECT_EQ(highlighted(*panel), each.tiles.empty() ? -1 : each.selected) << "The chip shown is lit";
        for (JiNengTuBiaoPanel* tile : panel->tiles()) {
            // 0.8 is the scale of a tile at rest. The tap test relies on it when a press shrinks
            // the tile to 0.64.
            EXPECT_FLOAT_EQ(tile->scaleX(), 0.8F);
            EXPECT_EQ(tile->userData(), tile->skillChip());
            // The expectation is asked of the item itself, so the red point has to follow the
            // game's own rule for composing and not a number repeated here.
            EXPECT_EQ(tile->parts().imageRedPoint->isVisible(),
                      ItemManager::getInstance()->getItemById(tile->skillChip()->id())->canComposite());
        }
        EXPECT_EQ(panel->currentChipModel(), chip(each.shown));
    }
}

// One panel shows every case in turn, so whatever a chip leaves behind would spoil the next one.
// The panel opens on a chip with enough, and the cases then go to too few, enough, enough and too
// few, which switches each mark both ways.
TEST_F(SkillComposeTabTest, AChipShowsItsBookItsCountsAndWhetherItCanBeComposed) {
    Panel* panel = open(kMore);
    struct Case {
        const char* chip;
        const char* owned;
        bool enough;
    };
    const Case cases[] = {{kShort, "4", false}, {kExact, "10", true}, {kMore, "12", true}, {kShorter, "3", false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.chip);
        SkillChipModel* shown = chip(each.chip);
        panel->updateViewWithSkillChip(shown, "ALL");
        EXPECT_EQ(panel->currentChipModel(), shown);
        EXPECT_EQ(panel->imageXiBie()->picture(), shown->factionModel()->icon());
        // This label holds a single blank. The name goes to the other label, made of the book's
        // name and a suffix, and not of the chip's own name.
        EXPECT_EQ(panel->labelSuiPianMingZi1()->text(), " ");
        EXPECT_EQ(panel->labelJiNengMingZi()->text(), shown->skillBook()->chineseName() + "碎片");
        EXPECT_EQ(panel->labelSuiPianShuLiang()->text(), each.owned);
        EXPECT_EQ(panel->labelSuiPianShuLiangMax()->text(), "10");
        // The colour turns at the needed amount: 10 of 10 is green, 4 of 10 is red. The hint, the
        // button's brightness and both glows below depend on the same condition and have to turn
        // together with it.
        EXPECT_EQ(panel->labelSuiPianShuLiang()->color(), each.enough ? Colors::Green : Colors::Red);
        EXPECT_EQ(panel->labelSuiPianShuLiang()->outlineWidth(), 3);
        EXPECT_EQ(panel->labelSuiPianShuLiangMax()->outlineWidth(), 3);
        EXPECT_EQ(panel->imageBuZuTiShi()->isVisible(), !each.enough);
        EXPECT_EQ(panel->buttonHeCheng()->isBright(), each.enough);
        // Asserted and not just expected, because the next lines dereference both effects.
        ASSERT_NE(panel->composeButtonEffect(), nullptr);
        ASSERT_NE(panel->composeButtonFrameEffect(), nullptr);
        EXPECT_EQ(panel->composeButtonEffect()->isVisible(), each.enough);
        EXPECT_EQ(panel->composeButtonFrameEffect()->isVisible(), each.enough);

        // One icon a holder, and one description, however often a chip is shown.
        ASSERT_EQ(panel->panelJiNengShuTuBiao()->childCount(), 1);
        ASSERT_EQ(panel->panelSuiPianTuBiao()->childCount(), 1);
        // Both icons are tiles of the same class. They differ in what they were given: the left
        // one answers with a book, the other with a chip.
        EXPECT_EQ(panel->bookIcon()->skillBook(), shown->skillBook());
        EXPECT_FALSE(panel->bookIcon()->parts().labelShuLiang->isVisible()) << "The book shows no count";
        EXPECT_EQ(panel->chipIcon()->skillChip(), shown);
        // Counts every child with the tag, since getChildByTag gives one node and would not reveal
        // a second description lying over the first.
        EXPECT_EQ(std::ranges::count_if(panel->children(),
                                        [](const Node* child) { return child->tag() == Panel::kDescriptionTag; }),
                  1);
        // Position and order are read from the tagged wrapper, while width and text are read from
        // the rich text inside it.
        const Node* text = panel->getChildByTag(Panel::kDescriptionTag);
        EXPECT_EQ(text->position(), (Vec2{266, 260}));
        EXPECT_EQ(text->localZOrder(), 2);
        EXPECT_FLOAT_EQ(description(*panel)->getContentSize().width, 600);
        EXPECT_EQ(static_cast<const RichText*>(description(*panel))->text(), shown->skillBook()->description());
    }
    // The state after the last case: too few chips still show the normal view. The notice in its
    // place is for owning none at all.
    EXPECT_FALSE(panel->panelSuiPianYongWan()->isVisible());
    EXPECT_TRUE(panel->panelNormal()->isVisible());
    // The holder ends 20 above 263, at 283. Showing four chips in the loop must not raise it four
    // times.
    EXPECT_EQ(panel->panelJiNengShuTuBiao()->position(), (Vec2{725, 263 + 20})) << "The book's holder is raised";
    // The halo lies over the button, the frame over both.
    EXPECT_EQ(panel->composeButtonEffect()->parent(), panel->panelNormal());
    // The halo and the button share a parent, so their orders can be compared directly, and the
    // halo's offset of (5, 3) is measured from the button's own position.
    EXPECT_EQ(panel->composeButtonEffect()->localZOrder(), 1);
    EXPECT_EQ(panel->composeButtonEffect()->position(), (panel->buttonHeCheng()->position() + Vec2{5, 3}));
    EXPECT_EQ(panel->composeButtonFrameEffect()->localZOrder(), 100);
    // A picture or armature that cannot be loaded leaves its mark in the log, so the log is
    // searched for the resources that this view uses.
    for (const char* missing : {"resource/images/skill", "Missing armature", "resource/images/icons"}) {
        EXPECT_FALSE(hasLogged(missing)) << log();
    }
}

// Shows incomplete chips on a panel that has just shown a complete one. What matters is what
// becomes of the earlier chip's parts: some are cleared and some are kept.
TEST_F(SkillComposeTabTest, WhatTheTablesLackLeavesItsPartOfTheViewEmptyOrAsItWas) {
    // 500090 makes a book that the table lacks; 500091 is of a faction that it lacks.
    addRows<SkillChipModel>(
        R"([{"id": 500090, "chinesename": "無名殘頁", "skillbook": 409999, "amount": 5, "faction": 4},
                                {"id": 500091, "chinesename": "怪殘頁", "skillbook": 400002, "amount": 5, "faction": 77}])");
    Panel* panel = open(kMore);
    const std::string badge = panel->imageXiBie()->picture();
    // Without this, the comparison below could succeed on two empty names.
    ASSERT_FALSE(badge.empty());

    // Its faction is missing but its book exists, so the name changes while the badge remains that
    // of the chip before.
    panel->updateViewWithSkillChip(chip("500091"), "ALL");
    EXPECT_EQ(panel->imageXiBie()->picture(), badge) << "The badge stays";
    EXPECT_EQ(panel->labelJiNengMingZi()->text(), "燈火秘笈碎片");

    // Here the book is missing and the faction exists. All that comes from the book goes, meaning
    // icon, name and description, while the chip's own icon and its count, 0 of 5, are still
    // shown.
    panel->updateViewWithSkillChip(chip("500090"), "ALL");
    EXPECT_EQ(panel->currentChipModel(), chip("500090"));
    EXPECT_EQ(panel->panelJiNengShuTuBiao()->childCount(), 0);
    EXPECT_EQ(panel->bookIcon(), nullptr);
    EXPECT_EQ(panel->labelJiNengMingZi()->text(), "");
    EXPECT_EQ(panel->getChildByTag(Panel::kDescriptionTag), nullptr);
    EXPECT_EQ(panel->panelSuiPianTuBiao()->childCount(), 1);
    EXPECT_EQ(panel->labelSuiPianShuLiang()->text(), "0");
    EXPECT_EQ(panel->labelSuiPianShuLiangMax()->text(), "5");

    // Its reveal shows the script's panel without a book, and frees the screen.
    Node* layer = TouchShield::create(Color{255, 255, 255, 0});
    // The layer goes to the panel's child order 200, and the panel also gets the pointer, since it
    // has to remove the layer itself.
    panel->addChild(layer, 200);
    panel->getCompleteSkillBook(layer, chip("500090"));
    panel->tuBiaoAction();
    // Long enough for the book's appearance after a second and a half, with 0.4 seconds to spare.
    runFor(1.9);
    EXPECT_EQ(shields(*panel), 0);
    EXPECT_NE(panel->find("gui.ui.share.getThing"), nullptr);

    // A null chip empties the list and leaves the rest.
    panel->updateViewWithSkillChip(nullptr, "ALL");
    // The current chip survives on purpose in this expectation: a null chip clears the tiles but
    // is not taken over as the chip shown.
    EXPECT_EQ(panel->diBuLieBiao()->itemCount(), 0);
    EXPECT_TRUE(panel->tiles().empty());
    EXPECT_EQ(panel->currentChipModel(), chip("500090"));
}

// With nothing owned, the screen has no chip to pass, so both calls in open("") get null.
TEST_F(SkillComposeTabTest, WithoutChipsTheNoticeTakesThePlaceOfTheView) {
    for (const std::string& id : ownedIds()) {
        // Takes away the whole count of each kind. The loop runs over copied ids, so the manager
        // may change its list meanwhile.
        ItemManager::getInstance()->subItem(id, ItemManager::getInstance()->getItemCount(id));
    }
    Panel* panel = open("");
    EXPECT_TRUE(panel->panelSuiPianYongWan()->isVisible());
    EXPECT_FALSE(panel->panelNormal()->isVisible());
    // The halo is a child of the hidden view, yet its own flag is checked too, so it does not
    // depend on its parent to stay unseen.
    EXPECT_FALSE(panel->composeButtonEffect()->isVisible());
    EXPECT_FALSE(panel->composeButtonFrameEffect()->isVisible());
    EXPECT_TRUE(panel->tiles().empty());
    EXPECT_EQ(panel->currentChipModel(), nullptr);
}

TEST_F(SkillComposeTabTest, ATapOnAnotherTileAsksTheScreenToShowItsChip) {
    Panel* panel = open(kMore);
    // Drops whatever was posted while the panel opened, so that the check after the tap sees the
    // tap's message alone.
    takePosts();
    RecordedSounds sounds;
    JiNengTuBiaoPanel* other = tileOf(*panel, kShort);
    ASSERT_NE(other, nullptr);

    // Press and release are separate steps so that the held state can be read: 0.8 times 0.8 gives
    // 0.64, and letting go restores 0.8.
    press(other);
    EXPECT_FLOAT_EQ(other->scaleX(), 0.64F);
    release();
    EXPECT_FLOAT_EQ(other->scaleX(), 0.8F);
    EXPECT_EQ(takePosts(), std::string{"304:"} + kShort);
    // The panel does not wait for the listener's answer: its current chip, its index and the
    // highlight have already moved when the message arrives.
    EXPECT_EQ(panel->currentChipModel(), chip(kShort));
    EXPECT_EQ(panel->selectedIndex(), other->tag());
    EXPECT_EQ(highlighted(*panel), other->tag());
    EXPECT_EQ(sounds.effects.size(), 1U);
    EXPECT_EQ(scene()->find("gui.ui.dialogs.ToolInfoDialog"), nullptr) << "The tile's own dialog does not open";

    // The chip shown asks nothing; a drag along the list chooses nothing.
    tap(other);
    EXPECT_EQ(takePosts(), "");
    JiNengTuBiaoPanel* more = tileOf(*panel, kMore);
    // The finger travels 40 before it lifts, which makes this a scroll. The tile still has to
    // return to its full scale, although the touch chose nothing.
    press(more);
    moveFingerBy({40, 0});
    release();
    EXPECT_FLOAT_EQ(more->scaleX(), 0.8F);
    EXPECT_EQ(takePosts(), "");
    EXPECT_EQ(panel->currentChipModel(), chip(kShort));
}

// With 4 of 10 the button is dimmed but still answers. The panel passes the request on and leaves
// the decision to whoever listens.
TEST_F(SkillComposeTabTest, TheComposeButtonAsksTheScreenWhetherOrNotThereAreEnough) {
    Panel* panel = open(kShort);
    RecordedSounds sounds;
    tap(panel->buttonHeCheng());
    EXPECT_EQ(takePosts(), std::string{"311:"} + kShort);
    panel->updateViewWithSkillChip(chip(kMore), "ALL");
    tap(panel->buttonHeCheng());
    EXPECT_EQ(takePosts(), std::string{"311:"} + kMore);
    EXPECT_THAT(sounds.effects, ::testing::Each(::testing::EndsWith("sound/s2011.mp3")));
    EXPECT_EQ(sounds.effects.size(), 2U);
    // No request has gone out after two taps, so composing takes more than the panel: it posts the
    // chip, and a listener has to act on it.
    EXPECT_TRUE(server_.requests("item/mergeskillbook").empty()) << "The screen sends it";
}

TEST_F(SkillComposeTabTest, AfterAComposeTheSelectedTileCountsAgainOrGoes) {
    Panel* panel = open(kMore);
    JiNengTuBiaoPanel* more = tileOf(*panel, kMore);
    ASSERT_NE(more, nullptr);
    // 12 less the 10 that a book costs leaves 2, which is below the need again. The panel learns
    // of it through the next call.
    ItemManager::getInstance()->subItem(kMore, 10);
    panel->updateSuiPianTuBiaoCount();
    EXPECT_EQ(more->parts().labelShuLiang->text(), "2");
    EXPECT_FALSE(more->parts().imageRedPoint->isVisible());
    EXPECT_EQ(panel->labelSuiPianShuLiang()->text(), "2");
    EXPECT_FALSE(panel->buttonHeCheng()->isBright());

    // Which tile stays chosen when one goes: the one before it, or the first.
    const std::vector<std::string> owned = ownedIds();
    // The positions before removal of the chosen tile and of the one that goes, and the position
    // that is chosen afterwards.
    struct Case {
        int selected;
        int removed;
        int selectedAfter;
    };
    // Removing tile 0 while it is chosen leaves 0, now the next chip; removing a chosen 2 falls
    // back to 1. Removing 1 while 3 is chosen gives 2, which is still the same chip, one place
    // further left. Removing 3 leaves a chosen 1 alone.
    const Case cases[] = {{0, 0, 0}, {2, 2, 1}, {3, 1, 2}, {1, 3, 1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.removed);
        screen_.reset();
        // Each case starts from a full list. Nothing was taken from the bag by the case before, so
        // the four tiles are built anew.
        panel = open(owned[each.selected]);
        ASSERT_EQ(panel->selectedIndex(), each.selected);
        const std::string& gone = owned[each.removed];
        // The first argument is the chip shown and the second the id of the tile to remove. The
        // tile goes because of the id, although the manager still counts the chip as owned.
        panel->removeSuiPianFromListView(panel->currentChipModel(), gone);
        std::vector<std::string> left = owned;
        // Makes the expected order: the owned ids without the one that went, the others unmoved.
        std::erase(left, gone);
        ASSERT_EQ(panel->tiles().size(), left.size());
        for (std::size_t index = 0; index < left.size(); ++index) {
            EXPECT_EQ(panel->tiles()[index]->skillChip()->id(), left[index]);
            // Tags double as positions, so those behind the gap have to move down by one. A stale
            // tag would make the next tap choose the wrong index.
            EXPECT_EQ(panel->tiles()[index]->tag(), static_cast<int>(index));
            EXPECT_EQ(panel->diBuLieBiao()->itemAt(static_cast<int>(index)), panel->tiles()[index].get());
        }
        EXPECT_EQ(panel->selectedIndex(), each.selectedAfter);
        EXPECT_EQ(highlighted(*panel), each.selectedAfter);
        // Index, highlight, current chip and large icon have to name the same chip after the
        // removal.
        EXPECT_EQ(panel->currentChipModel(), chip(left[each.selectedAfter]));
        EXPECT_EQ(panel->chipIcon()->skillChip(), chip(left[each.selectedAfter]));
    }
}

// Faction "4" leaves a single tile, so its removal leaves no neighbour to choose. The view goes on
// showing the old chip while the current chip becomes null.
TEST_F(SkillComposeTabTest, RemovingTheOnlyTileKeepsTheViewAndLeavesNoChipToCompose) {
    Panel* panel = open(kMore, "4");
    ASSERT_EQ(panel->tiles().size(), 1U);
    panel->removeSuiPianFromListView(panel->currentChipModel(), kMore);
    EXPECT_TRUE(panel->tiles().empty());
    EXPECT_EQ(panel->diBuLieBiao()->itemCount(), 0);
    EXPECT_EQ(panel->chipIcon()->skillChip(), chip(kMore));
    EXPECT_EQ(panel->labelJiNengMingZi()->text(), "滾燙蒸氣秘笈碎片");
    EXPECT_EQ(panel->currentChipModel(), nullptr) << "The screen takes over no chip";
    // Counting again without a current chip has to be harmless and keep the icon that is
    // displayed.
    panel->updateSuiPianTuBiaoCount();
    EXPECT_EQ(panel->chipIcon()->skillChip(), chip(kMore));
}

// Removes chips between two frames of the fill, one with a tile and one still waiting.
TEST_F(SkillComposeTabTest, AChipUsedUpWhileTheListFillsGetsNoTile) {
    const std::vector<std::string> owned = ownedIds();
    screen_ = onStage(Layout::create());
    Panel* panel = Panel::create();
    screen_->addChild(panel);
    panel->updateLieBiao(chip(owned[0]), "ALL");
    // Two frames have built the tiles of the first two chips. The other two are still to come.
    runFrames(2);
    // The fourth chip has no tile yet and is still in the item manager, so the panel has to leave
    // it out when its turn comes. Removing the first, which has a tile, must not make the fill
    // skip the third or misnumber it.
    panel->removeSuiPianFromListView(nullptr, owned[3]);
    panel->removeSuiPianFromListView(nullptr, owned[0]);
    runFrames(4);
    EXPECT_EQ(tileIds(*panel), owned[1] + "@0 " + owned[2] + "@1");
}

// Starts the reveal with the calls that belong to it and then samples it at three times: at once,
// after about a second, and after the book has appeared.
TEST_F(SkillComposeTabTest, TheRevealPlaysItsEffectsAndShowsTheBookAfterASecondAndAHalf) {
    Panel* panel = open(kMore);
    // A fully transparent layer: it is there to stop touches, not to be seen.
    Node* layer = TouchShield::create(Color{255, 255, 255, 0});
    panel->addChild(layer, 200);
    RecordedSounds sounds;
    // Hands over the layer and the chip first; the three calls after it start the effects and the
    // flights.
    panel->getCompleteSkillBook(layer, chip(kMore));
    panel->composeEffect();
    panel->tuBiaoAction();
    panel->jianTouEffect();
    EXPECT_THAT(sounds.effects, ::testing::ElementsAre(::testing::EndsWith("sound/s2036.mp3")));
    // The name is overloaded: the call above on the plain panel plays the effect, while the const
    // one gives the sprite that is playing. Without as_const this line would start the effect
    // again.
    const auto* left = dynamic_cast<const AnimationSprite*>(std::as_const(*panel).composeEffect());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->localZOrder(), 101);
    EXPECT_EQ(left->position(), (Vec2{397, 397}));
    EXPECT_DOUBLE_EQ(left->speed(), 3);
    // The right burst has no accessor, so it is found by type and by its order of 10, which sets
    // it apart from the left one at 101.
    const auto rightBurst = [panel]() -> const AnimationSprite* {
        for (const Node* child : panel->children()) {
            const auto* burst = dynamic_cast<const AnimationSprite*>(child);
            if (burst && burst->localZOrder() == 10) return burst;
        }
        return nullptr;
    };
    EXPECT_EQ(rightBurst(), nullptr) << "Not before a second";
    // The chip flies in and the book out, both over the view.
    const auto flights = [panel] {
        // Looks at direct children only. The icons inside the two holders are tiles as well, but
        // they lie a level deeper and are not counted.
        return std::ranges::count_if(panel->panelNormal()->children(),
                                     [](const Node* child) { return dynamic_cast<const JiNengTuBiaoPanel*>(child); });
    };
    EXPECT_EQ(flights(), 2);
    // They start and end on the holders' icons.
    for (const Node* child : panel->panelNormal()->children()) {
        const auto* flight = dynamic_cast<const JiNengTuBiaoPanel*>(child);
        if (!flight) continue;
        // A flight with a chip is compared with the chip's icon, one without is the book. Centres
        // in world space are used, because a flight and its icon have different parents.
        const Node* icon = flight->skillChip() ? static_cast<const Node*>(panel->chipIcon()) : panel->bookIcon();
        EXPECT_LT(distanceBetween(centerOf(flight), centerOf(icon)), 1);
    }

    // Just past the first second: the second sound and the right burst have started, but the book
    // is not due yet.
    runFor(1.05);
    EXPECT_THAT(sounds.effects,
                ::testing::ElementsAre(::testing::EndsWith("sound/s2036.mp3"), ::testing::EndsWith("sound/s2037.mp3")));
    const AnimationSprite* right = rightBurst();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->position(), (Vec2{750, 397}));
    EXPECT_FLOAT_EQ(right->scaleX(), 2);
    EXPECT_DOUBLE_EQ(right->speed(), ActionSpeed::Normal.factor()) << "The right half plays at its own pace";
    EXPECT_EQ(shields(*panel), 1) << "The screen stays blocked";
    EXPECT_EQ(panel->find("gui.ui.share.getThing"), nullptr);

    // Brings the total to 1.85 seconds, beyond the second and a half that the book takes to
    // appear.
    runFor(0.8);
    EXPECT_EQ(shields(*panel), 0);
    Node* result = panel->find("gui.ui.share.getThing");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->parent(), panel);
    // 300 puts the result over the place of the blocking layer at 200 and over the left burst at
    // 101.
    EXPECT_EQ(result->localZOrder(), 300);
    // The result comes from a script and its children are recognised by type, content and
    // position. The last child of each type decides its flag.
    bool hasBook = false;
    bool hasName = false;
    for (const Node* child : result->children()) {
        if (const auto* book = dynamic_cast<const JiNengTuBiaoPanel*>(child)) {
            hasBook = book->skillBook() == chip(kMore)->skillBook() && book->position() == Vec2{511, 288};
        }
        if (const auto* name = dynamic_cast<const Text*>(child)) {
            hasName = name->text() == "滾燙蒸氣秘笈" && name->position() == Vec2{561.2F, 266};
        }
    }
    EXPECT_TRUE(hasBook);
    EXPECT_TRUE(hasName);
    // Nothing temporary remains: the flying tiles are gone, and the accessor no longer gives a
    // burst that has finished.
    EXPECT_EQ(flights(), 0);
    EXPECT_EQ(std::as_const(*panel).composeEffect(), nullptr);
    for (const char* missing : {"skillCompose", "JianTou_Guang", "Pet_SkilCompose"}) {
        EXPECT_FALSE(hasLogged(missing)) << log();
    }
}

// Points both effects at a path without sheets. The removal of the layer and the result panel must
// not hang on the end of an animation that never started.
TEST_F(SkillComposeTabTest, WithoutTheBurstsSheetsTheRevealStillEnds) {
    addRows<ResourceModel>(R"([{"id": 206, "path": "resource/none"}, {"id": 305, "path": "resource/none"}])");
    Panel* panel = open(kMore);
    Node* layer = TouchShield::create(Color{255, 255, 255, 0});
    panel->addChild(layer, 200);
    panel->getCompleteSkillBook(layer, chip(kMore));
    panel->composeEffect();
    panel->tuBiaoAction();
    panel->jianTouEffect();
    EXPECT_EQ(std::as_const(*panel).composeEffect(), nullptr);
    runFor(1.9);
    EXPECT_EQ(shields(*panel), 0);
    EXPECT_NE(panel->find("gui.ui.share.getThing"), nullptr);
}

// The reveals start half a second apart, so the second begins while the first still runs. Each has
// its own layer, and both layers have to go.
TEST_F(SkillComposeTabTest, ARevealAskedForBeforeTheLastEndedFreesTheScreenToo) {
    Panel* panel = open(kMore);
    for (int reveal = 0; reveal < 2; ++reveal) {
        Node* layer = TouchShield::create(Color{255, 255, 255, 0});
        panel->addChild(layer, 200);
        panel->getCompleteSkillBook(layer, chip(kMore));
        runFor(0.5);
    }
    // The first reveal is now 2.4 seconds old and the second 1.9, so both are past their end.
    runFor(1.4);
    EXPECT_EQ(shields(*panel), 0);
    // Counts by name, because find() gives one node and could not tell one result from two.
    EXPECT_EQ(std::ranges::count_if(panel->children(),
                                    [](const Node* child) { return child->name() == "gui.ui.share.getThing"; }),
              2);
}

// Samples the jump early, when the holder is below its place, and after 0.23 seconds in all, when
// it must be back exactly and not merely near.
TEST_F(SkillComposeTabTest, TheChipsHolderJumpsAndComesBack) {
    Panel* panel = open(kMore);
    const Vec2 start = panel->panelSuiPianTuBiao()->position();
    panel->playSuiPianTuBiaoAction();
    runFor(0.03);
    EXPECT_LT(panel->panelSuiPianTuBiao()->position().y, start.y);
    runFor(0.2);
    EXPECT_EQ(panel->panelSuiPianTuBiao()->position(), start);
}

TEST_F(SkillComposeTabTest, TheViewIsLaidOutSoThatEachPartCanBeRead) {
    // A chip with too few owned, so that the hint about the shortage is visible and takes its room
    // among the parts compared.
    Panel* panel = open(kShort);
    runFor(0.2);
    const Node* parts[] = {panel->chipIcon(),
                           panel->bookIcon(),
                           panel->imageXiBie(),
                           panel->labelJiNengMingZi(),
                           panel->labelSuiPianShuLiang(),
                           panel->find("Label_XieGang"),
                           panel->labelSuiPianShuLiangMax(),
                           panel->imageBuZuTiShi(),
                           panel->imagesJianTou()[0],
                           panel->imagesJianTou()[1],
                           panel->buttonHeCheng(),
                           panel->buttonShaiXuan(),
                           description(*panel),
                           panel->diBuLieBiao()};
    // The screen's back button keeps the top left corner, its tabs the bottom right.
    const Rect backButton{{0, 570}, {140, 70}};
    // Runs from x 640 to 1136, the right edge of the 1136 by 640 stage, and 110 up from the
    // bottom.
    const Rect tabs{{640, 0}, {496, 110}};
    expectApart(parts);
    for (const Node* one : parts) {
        ASSERT_NE(one, nullptr);
        const Rect part = worldBoxOf(one);
        EXPECT_TRUE(Rect({0, 0}, {1136, 640}).contains(part.origin)) << one->name();
        EXPECT_FALSE(overlap(part, backButton) || overlap(part, tabs)) << one->name();
    }
    // The flying icons meet the holders' icons.
    EXPECT_EQ(panel->chipIcon()->anchorPoint(), (Vec2{0.5F, 0.5F}));
    EXPECT_FALSE(hasLogged("resource/images/skill")) << log();
}

TEST_F(SkillComposeTabTest, TheGuidePointsAtTheComposeButtonAndAgainWhenAsked) {
    // Leaves a single guide step in the table, so no other step can put up the overlay.
    setRows<GuideModel>(R"([{"id": 2403, "des": ["Compose"]}])");
    GuideManager::getInstance()->clear();
    Panel* panel = open(kMore);
    // The qualified name calls Node's own lookup, whatever the panel's class declares under that
    // name. It is a lambda because the overlay is removed and made again, so an old pointer would
    // be of no use.
    const auto overlay = [panel] { return panel->Node::getChildByName(GuideHelper::kOverlayName); };
    ASSERT_NE(overlay(), nullptr);
    const Node* ring = overlay()->find("Image_Ring");
    ASSERT_NE(ring, nullptr);
    // The ring's position is relative to its parent and is brought to world space before it is
    // compared with the button's centre.
    EXPECT_LT(distanceBetween(ring->parent()->toWorld(ring->position()), centerOf(panel->buttonHeCheng())), 20);

    // Takes the overlay away and posts the guide's message: the panel listens to it and has to put
    // the overlay back without being reopened.
    GuideHelper::getInstance()->removeChild(panel, GuideHelper::kOverlayName);
    ObserverManager::postMessage(GuideManager::messageKey());
    EXPECT_NE(overlay(), nullptr);
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

// The same fixture on the narrow screen, which has to be chosen in the constructor, before the
// panel reads its layout.
class SkillComposeTabNarrowTest : public SkillComposeTabTest {
protected:
    SkillComposeTabNarrowTest() : SkillComposeTabTest(true) {}
};

TEST_F(SkillComposeTabNarrowTest, TheStripUnderTheListShrinksAndMovesRight) {
    Panel* panel = open(kMore);
    const Node* strip = panel->find("Image_DiBuGunDongTiao");
    EXPECT_FLOAT_EQ(strip->scaleX(), 0.95F);
    // The strip moves 88 to the right of 320, to 408, and shrinks to 0.95 of its width.
    EXPECT_EQ(strip->position(), (Vec2{320 + 88, 60}));
    EXPECT_FALSE(panel->find("Image_38")->isVisible());
}

}  // namespace
}  // namespace Testing
