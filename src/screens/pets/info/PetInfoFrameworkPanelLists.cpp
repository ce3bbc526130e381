// PetInfoFrameworkPanel: the pet list and the fragment list, each filled one tile a frame.

#include "core/services/Sounds.h"
#include "core/tables/UIInfoModel.h"
#include "engine/widgets/ListView.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/items/ItemManager.h"
#include "screens/common/ListTile.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/panels/PetInfoJingLingLieBiaoPanel.h"
#include "screens/pets/views/JingLingHeChengPanel.h"

namespace Quillmoor {
namespace {

// Keeps two tile lists in step with the vectors behind them: pets in petList_, fragments in
// chipList_. A tile's place in its list view, its tag and its entry in the vector share one index,
// so a removal has to correct the view, the filler, the vector, the tags and the current index
// together. Fillers create the tiles, and a tile's touch listener leads back through the tag to
// the entry, which then becomes the current pet or fragment. Pet tiles sit inside a wrapper item,
// while fragment tiles are the list items themselves.
constexpr FeatureId kEvolution{504};

// The tile is anchored at its middle, so this is where its centre lies within the wrapper item.
constexpr Vec2 kTileInItem{50, 50};

// Where the list scrolls to show a chosen pet: the first items need no scroll, the last ones the whole.
constexpr int kItemsInView = 7;
constexpr int kLastItemsInView = 6;
constexpr float kNoScrollPercent = 0.1F;
constexpr float kEndPercent = 100;
// Short enough that the list jumps to the chosen pet instead of gliding there.
constexpr float kScrollSeconds = 0.0001F;

// Positions count from 1; a pet at 0 is outside the lineup, and so is one above kLineupSize.
bool isLineupPosition(int position) {
    return position >= 1 && position <= PetBagModel::kLineupSize;
}

}  // namespace

// Null until the list panel exists, so callers test the result before they use it.
ListView* PetInfoFrameworkPanel::petListView() const {
    return panelJingLingLieBiao_ ? panelJingLingLieBiao_->listviewJingLingLieBiao() : nullptr;
}

// Unwraps what addPetTile built: the tile is the first child of the list item. A missing item, an
// empty one or a child of another type gives null.
JingLingTouXiangPanel* PetInfoFrameworkPanel::petTileAt(int index) const {
    const ListView* list = petListView();
    const Node* item = list ? list->itemAt(index) : nullptr;
    return item && !item->children().empty() ? dynamic_cast<JingLingTouXiangPanel*>(item->children().front().get())
                                             : nullptr;
}

// Here the item is the tile itself. The plain widget that stands in for a fragment without an icon
// fails the cast and comes back as null.
JingLingTouXiangPanel* PetInfoFrameworkPanel::chipTileAt(int index) const {
    const ListView* list = listviewJingLingSuiPianLieBiao_.get();
    return list ? dynamic_cast<JingLingTouXiangPanel*>(list->itemAt(index)) : nullptr;
}

// Reaches only tiles that already exist; while a fill is running, the pets still to come are
// passed over.
void PetInfoFrameworkPanel::forEachPetTile(const std::function<void(JingLingTouXiangPanel&, PetModel&)>& visit) const {
    const ListView* list = petListView();
    for (int index = 0; list && index < list->itemCount(); ++index) {
        JingLingTouXiangPanel* tile = petTileAt(index);
        if (tile && tile->pet()) visit(*tile, *tile->pet());
    }
}

// Pets at position 0 keep the dot they have, as ready is asked only about pets with a position.
void PetInfoFrameworkPanel::showLineupDots(const std::function<bool(PetModel&)>& ready) const {
    forEachPetTile([&](JingLingTouXiangPanel& tile, PetModel& pet) {
        if (pet.position() > 0) tile.setRedPointVisible(ready(pet));
    });
}

// The result tells whether the open view has a rule for dots. On false, visible is left untouched,
// so the caller must not apply it.
bool PetInfoFrameworkPanel::lineupDotOf(PetModel& pet, bool& visible) const {
    switch (currentView_) {
        case View::LevelUp: visible = pet.canEvolution() || pet.canUpgrade(); return true;
        case View::StarUp: visible = pet.canEvolution() || pet.canAdvance(); return true;
        default: return false;
    }
}

// The pet list

void PetInfoFrameworkPanel::updateJingLingLieBiao(bool reload, int /*index*/) {
    // Without a reload the tiles are rebuilt from petList_ as it stands, which keeps indexes
    // worked out beforehand valid.
    if (reload) forceReloadPetList();
    // addPetTile appends, so the old items must go before the fill starts again from the first
    // pet.
    if (ListView* list = petListView()) list->removeAllItems();
    // The count is a function that reads petList_ when called, so a pet appended during the fill
    // is included. Without a list view it gives 0.
    petFiller_.start([this] { return petListView() ? static_cast<int>(petList_.size()) : 0; },
                     [this](int index) { addPetTile(index); });
}

// Takes the bag's sorted order. With no bag the list becomes empty and the next fill makes no
// tiles.
void PetInfoFrameworkPanel::forceReloadPetList() {
    const PetBagModel* bag = currentPetBag();
    petList_ = bag ? bag->sortedPetList() : RetainedVector<PetModel>{};
}

void PetInfoFrameworkPanel::addPetTile(int index) {
    ListView* list = petListView();
    JingLingTouXiangPanel* tile = createJingLingTouXiangPanel(index);
    // A null tile also covers an index outside petList_, so this test has to come before petList_
    // is read below.
    if (!list || !tile) return;
    tile->setName(petList_[index]->id());
    tile->setPosition(kTileInItem);
    // setPetIconHighlight reaches only existing tiles; a tile made later gets its highlight here,
    // from currentPetIndex_.
    tile->setHighlighted(index == currentPetIndex_);
    Widget* item = Widget::create();
    item->setContentSize(tile->getContentSize());
    item->setAnchorPoint({0.5F, 0.5F});
    item->addChild(tile);
    list->addItem(item);
}

JingLingTouXiangPanel* PetInfoFrameworkPanel::createJingLingTouXiangPanel(int index) {
    if (index < 0 || index >= static_cast<int>(petList_.size())) return nullptr;
    PetModel* pet = petList_[index];
    JingLingTouXiangPanel* tile = JingLingTouXiangPanel::create(JingLingTouXiangType::Listed);
    if (!tile) return nullptr;
    tile->setScale(ListTile::kScale);
    tile->setAnchorPoint({0.5F, 0.5F});
    tile->updateWithData(pet);
    tile->setNew(pet->isNew());
    tile->setUserData(pet);
    // The touch handler reads this tag as an index into petList_, so it must be renumbered when a
    // pet before it is removed.
    tile->setTag(index);
    // This first dot speaks of evolution alone. updateAllPetIconRedPoint can later replace it with
    // the rule of the open view.
    tile->setRedPointVisible(pet->canEvolution() && UIInfoModel::isUnlocked(kEvolution));
    tile->setFight(isLineupPosition(pet->position()));
    // Panel and tile are held weakly, and a touch that arrives after either has gone does nothing.
    tile->addTouchEventListener([panel = Weak{this}, tile = Weak{tile}](Widget* touched, TouchPhase phase) {
        if (panel && tile) panel->onPetTileTouched(tile, touched->touchTravel(), phase);
    });
    return tile;
}

void PetInfoFrameworkPanel::onPetTileTouched(JingLingTouXiangPanel* tile, float travel, TouchPhase phase) {
    if (phase == TouchPhase::Began) playSound(Sound::kButton);
    if (!ListTile::follow(tile, phase)) return;
    logLine("[listener] JingLingTouXiangPanelLieBiao ");
    const int index = tile->tag();
    // A touch that travelled too far to be a tap chooses nothing, and a tag outside petList_ is
    // ignored.
    if (!ListTile::isTap(travel) || index < 0 || index >= static_cast<int>(petList_.size())) return;
    // Tapping the pet already shown ends here, without another changePet.
    if (tile->pet() && currentPet_ && tile->pet()->id() == currentPet_->id()) return;
    set_currentPet(petList_[index]);
    // The mark is cleared on the model as well as on the tile, since a rebuilt tile takes it from
    // pet->isNew().
    currentPet_->set_isNew(false);
    tile->setNew(false);
    changePet(currentPet_, true, true);
    // No scrolling: the tile was just touched, so it is already in view.
    setPetIconHighlight(currentPet_->id(), false);
}

// Goes through all existing tiles, so the former highlight goes out as the new one comes on. The
// index is stored even if its tile is not made yet; addPetTile then highlights it.
void PetInfoFrameworkPanel::setPetIconHighlight(int index) {
    ListView* list = petListView();
    if (!list) return;
    for (int each = 0; each < list->itemCount(); ++each) {
        if (JingLingTouXiangPanel* tile = petTileAt(each)) tile->setHighlighted(each == index);
    }
    list->doLayout();
    currentPetIndex_ = index;
}

// Finds the tile by pet id. If none matches, the highlights go out but currentPetIndex_ keeps its
// value.
void PetInfoFrameworkPanel::setPetIconHighlight(const std::string& petId, bool scroll) {
    ListView* list = petListView();
    if (!list) return;
    const int count = list->itemCount();
    for (int index = 0; index < count; ++index) {
        JingLingTouXiangPanel* tile = petTileAt(index);
        const bool matches = tile && tile->pet() && tile->pet()->id() == petId;
        if (tile) tile->setHighlighted(matches);
        if (!matches) continue;
        if (index != currentPetIndex_ && scroll) {
            // The scroll works with percentages of the list's extent, so new items are laid out
            // first.
            list->doLayout();
            // With 20 items, index 9 scrolls to 10 / 20 * 100 = 50 percent. Index 6 stays at the
            // start, and index 14 goes to the end because 20 - 14 is 6.
            float percent = static_cast<float>(index + 1) / static_cast<float>(count) * kEndPercent;
            if (index < kItemsInView) {
                percent = kNoScrollPercent;
            } else if (count - index <= kLastItemsInView) {
                percent = kEndPercent;
            }
            list->scrollToPercentHorizontal(percent, kScrollSeconds, false);
        }
        currentPetIndex_ = index;
    }
    list->doLayout();
}

void PetInfoFrameworkPanel::updateSingleIconInLieBiao(PetModel* pet) {
    if (!pet) return;
    // The tile and petList_ may swap their own holds on the pet during this call, so one is kept
    // here until the end.
    const Retained<PetModel> keep{pet};
    ListView* list = petListView();
    for (int index = 0; list && index < list->itemCount(); ++index) {
        JingLingTouXiangPanel* tile = petTileAt(index);
        if (!tile || !tile->pet() || tile->pet()->id() != pet->id()) continue;
        tile->updateWithData(pet);
        bool dot = false;
        // Asks the tile's pet after updateWithData, so the dot follows the new state.
        if (tile->pet()->position() > 0 && lineupDotOf(*tile->pet(), dot)) tile->setRedPointVisible(dot);
        list->doLayout();
        break;
    }
    // Runs even when no tile was found, so that a tile filled later is made from the new object.
    updatePetAtPetList(pet);
}

// Swaps in the new object under the same id and keeps its place; the list is not sorted again.
void PetInfoFrameworkPanel::updatePetAtPetList(PetModel* pet) {
    if (!pet) return;
    for (Retained<PetModel>& entry : petList_) {
        if (entry->id() == pet->id()) entry = pet;
    }
}

void PetInfoFrameworkPanel::updateAllPetIconRedPoint() {
    forEachPetTile([this](JingLingTouXiangPanel& tile, PetModel& pet) {
        bool dot = false;
        if (pet.position() > 0 && lineupDotOf(pet, dot)) tile.setRedPointVisible(dot);
    });
}

void PetInfoFrameworkPanel::updateCurSelectedTouXiang() {
    const ListView* list = petListView();
    if (!list || !currentPet_) return;
    if (JingLingTouXiangPanel* tile = petTileAt(list->selectedIndex())) tile->updateWithData(currentPet_);
}

void PetInfoFrameworkPanel::removePetFromListView(const std::string& petId) {
    const auto found = std::ranges::find_if(petList_, [&](const PetModel* pet) { return pet->id() == petId; });
    if (found == petList_.end()) return;
    const int index = static_cast<int>(found - petList_.begin());
    ListView* list = petListView();
    // A tile that the filler has not made yet has no item to remove.
    if (list && index < list->itemCount()) list->removeItem(index);
    // The filler works by index as well, and must learn that the entries behind this one moved
    // down.
    petFiller_.removedAt(index);
    // With index 5 current, removing entry 2 makes it 4, still the same pet. Removing the current
    // entry leaves the number unchanged, and it then names the pet that followed.
    if (index < currentPetIndex_) --currentPetIndex_;
    petList_.erase(found);
    // Tags still hold the old numbers after the removal; a tap would otherwise choose the
    // neighbour.
    for (int each = 0; list && each < list->itemCount(); ++each) {
        if (JingLingTouXiangPanel* tile = petTileAt(each)) tile->setTag(each);
    }
}

// The pet goes to the end, outside the sorted order, until forceReloadPetList fetches the list
// again.
void PetInfoFrameworkPanel::appendNewPet(PetModel* pet) {
    if (!pet) return;
    petList_.emplace_back(pet);
    // A fill that is still running makes the tile itself, in its turn.
    if (petFiller_.isRunning()) return;
    const int index = static_cast<int>(petList_.size()) - 1;
    addPetTile(index);
    if (JingLingTouXiangPanel* tile = petTileAt(index)) tile->setNew(true);
}

// The fragment list

void PetInfoFrameworkPanel::updateSuiPianLieBiao() {
    // Fetched anew at each refill; the other fragment methods work on this stored list view.
    listviewJingLingSuiPianLieBiao_ =
        panelJingLingLieBiaoForHeCheng_ ? panelJingLingLieBiaoForHeCheng_->listviewJingLingLieBiao() : nullptr;
    if (ListView* list = listviewJingLingSuiPianLieBiao_.get()) list->removeAllItems();
    chipList_ = ItemManager::getInstance()->getSortedPetChipList();
    // The list starts again from its first fragment, so that a later composition acts on the tile shown.
    currentChipIndex_ = 0;
    chipFiller_.start([this] { return listviewJingLingSuiPianLieBiao_ ? static_cast<int>(chipList_.size()) : 0; },
                      [this](int index) { addChipTile(index); });
    setSuiPianIconHighlight(0);
    // An empty list leaves no current fragment, while currentChipIndex_ stays 0.
    set_currentChip(chipList_.empty() ? nullptr : chipList_.front().get());
}

void PetInfoFrameworkPanel::addChipTile(int index) {
    ListView* list = listviewJingLingSuiPianLieBiao_.get();
    ItemModel* chip = chipList_[index];
    Node* icon = chip->getIconNode();
    // A fragment without a tile keeps its place, so that the tiles after it still match the list.
    if (!icon) icon = Widget::create();
    icon->setScale(ListTile::kScale);
    icon->setAnchorPoint({0.5F, 0.5F});
    icon->setUserData(chip);
    icon->setTag(index);
    if (auto* tile = dynamic_cast<JingLingTouXiangPanel*>(icon)) {
        tile->setRedPointVisible(chip->canComposite());
        tile->setHighlighted(index == currentChipIndex_);
        tile->addTouchEventListener(
            [panel = Weak{this}, tile = Weak{tile}, chipId = chip->itemId()](Widget* touched, TouchPhase phase) {
                if (panel && tile) panel->onChipTileTouched(tile, touched->touchTravel(), phase, chipId);
            });
    }
    list->addItem(icon);
}

void PetInfoFrameworkPanel::onChipTileTouched(Widget* tile, float travel, TouchPhase phase, const std::string& chipId) {
    if (phase == TouchPhase::Began) playSound(Sound::kButton);
    if (!ListTile::follow(tile, phase)) return;
    const int index = tile->tag();
    if (index < 0 || index >= static_cast<int>(chipList_.size())) return;
    currentChipIndex_ = index;
    setSuiPianIconHighlight(index);
    set_currentChip(chipList_[index]);
    // By now the highlight and the current fragment have moved, even for a drag. Only a tap goes
    // on to changeChip.
    if (!ListTile::isTap(travel)) {
        logLine("[failed] listview is scrolling, stop change petchip index = %d, id = %s", index,
                currentChip_->itemId());
        return;
    }
    changeChip(ItemManager::getInstance()->getItemById(chipId), index);
}

void PetInfoFrameworkPanel::setSuiPianIconHighlight(int index) {
    const ListView* list = listviewJingLingSuiPianLieBiao_.get();
    for (int each = 0; list && each < list->itemCount(); ++each) {
        if (JingLingTouXiangPanel* tile = chipTileAt(each)) tile->setHighlighted(each == index);
    }
}

// Refreshes the count and the dot in place; an index outside chipList_, such as the -1 of
// chipIndexOf, changes nothing.
void PetInfoFrameworkPanel::updateSuiPianTuBiaoPanel(int index) {
    JingLingTouXiangPanel* tile = chipTileAt(index);
    if (!tile || index < 0 || index >= static_cast<int>(chipList_.size())) return;
    tile->setCount(chipList_[index]->count());
    tile->setRedPointVisible(chipList_[index]->canComposite());
}

// Works on currentChipIndex_, so a caller that means another fragment sets that index first, as
// onFragmentComposed does.
void PetInfoFrameworkPanel::removeCurrentPetChipFormListView() {
    const int index = currentChipIndex_;
    if (index < 0 || index >= static_cast<int>(chipList_.size())) return;
    ListView* list = listviewJingLingSuiPianLieBiao_.get();
    if (list && index < list->itemCount()) list->removeItem(index);
    chipFiller_.removedAt(index);
    chipList_.erase(chipList_.begin() + index);
    for (int each = index; list && each < list->itemCount(); ++each) list->itemAt(each)->setTag(each);
    if (list) list->doLayout();

    // The next fragment takes over the index, or the new last one does. With three entries,
    // removing index 2 gives min(2, 1) = 1. Removing the only entry gives -1, which is turned into
    // 0 with no current fragment.
    currentChipIndex_ = std::min(currentChipIndex_, static_cast<int>(chipList_.size()) - 1);
    if (currentChipIndex_ < 0) {
        currentChipIndex_ = 0;
        set_currentChip(nullptr);
        return;
    }
    setSuiPianIconHighlight(currentChipIndex_);
    set_currentChip(chipList_[currentChipIndex_]);
}

// Gives -1 when the id is not in the list. An empty id matches nothing, not even an item whose own
// id is empty.
int PetInfoFrameworkPanel::chipIndexOf(const std::string& chipId) const {
    const auto found = std::ranges::find_if(
        chipList_, [&](const ItemModel* chip) { return !chipId.empty() && chip->itemId() == chipId; });
    return found == chipList_.end() ? -1 : static_cast<int>(found - chipList_.begin());
}

void PetInfoFrameworkPanel::onFragmentComposed(bool fragmentsLeft) {
    JingLingHeChengPanel* view = panelJingLingHeCheng_;
    // A drag or a later tap may have moved the current fragment off the one that was composed. A script that posts
    // the notification without a composition of the view's means the fragment shown.
    std::string composedId = view ? view->composedFragmentId() : std::string{};
    if (composedId.empty() && view) composedId = view->fragmentId();
    const int composed = chipIndexOf(composedId);
    if (composed < 0) return;
    // The fragment keeps its tile with a new count, and the current index is not moved.
    if (fragmentsLeft) {
        updateSuiPianTuBiaoPanel(composed);
        if (view) view->updateViewWithPet(chipList_[composed], composed);
        return;
    }
    // Points the removal at the composed fragment. Afterwards the view gets the fragment that
    // moved up, or null with index 0 when none is left.
    currentChipIndex_ = composed;
    removeCurrentPetChipFormListView();
    if (view) view->updateViewWithPet(currentChip_, currentChipIndex_);
}

}  // namespace Quillmoor
