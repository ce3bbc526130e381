/*
 * Builds a list of tiles for the owned chips and, for one chosen chip, shows its icon, its book,
 * the counts and the compose button. `updateLieBiao` resets the list state and starts the filler,
 * which calls `examineChip` for one owned chip at a time; chips that pass the filter become tiles
 * in `addTile`. Taps and compose presses leave as messages, and `updateViewWithSkillChip` redraws
 * the details. `chips_` holds the owned chips and `tiles_` those shown, so under a filter their
 * indices differ; `selectedIndex_` and the tags count in `tiles_`. The reveal methods read the
 * current chip and the holders' positions, so they need a bound layout and a chip still set.
 */
#include "screens/skills/SkillHeChengPanel.h"
#include "screens/common/ListTile.h"

#include <array>

#include "core/config/Config.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/LuaManager.h"
#include "core/script/RichUI.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "core/ui/UIEffect.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "game/pets/tables/FactionModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ItemModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"

namespace Quillmoor {
namespace {

using TileType = JiNengTuBiaoType;

constexpr const char* kLayout = "JiNeng_JiNengHeCheng.json";
constexpr const char* kGuideStep = "2403";
// Put after the book's name to make the chip's label, so the label needs the chip's book.
constexpr const char* kChipSuffix = "碎片";
/// The chip's own name stands in the second label; the first stays blank.
constexpr const char* kBlankName = " ";

// The chip list along the bottom. Tiles overlap a little.
constexpr float kItemMargin = -10;

// The counts, outlined so that they read over the icons.
constexpr int kCountOutline = 3;
/// The book's holder sits this much higher than the layout has it.
constexpr Vec2 kBookHolderRaise{0, 20};
/// The holders' icons, by their centres as shares of the icon's size from the holder's corner; the flying icons of
/// a composition start and end there.
constexpr Vec2 kChipIconShare{1.0F / 3, 1.46F};
// An icon of 100 by 100 has its centre 25 to the right of the holder's corner and 147 above it.
constexpr Vec2 kBookIconShare{0.25F, 1.47F};
// Both the resting chip icon and the end of the chip's flight use this scale, so the flying copy
// matches the icon beneath it when it is removed.
constexpr float kChipIconScale = 1.2F;

// The book's description.
constexpr int kDescriptionWidth = 600;
constexpr int kDescriptionFontSize = 21;
constexpr Vec2 kDescriptionPlace{266, 260};
constexpr int kDescriptionZOrder = 2;

// The two armatures of the compose button.
constexpr Vec2 kHaloOffset{5, 3};
constexpr int kHaloZOrder = 1;

// The narrow screens' fit of the strip under the list.
constexpr float kNarrowStripScale = 0.95F;
constexpr Vec2 kNarrowStripShift{88, 0};

// The burst: its left half over the chip at once and fast, its right half over the book a second later at the
// sheet's own pace.
constexpr const char* kLeftSheet = "pet/skillCompose_Left.plist";
constexpr const char* kLeftFrames = "image/Pet_SkilComposeLeftEffect/%03d.png";
constexpr const char* kRightSheet = "pet/skillCompose_Right.plist";
constexpr const char* kRightFrames = "image/Pet_SkilComposeRightEffect/%03d.png";
constexpr Vec2 kLeftPlace{397, 397};
constexpr Vec2 kRightPlace{750, 397};
constexpr float kBurstScale = 2;
constexpr int kLeftZOrder = 101;
constexpr int kRightZOrder = 10;
constexpr double kLeftSpeed = 3;
constexpr double kRightDelay = 1;
// A prefix: `composeEffect` adds a running number, so each burst has a timer name of its own.
constexpr const char* kRightTimer = "composeEffect.right.";

// The chip that flies in and the book that flies out.
constexpr float kChipFlightFrom = 1.6F;
constexpr float kBookFlightTo = 1.3F;
constexpr double kFlightSeconds = 0.2166;
// With the flight's 0.2166 s the book is gone 1.2498 s after the start, which falls between
// `kRightDelay` (1 s) and `kResultDelay` (1.8 s) if all three are started together.
constexpr double kBookFlightDelay = 1.0332;
constexpr int kFlightZOrder = 100;

/// The jump of the chip's holder: down, up past its place and back.
constexpr std::array kStartSteps{std::pair{0.03, Vec2{0, -20}}, std::pair{0.04, Vec2{0, 45}},
                                 std::pair{0.12, Vec2{0, -25}}};

constexpr const char* kArrowGlow = "JingLingJieMian/JianTou_Guang";

// The result: the book and its name over the script's panel.
constexpr const char* kResultScript = "gui.ui.share.getThing.lua";
constexpr double kResultDelay = 1.8;
constexpr const char* kResultTimer = "getCompleteSkillBook.";
constexpr Vec2 kResultIconPlace{511, 288};
constexpr Vec2 kResultNamePlace{561.2F, 266};
constexpr int kResultNameSize = 18;
constexpr int kResultZOrder = 300;

// Null for no item and for an item whose template is of another type; `examineChip` makes no tile
// for either.
SkillChipModel* chipOf(const ItemModel* item) {
    return item ? dynamic_cast<SkillChipModel*>(item->itemTemplate()) : nullptr;
}

// A chip without a faction gives an empty id, so callers need no null test of their own.
std::string factionIdOf(const SkillChipModel& chip) {
    return chip.factionModel() ? chip.factionModel()->id() : std::string{};
}

// Compares ids, not pointers, so two models of one chip count as the same. Null equals nothing,
// not even another null.
bool sameChip(const SkillChipModel* one, const SkillChipModel* other) {
    return one && other && one->id() == other->id();
}

/// A book's tile, which shows no count.
JiNengTuBiaoPanel* bookTile(SkillBookModel* book) {
    JiNengTuBiaoPanel* tile = book ? JiNengTuBiaoPanel::create(TileType::Book) : nullptr;
    if (!tile) return nullptr;
    tile->updateWithData(book);
    tile->setCountVisible(false);
    return tile;
}

// Null for a null chip or when the tile can't be created; callers test the result before they
// place it.
JiNengTuBiaoPanel* chipTile(SkillChipModel* chip) {
    JiNengTuBiaoPanel* tile = chip ? JiNengTuBiaoPanel::create(TileType::Chip) : nullptr;
    if (tile) tile->updateWithData(chip);
    return tile;
}

}  // namespace

// Stores the chip and no more: the highlight, icons and counts stay as they are until
// `updateViewWithSkillChip` and `setSuiPianSelected` are called.
void SkillHeChengPanel::set_currentChipModel(SkillChipModel* chip) {
    currentChipModel_ = chip;
}

bool SkillHeChengPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void SkillHeChengPanel::initComponents() {
    // Must come first, since the lines below use the members that it fills.
    bindChildren();
    imageBuZuTiShi_->setVisible(false);
    panelSuiPianYongWan_->setVisible(false);
    // A relative move, so it must run once per layout: a second run would raise the holder by 40
    // instead of 20. The flying book starts from the raised place too, as it reads the holder's
    // position.
    panelJiNengShuTuBiao_->moveBy(kBookHolderRaise);
    diBuLieBiao_->setInertia(true);
    diBuLieBiao_->setBounces(true);
    diBuLieBiao_->setItemMargin(kItemMargin);
    for (Text* count : {labelSuiPianShuLiang_.get(), labelSuiPianShuLiangMax_.get()}) {
        count->setOutline(Colors::Black, kCountOutline);
    }

    glow_.build(*this, buttonHeCheng_, panelNormal_, kHaloOffset, kHaloZOrder);
    // Hidden until `showCounts` finds enough chips.
    glow_.setVisible(false);
    // The handler holds the panel weakly, so a tap that comes after the panel is gone does
    // nothing.
    buttonHeCheng_->onTap([panel = Weak{this}] {
        if (panel) panel->onComposePressed();
    });

    placeGuide();
    ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeGuide(); });
    if (DeviceManager::getInstance()->isNarrowScreen()) fitNarrowScreen();
    if (Node* decoration = root()->find("Image_38")) decoration->setVisible(false);
}

void SkillHeChengPanel::bindChildren() {
    imageXiBie_ = child<ImageView>("Image_XiBie");
    diBuLieBiao_ = child<ListView>("ListView_JiNengLieBiao");
    jianTou_ = child<ImageView>("Image_8_0");
    imageBuZuTiShi_ = child<ImageView>("Image_BuZuTiShi");
    buttonHeCheng_ = child<Button>("Button_HeCheng");
    // The filter has no handler: the list is always shown whole.
    buttonShaiXuan_ = child<Button>("Button_ShaiXuan");
    panelSuiPianTuBiao_ = child<Widget>("Panel_SuiPianTuBiao");
    panelJiNengShuTuBiao_ = child<Widget>("Panel_JiNengTuBiao");
    panelNormal_ = child<Widget>("Panel_Normal");
    panelSuiPianYongWan_ = child<Widget>("Panel_SuiPianYongWan");
    labelSuiPianMingZi1_ = child<Text>("Label_SuiPianMingZi_1");
    // Despite the member's name, this label shows the chip's name: `updateViewWithSkillChip`
    // writes the book's name with the suffix into it.
    labelJiNengMingZi_ = child<Text>("Label_SuiPianMingZi");
    labelSuiPianShuLiang_ = child<Text>("Label_SuiPianShuLiang");
    labelSuiPianShuLiangMax_ = child<Text>("Label_SuiPianShuLiang_MAX");
    // The first arrow is the one bound to `jianTou_` above, so that line has to run before this
    // one.
    imagesJianTou_ = {jianTou_, child<ImageView>("Image_8_2")};
}

void SkillHeChengPanel::fitNarrowScreen() {
    Node* strip = child("Image_DiBuGunDongTiao");
    strip->setScale(kNarrowStripScale);
    strip->moveBy(kNarrowStripShift);
}

void SkillHeChengPanel::placeGuide() {
    GuideHelper::getInstance()->setGuide(buttonHeCheng_, kGuideStep, this, 0);
}

void SkillHeChengPanel::onComposePressed() {
    playSound(Sound::kButton);
    // The screen checks the chips and sends the request.
    ObserverManager_Old::getInstance()->postMessage(SkillChipComposeRequested, currentChipModel_.get());
}

// The chip list

void SkillHeChengPanel::updateLieBiao(SkillChipModel* chip, const std::string& faction) {
    diBuLieBiao_->removeAllItems();
    chips_ = ItemManager::getInstance()->getSortedSkillChipList();
    tiles_.clear();
    // All the list's state is reset before the filler starts, because its steps append to `tiles_`
    // and compare with the filter and the current chip.
    selectedIndex_ = 0;
    factionFilter_ = faction;
    currentChipModel_ = chip;
    // The count is a function, not a number, so it gives the present size of `chips_`, which
    // `removeSuiPianFromListView` may shrink during the build.
    filler_.start([this] { return static_cast<int>(chips_.size()); }, [this](int index) { examineChip(index); });
    // This goes by the chips owned, not by those the filter lets in: a faction without chips shows
    // the normal panel with an empty list.
    showNoChips(chips_.empty());
}

void SkillHeChengPanel::showNoChips(bool none) {
    panelSuiPianYongWan_->setVisible(none);
    panelNormal_->setVisible(!none);
    // The glow is turned off here but not on again; that is left to `showCounts`, which knows
    // whether the chips suffice.
    if (none) glow_.setVisible(false);
}

void SkillHeChengPanel::examineChip(int index) {
    const ItemModel* owned = chips_[index];
    SkillChipModel* chip = chipOf(owned);
    if (chip && (factionFilter_ == kAllFactions || factionIdOf(*chip) == factionFilter_)) addTile(chip, *owned);
    // Lights the first tile as a start; `addTile` moves the light when the current chip's tile
    // comes. If the filter kept owned chip 0 out, there is no tile yet and the call does nothing.
    if (index == 0) setSuiPianSelected(0);
}

void SkillHeChengPanel::addTile(SkillChipModel* chip, const ItemModel& owned) {
    JiNengTuBiaoPanel* tile = chipTile(chip);
    if (!tile) return;
    // The size before the tile is added is its index after: with two tiles in the list the new one
    // gets tag 2.
    const int place = static_cast<int>(tiles_.size());
    tile->setUserData(chip);
    tile->setScale(ListTile::kScale);
    tile->setAnchorPoint({0.5F, 0.5F});
    tile->setTag(place);
    tile->setRedPointVisible(owned.canComposite());
    // This replaces the tile's own tap, which would open the chip's dialog.
    tile->addTouchEventListener([panel = Weak{this}, tile = Weak{tile}](Widget* touched, TouchPhase phase) {
        if (panel && tile) panel->onTileTouched(tile, touched->touchTravel(), phase);
    });
    // The tile has to be in `tiles_` before the highlight below, as `setSuiPianSelected` ignores
    // an index past the end.
    tiles_.emplace_back(tile);
    diBuLieBiao_->addItem(tile);
    // The chip shown keeps its tile lit, wherever the tile comes in the list.
    if (sameChip(chip, currentChipModel_)) setSuiPianSelected(place);
}

void SkillHeChengPanel::onTileTouched(JiNengTuBiaoPanel* tile, float travel, TouchPhase phase) {
    if (!ListTile::follow(tile, phase) || !ListTile::isTap(travel)) return;
    playSound(Sound::kButton);
    setSuiPianSelected(tile->tag());
    auto* chip = dynamic_cast<SkillChipModel*>(tile->userData());
    // A tap on the chip already shown lights its tile again but posts no message. For another
    // chip, the current chip is set before the message goes out, so listeners that ask the panel
    // get the new one.
    if (!chip || sameChip(chip, currentChipModel_)) return;
    selectedIndex_ = tile->tag();
    currentChipModel_ = chip;
    // The screen keeps the chip and has it shown.
    ObserverManager_Old::getInstance()->postMessage(SkillChipSelected, chip);
}

void SkillHeChengPanel::setSuiPianSelected(int index) {
    // A bad index changes neither the highlight nor `selectedIndex_`. With no tiles every index is
    // bad, so callers may pass 0 for an empty list.
    if (index < 0 || index >= static_cast<int>(tiles_.size())) return;
    for (int each = 0; each < static_cast<int>(tiles_.size()); ++each) tiles_[each]->setHighlighted(each == index);
    selectedIndex_ = index;
}

// The chip shown

void SkillHeChengPanel::updateViewWithSkillChip(SkillChipModel* chip, const std::string& /*faction*/) {
    // Null empties the list of tiles but leaves `chips_`, the current chip, the icons and the
    // labels as they were.
    if (!chip) {
        diBuLieBiao_->removeAllItems();
        tiles_.clear();
        return;
    }
    currentChipModel_ = chip;
    // A faction that the table lacks leaves the badge as it was.
    if (const FactionModel* faction = chip->factionModel()) imageXiBie_->setPicture(faction->icon());
    showIcons(chip);

    // A chip whose book the table lacks shows neither the book nor its name and description.
    const SkillBookModel* book = chip->skillBook();
    labelSuiPianMingZi1_->setText(kBlankName);
    labelJiNengMingZi_->setText(book ? book->chineseName() + kChipSuffix : std::string{});
    showCounts(ItemManager::getInstance()->getItemCount(chip->id()), chip->amount());
    showDescription(book ? book->description() : std::string{});
}

void SkillHeChengPanel::showIcons(SkillChipModel* chip) {
    // The old icon goes even when the new chip has no book, so the holder can't show another
    // chip's book.
    panelJiNengShuTuBiao_->removeAllChildren();
    bookIcon_ = bookTile(chip->skillBook());
    if (bookIcon_) {
        bookIcon_->setAnchorPoint({0.5F, 0.5F});
        // `iconPlaceIn` includes the holder's position, but a child is placed from the holder's
        // corner, so the position is taken off again. For a holder at (200, 300) and an icon of
        // 100 by 100: (225, 447) less (200, 300) leaves (25, 147).
        bookIcon_->setPosition(iconPlaceIn(panelJiNengShuTuBiao_, bookIcon_, kBookIconShare) -
                               panelJiNengShuTuBiao_->position());
        panelJiNengShuTuBiao_->addChild(bookIcon_);
    }
    panelSuiPianTuBiao_->removeAllChildren();
    chipIcon_ = chipTile(chip);
    if (chipIcon_) {
        chipIcon_->setAnchorPoint({0.5F, 0.5F});
        chipIcon_->setScale(kChipIconScale);
        chipIcon_->setPosition(iconPlaceIn(panelSuiPianTuBiao_, chipIcon_, kChipIconShare) -
                               panelSuiPianTuBiao_->position());
        panelSuiPianTuBiao_->addChild(chipIcon_);
    }
}

void SkillHeChengPanel::showCounts(int owned, int needed) {
    // Exactly enough counts as enough: 10 of 10 gives a green count, the glow and a bright button,
    // while 9 of 10 gives a red count, the notice and a dim button.
    const bool enough = owned >= needed;
    labelSuiPianShuLiang_->setColor(enough ? Colors::Green : Colors::Red);
    glow_.setVisible(enough);
    imageBuZuTiShi_->setVisible(!enough);
    buttonHeCheng_->setBright(enough);
    labelSuiPianShuLiang_->setText(std::to_string(owned));
    labelSuiPianShuLiangMax_->setText(std::to_string(needed));
}

void SkillHeChengPanel::showDescription(const std::string& text) {
    // The old text is removed before the test for an empty one, so a chip without a description
    // clears what the last chip showed.
    if (Node* old = getChildByTag(kDescriptionTag)) old->removeFromParent();
    if (text.empty()) return;
    RichUI* description = RichUI::create(kDescriptionWidth);
    if (!description) return;
    description->addFormatedText(text, Config::Font::cch, kDescriptionFontSize);
    description->setPosition(kDescriptionPlace);
    addChild(description, kDescriptionZOrder, kDescriptionTag);
}

// The result is in the space of the holder's parent. `tuBiaoAction` adds its flying icons to
// `panelNormal_` at this place, which fits as long as the holders' positions are measured in that
// panel.
Vec2 SkillHeChengPanel::iconPlaceIn(const Node* holder, const Node* icon, Vec2 share) {
    const Size size = icon->getContentSize();
    return holder->position() + Vec2{size.width * share.x, size.height * share.y};
}

// After a composition

void SkillHeChengPanel::updateSuiPianTuBiaoCount() {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(tiles_.size())) return;
    JiNengTuBiaoPanel& tile = *tiles_[selectedIndex_];
    auto* chip = dynamic_cast<SkillChipModel*>(tile.userData());
    if (!chip) return;
    // Holds the chip through the calls below, since `updateViewWithSkillChip` replaces the panel's
    // own reference and clears the icon holders.
    const Retained<SkillChipModel> keep{chip};
    tile.setCount(ItemManager::getInstance()->getItemCount(chip->id()));
    updateViewWithSkillChip(chip, factionIdOf(*chip));
    refreshTile(tile, *chip);
}

// A chip of which none is left has no item, and then the red point goes out.
void SkillHeChengPanel::refreshTile(JiNengTuBiaoPanel& tile, const SkillChipModel& chip) {
    const ItemModel* owned = ItemManager::getInstance()->getItemById(chip.id());
    tile.setRedPointVisible(owned && owned->canComposite());
}

void SkillHeChengPanel::removeSuiPianFromListView(SkillChipModel* /*current*/, const std::string& chipId) {
    // The chip leaves the owned chips too, so that a builder still at work does not make its tile after all.
    const auto owned = std::ranges::find_if(chips_, [&](const ItemModel* item) { return item->itemId() == chipId; });
    if (owned != chips_.end()) {
        // The index is taken before the erase, which makes the iterator invalid. The filler has to
        // hear of it because the owned chips behind the gap move down by one.
        filler_.removedAt(static_cast<int>(owned - chips_.begin()));
        chips_.erase(owned);
    }
    const auto found = std::ranges::find_if(
        tiles_, [&](const JiNengTuBiaoPanel* tile) { return tile->skillChip() && tile->skillChip()->id() == chipId; });
    // The chip may have no tile, because the filter kept it out or the builder had not reached it;
    // the choice and the view then stay as they are.
    if (found == tiles_.end()) return;
    const int removed = static_cast<int>(found - tiles_.begin());
    // The list widget is asked for its own index while `found` still points at the tile; the erase
    // below ends that.
    diBuLieBiao_->removeItem(diBuLieBiao_->indexOf(*found));
    tiles_.erase(found);
    // Tags must stay equal to places, because `onTileTouched` selects by tag. When tile 1 of four
    // goes, the old tiles 2 and 3 become 1 and 2.
    for (int each = removed; each < static_cast<int>(tiles_.size()); ++each) tiles_[each]->setTag(each);

    // The chip before the one that went takes its place; a tile further on leaves the choice where it was.
    if (removed <= selectedIndex_) selectedIndex_ = std::max(selectedIndex_ - 1, 0);
    setSuiPianSelected(selectedIndex_);
    if (tiles_.empty()) {
        // The view keeps the last chip, but there is nothing left to compose.
        currentChipModel_ = nullptr;
        return;
    }
    // Makes the newly chosen tile's chip the current one and redraws the details, without posting
    // `SkillChipSelected`.
    updateViewWithSkillChip(tiles_[selectedIndex_]->skillChip(), factionFilter_);
}

// The reveal

void SkillHeChengPanel::getCompleteSkillBook(Node* layer, SkillChipModel* chip) {
    // Each reveal has its timer, so that one asked for before the last ended still frees the screen.
    scheduleOnce(kResultTimer + std::to_string(++reveals_), kResultDelay,
                 [this, layer = Weak{layer}, chip = Retained{chip}] {
                     // The script's panel may fail to load; then no result is shown, but the layer
                     // below is still removed.
                     if (Node* result = LuaManager::getInstance()->loadNodeFromFile(kResultScript)) {
                         SkillBookModel* book = chip ? chip->skillBook() : nullptr;
                         if (JiNengTuBiaoPanel* icon = bookTile(book)) {
                             icon->setPosition(kResultIconPlace);
                             result->addChild(icon);
                         }
                         if (book) {
                             Text* name = Text::create(book->chineseName(), Config::Font::cch, kResultNameSize);
                             name->setPosition(kResultNamePlace);
                             result->addChild(name);
                         }
                         addChild(result, kResultZOrder);
                     }
                     // Held weakly, the layer may already be gone by now, whereas the chip is
                     // retained so that its book can still be read after the delay.
                     if (layer) layer->removeFromParent();
                 });
}

// On a non-const panel `composeEffect()` means this method and plays the burst; the getter of the
// same name is picked through a const panel.
void SkillHeChengPanel::composeEffect() {
    playSound(Sound::kComposeBegins);
    composeEffect_ = ViewEffects::playOnce(
        this, findResource(ResourceKind::EffectFrames, kLeftSheet), kLeftFrames,
        {.position = kLeftPlace, .scale = kBurstScale, .zOrder = kLeftZOrder, .speed = kLeftSpeed});
    scheduleOnce(kRightTimer + std::to_string(++bursts_), kRightDelay, [this] {
        playSound(Sound::kComposeEnds);
        ViewEffects::playOnce(this, findResource(ResourceKind::EffectFrames, kRightSheet), kRightFrames,
                              {.position = kRightPlace, .scale = kBurstScale, .zOrder = kRightZOrder});
    });
}

void SkillHeChengPanel::tuBiaoAction() {
    // Call this while the composed chip is still current: `removeSuiPianFromListView` moves on to
    // a neighbour or to null, and with null neither icon flies.
    if (JiNengTuBiaoPanel* chip = chipTile(currentChipModel_)) {
        chip->setAnchorPoint({0.5F, 0.5F});
        // Starts unseen and large, then fades in while it shrinks from 1.6 to 1.2 over the resting
        // icon, and removes itself.
        chip->setOpacity(0);
        chip->setScale(kChipFlightFrom);
        chip->setPosition(iconPlaceIn(panelSuiPianTuBiao_, chip, kChipIconShare));
        panelNormal_->addChild(chip, kFlightZOrder);
        chip->runAction(Actions::sequence({
            Actions::spawn({Actions::fadeIn(kFlightSeconds), Actions::scaleTo(kFlightSeconds, kChipIconScale)}),
            Actions::removeSelf(),
        }));
    }
    SkillBookModel* book = currentChipModel_ ? currentChipModel_->skillBook() : nullptr;
    // A copy flies, so the resting book icon stays in its holder. The copy waits on top of it for
    // the delay, then grows and fades out.
    if (JiNengTuBiaoPanel* copy = bookTile(book)) {
        copy->setAnchorPoint({0.5F, 0.5F});
        copy->setPosition(iconPlaceIn(panelJiNengShuTuBiao_, copy, kBookIconShare));
        panelNormal_->addChild(copy, kFlightZOrder);
        copy->runAction(Actions::sequence({
            Actions::delay(kBookFlightDelay),
            Actions::spawn({Actions::fadeOut(kFlightSeconds), Actions::scaleTo(kFlightSeconds, kBookFlightTo)}),
            Actions::removeSelf(),
        }));
    }
}

void SkillHeChengPanel::jianTouEffect() {
    const std::string folder = DataManager::getInstance()->getResourceInBundle(ResourceKind::Shader, kArrowGlow);
    for (ImageView* arrow : imagesJianTou_) {
        // Each arrow gets an effect of its own, and the panel keeps no pointer to it.
        UIEffect* glow = UIEffect::create();
        glow->set_autoRelease(true);
        glow->initWithImageNode(folder, arrow);
        glow->playAnimation();
    }
}

void SkillHeChengPanel::playSuiPianTuBiaoAction() {
    std::vector<Action*> steps;
    steps.reserve(kStartSteps.size());
    // The offsets must add up to zero, or each jump would leave the holder displaced: -20 + 45 -
    // 25 = 0, in 0.19 s altogether.
    for (const auto& [seconds, offset] : kStartSteps) steps.push_back(Actions::moveBy(seconds, offset));
    panelSuiPianTuBiao_->runAction(Actions::sequence(steps));
}

Node* SkillHeChengPanel::composeButtonEffect() const {
    // `glow_` is built in `initComponents`, so ask for its nodes after that.
    return glow_.halo();
}

Node* SkillHeChengPanel::composeButtonFrameEffect() const {
    return glow_.frame();
}

}  // namespace Quillmoor
