// ZhuangBeiLieBiaoPanel: the lineup's tiles, the shown pet's header and its four slots with their dots.

#include "screens/equipment/ZhuangBeiLieBiaoPanel.h"

#include "core/config/ShenHeManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/UIInfoModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/FeatureLock.h"
#include "screens/common/RedDot.h"
#include "screens/common/ViewEffects.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/EquipmentInfoUIHelper.h"

namespace Quillmoor {
namespace {

using View = EquipmentInfoUIHelper::View;

// Slot buttons are numbered from 0 in the layout while equipment types start at 1, so type 3 is
// shown on "Button_ZhuangBei_2".
constexpr const char* kSlotName = "Button_ZhuangBei_%d";
// Numbered from 0 too: the button for lineup position 1 is "Button_WeiZhi_0".
constexpr const char* kPositionName = "Button_WeiZhi_%d";
constexpr const char* kNoPetToast = "該位置還沒有上陣精靈哦";

// A pet tile shrinks about its middle while a finger presses it.
constexpr Vec2 kPressedTileAnchor{-0.2F, -0.2F};
constexpr float kPressedTileScale = 0.8F;
// A release puts these two values back, so they must match how a tile stands when it has just been
// made.
constexpr Vec2 kTileAnchor{0, 0};
constexpr float kTileScale = 1;

// Guide steps: the first slot, and the first change button.
constexpr const char* kSlotStep = "12011";
constexpr const char* kChangeStep = "19011";
constexpr int kGuideZOrder = 100;

constexpr RedDot kSlotDot{30001, {110, 110}, 1};

// Screen type 1 draws the list narrower.
constexpr int kNarrowScreenType = 1;
constexpr float kNarrowHeaderScale = 0.9F;
constexpr Vec2 kNarrowHeaderShift{60, -18};
constexpr Vec2 kNarrowRightSlotShift{-20, 0};
constexpr float kNarrowPositionsScale = 0.85F;
constexpr Vec2 kNarrowPositionsShift{88, 0};
constexpr Vec2 kNarrowPowerShift{-15, 0};

/// A feature that the table lacks counts as open.
bool isOpen(const char* featureId) {
    const UIInfoModel* row = UIInfoModel::find(featureIdOf(featureId));
    return !row || row->checkUserLevel();
}

// A view without an entry gives an empty name instead of null, so the result can be passed
// straight on to `isOpen`.
const char* featureOf(int view) {
    const EquipmentInfoUIHelper::ViewInfo* info = EquipmentInfoUIHelper::viewInfo(view);
    return info ? info->featureId : "";
}

// Has to be asked before a type is turned into an index by type - 1: type 4 is the last slot,
// index 3, while 0 and 5 would fall outside the arrays.
bool isSlotType(int type) {
    return type >= 1 && type <= ZhuangBeiLieBiaoPanel::kSlots;
}

// Gives 0 for a null piece and for one without its table row. `isSlotType` refuses 0, so callers
// need no null check of their own.
int typeOf(const EquipmentModel* piece) {
    return piece && piece->equipment() ? piece->equipment()->type() : 0;
}

// Takes the position counted from 1. Null means either no bag or nobody at that position, and
// callers treat both alike.
PetModel* petAt(int position) {
    const PetBagModel* bag = currentPetBag();
    return bag ? bag->getByPosition(position) : nullptr;
}

}  // namespace

// The order matters: `bindChildren` finds the widgets that all later steps use, and the guides and
// the narrow layout work on those widgets. The guides are placed once now and again on every guide
// message.
void ZhuangBeiLieBiaoPanel::initComponents() {
    bindChildren();
    makePetTiles();
    if (equipmentButtons_[0]) {
        placeGuides();
        ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeGuides(); });
    }
    if (DeviceManager::getInstance()->screenType() == kNarrowScreenType) fitNarrowScreen();
    if (ShenHeManager::getInstance()->isShenHe()) {
        fontLV_->setVisible(false);
        child("Image_9")->setVisible(false);
    }
}

void ZhuangBeiLieBiaoPanel::bindChildren() {
    labelJingLingMingZi_ = child<Text>("Label_MingZi");
    imageJingLingTuBiao_ = child<ImageView>("Image_JingLingTuBiao");
    fontJingLingDengJi_ = child<BitmapText>("BitmapLabel_JingLingDengJi");
    imageJingLingJieShu_ = child<ImageView>("Image_JingLingJieShu");
    panelSprite_ = child("Panel_Sprite");
    panelJingLingTouXiang_ = child("Panel_JingLingTouXiang");
    panelJingLingXinXi_ = child("Panel_XinXi");
    imageJingLingXiBie_ = child<ImageView>("Image_JingLingXiBie");
    imageJingLingWeiZhi_ = child<ImageView>("Image_JingLingWeiZhi");
    fontLV_ = child<BitmapText>("BitmapLabel_LV");
    labelZhanDouLi_ = child<BitmapText>("BitmapLabel_ZhanDouLi");
    for (int slot = 0; slot < kSlots; ++slot) {
        Button* button = child<Button>(formatText(kSlotName, slot));
        button->setAnchorPoint({0, 0});
        equipmentButtons_[slot] = button;
        // The change button has the same name in every slot, so it is looked up below its own slot
        // button and not from the root.
        changeButtons_[slot] = requireChild<Button>(button, "Button_GengHuan");
    }
}

// A position with a pet gets a tile that handles the touches; an empty one gets a button that only
// explains itself. The tile entry of an empty position stays null, which is why the other methods
// test `petTiles_` before they use it.
void ZhuangBeiLieBiaoPanel::makePetTiles() {
    bool highlighted = false;
    for (int index = 0; index < kPositions; ++index) {
        Button* button = child<Button>(formatText(kPositionName, index));
        button->setTag(index);
        weiZhiButtons_[index] = button;
        PetModel* pet = petAt(index + 1);
        JingLingTouXiangPanel* tile = pet ? JingLingTouXiangPanel::create(JingLingTouXiangType::Listed) : nullptr;
        if (!tile) {
            button->onTap([] {
                playSound(Sound::kButton);
                Utils::Tavin2d::showMessage(kNoPetToast);
            });
            continue;
        }
        tile->updateWithData(pet);
        // The press shrinks the tile and any other phase but a move restores it, so dragging a
        // finger does not run the release path. The list is held weakly: a touch that comes after
        // it is gone does nothing.
        tile->addTouchEventListener([list = Weak{this}, index](Widget*, TouchPhase phase) {
            if (list && phase != TouchPhase::Moved) list->onPetTileTouched(index, phase == TouchPhase::Began);
        });
        // Stored before the dot is updated, because `updatePetRedPoint` reaches the tile through
        // this array and would skip a null entry.
        petTiles_[index] = tile;
        requireChild(button, "Panel_JingLing")->addChild(tile);
        updatePetRedPoint(index + 1);
        // `std::exchange` returns the old flag, so just the first tile made is highlighted. With
        // pets at positions 2 and 4, that is index 1.
        if (!std::exchange(highlighted, true)) setPetIconHighLight(index);
    }
}

void ZhuangBeiLieBiaoPanel::placeGuides() {
    GuideHelper::getInstance()->setGuide(equipmentButtons_[0], kSlotStep, this, kGuideZOrder);
    GuideHelper::getInstance()->setGuide(changeButtons_[0], kChangeStep, this, kGuideZOrder);
}

void ZhuangBeiLieBiaoPanel::fitNarrowScreen() {
    panelJingLingXinXi_->setScale(kNarrowHeaderScale);
    panelJingLingXinXi_->moveBy(kNarrowHeaderShift);
    // Slots 1 and 3, which hold types 2 and 4, move 20 to the left.
    for (const char* name : {"Button_ZhuangBei_1", "Button_ZhuangBei_3"}) child(name)->moveBy(kNarrowRightSlotShift);
    Node* positions = child("Panel_92");
    positions->setScale(kNarrowPositionsScale);
    positions->moveBy(kNarrowPositionsShift);
    child("Image_11_0")->moveBy(kNarrowPowerShift);
}

// Handles both halves of a touch. The release restores the tile's size before it looks at the pet,
// so the tile does not stay small when the pet is already the shown one.
void ZhuangBeiLieBiaoPanel::onPetTileTouched(int index, bool began) {
    JingLingTouXiangPanel* tile = petTiles_[index];
    if (!tile) return;
    if (began) {
        tile->setAnchorPoint(kPressedTileAnchor);
        tile->setScale(kPressedTileScale);
        return;
    }
    playSound(Sound::kButton);
    tile->setAnchorPoint(kTileAnchor);
    tile->setScale(kTileScale);
    PetModel* pet = tile->pet();
    // Tapping the shown pet again posts no message, which spares the screen a needless change of
    // position.
    if (!pet || pet == currentPet_) return;
    // Set before the message goes out, so an observer that asks for `currentPet` gets the new pet.
    set_currentPet(pet);
    // The screen shows the pet's position.
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentSlotSelected, pet);
    setPetIconHighLight(index);
}

void ZhuangBeiLieBiaoPanel::setPetIconHighLight(int index) {
    for (int each = 0; each < kPositions; ++each) {
        if (petTiles_[each]) petTiles_[each]->setHighlighted(each == index);
    }
}

// The shown position

void ZhuangBeiLieBiaoPanel::setRootNode(EquipmentFrameworkPanel* frame) {
    // Held weakly, so the list does not keep its screen alive. Once the screen is gone,
    // `currentView` falls back to 0.
    rootNode_ = frame;
}

// The position is stored first because the dots read it through `wornIn`. Without a user, the pet
// and the pieces stay as they were and are drawn again.
void ZhuangBeiLieBiaoPanel::updateWithPosition(int position) {
    position_ = position;
    if (currentUser()) {
        set_currentPet(petAt(position));
        equipments_ = EquipmentCache::getInstance()->getByPosition(position);
    }
    updateAllPetRedPoint();
    updateView();
    updateAllEquipmentRedPoint();
}

void ZhuangBeiLieBiaoPanel::updateView() {
    // Scripts may ask before `initComponents` has found the slots.
    if (!equipmentButtons_[0]) return;
    // With no pet at the position, the header keeps what it showed before.
    if (currentPet_) EquipmentInfoUIHelper::getInstance()->updateViewWithPet(panelJingLingXinXi_, currentPet_);
    const EquipmentFrameworkPanel* frame = rootNode_.get();
    // The slots bounce unless the screen reports a button touch; a list without a screen bounces
    // too.
    const bool bounce = !frame || !frame->isButtonTouch();
    // Every slot is emptied first, since the loop below visits only slots that have a piece.
    // Otherwise a bare slot would keep the icon and user data of the position shown before.
    for (int slot = 0; slot < kSlots; ++slot) {
        Button* button = equipmentButtons_[slot];
        requireChild(button, "Panel_TuBiao")->removeAllChildren();
        changeButtons_[slot]->setVisible(false);
        button->setHighlighted(false);
        button->setUserData(nullptr);
        if (bounce) ViewEffects::bounce(button);
    }
    bool first = true;
    for (EquipmentModel* piece : equipments_) {
        // A type that has no slot is a row that this version does not know.
        const int type = typeOf(piece);
        if (!isSlotType(type)) continue;
        Button* button = equipmentButtons_[type - 1];
        // The first piece that has a slot gets the highlight and the change button. The flag is
        // used up after the type check, so for types 9, 3 and 1 the marked slot is index 2.
        if (std::exchange(first, false)) {
            button->setHighlighted(true);
            changeButtons_[type - 1]->setVisible(true);
        }
        refreshEquipmentButton(button, piece);
    }
}

// Finds the slot by comparing pointers with the user data that `refreshEquipmentButton` stored. A
// piece that no slot shows therefore clears all highlights and hides all change buttons.
void ZhuangBeiLieBiaoPanel::updateViewWithEquipment(EquipmentModel* piece) {
    if (!piece || !equipmentButtons_[0]) return;
    set_currentEquipment(piece);
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool holds = equipmentButtons_[slot]->userData() == piece;
        equipmentButtons_[slot]->setHighlighted(holds);
        changeButtons_[slot]->setVisible(holds);
    }
}

// Adds an icon without removing an older one, so the slot's icon panel must be empty beforehand,
// as `updateView` leaves it.
void ZhuangBeiLieBiaoPanel::refreshEquipmentButton(Button* button, EquipmentModel* piece) {
    if (!button || !piece) return;
    if (ZhuangBeiTuBiaoPanel* tile = ZhuangBeiTuBiaoPanel::create(ZhuangBeiTuBiaoType::WithLevel)) {
        tile->updateWithData(piece);
        // The icon lies over the slot button and must not take the touches meant for it.
        tile->setTouchEnabled(false);
        requireChild(button, "Panel_TuBiao")->addChild(tile);
    }
    // Set even when no icon could be made, so the slot still knows its piece.
    button->setUserData(piece);
}

// Asks the cache each time instead of searching `equipments_`, which holds the pieces as they were
// at the last `updateWithPosition`.
EquipmentModel* ZhuangBeiLieBiaoPanel::wornIn(int slot) const {
    return EquipmentCache::getInstance()->getByPositionAndType(position_, slot + 1);
}

// Dots

void ZhuangBeiLieBiaoPanel::updatePetRedPoint(int position) {
    if (position < 1) position = position_;
    const PetModel* pet = petAt(position);
    if (!pet) return;
    const int view = currentView();
    bool visible = false;
    // A possible change also lights the dot in the upgrade and advance views. Views not named here
    // show none.
    switch (view) {
        case View::Information: visible = pet->canEquipmentChange(); break;
        case View::Upgrade: visible = pet->canEquipmentUpgrade() || pet->canEquipmentChange(); break;
        case View::Advance: visible = pet->canEquipmentAdvance() || pet->canEquipmentChange(); break;
        default: break;
    }
    // A closed feature hides the pet's dot in every view, the information view included, unlike
    // the dots of the slots.
    showPetRedPoint(position - 1, visible && isOpen(featureOf(view)));
}

void ZhuangBeiLieBiaoPanel::updateAllPetRedPoint() {
    for (int index = 0; index < kPositions; ++index) {
        if (petTiles_[index]) updatePetRedPoint(index + 1);
    }
}

void ZhuangBeiLieBiaoPanel::updateEquipmentRedPoint(EquipmentModel* piece) {
    const int type = typeOf(piece);
    if (isSlotType(type)) updateSlotRedPoint(type);
}

void ZhuangBeiLieBiaoPanel::updateAllEquipmentRedPoint() {
    for (int type = 1; type <= kSlots; ++type) updateSlotRedPoint(type);
}

void ZhuangBeiLieBiaoPanel::updateSlotRedPoint(int type) {
    const EquipmentModel* worn = wornIn(type - 1);
    // An empty slot counts as quality 0 when the cache is asked for a better piece.
    const int quality = worn ? worn->equipment()->quality() : 0;
    const int view = currentView();
    bool ready = false;
    if (worn && view == View::Upgrade) ready = worn->canUpgrade();
    if (worn && view == View::Advance) ready = worn->canAdvance();
    // The dot also appears on an empty slot if `canChange` finds something for it; `ready` needs a
    // worn piece.
    bool visible = ready || EquipmentCache::getInstance()->canChange(type, quality);
    // Only the upgrade and advance views hide the dots of a closed feature.
    if (view == View::Upgrade || view == View::Advance) visible = visible && isOpen(featureOf(view));
    showEquipmentRedPoint(type - 1, visible);
}

int ZhuangBeiLieBiaoPanel::currentView() const {
    const EquipmentFrameworkPanel* frame = rootNode_.get();
    return frame ? frame->currentView() : 0;
}

void ZhuangBeiLieBiaoPanel::showPetRedPoint(int index, bool visible) {
    // Position 0 arrives here as index -1 and is dropped, as is a position without a tile.
    if (index >= 0 && index < kPositions && petTiles_[index]) petTiles_[index]->setRedPointVisible(visible);
}

void ZhuangBeiLieBiaoPanel::showEquipmentRedPoint(int slot, bool visible) {
    if (slot >= 0 && slot < kSlots) kSlotDot.show(equipmentButtons_[slot], visible);
}

void ZhuangBeiLieBiaoPanel::clearEquipmentRedPoint() {
    for (const Retained<Button>& button : equipmentButtons_) {
        // Hides dots that exist and makes none for a slot without one.
        if (Node* dot = kSlotDot.find(button)) dot->setVisible(false);
    }
}

// Accessors

void ZhuangBeiLieBiaoPanel::set_currentPet(PetModel* pet) {
    // Stores the pet without drawing it; the header follows at the next `updateView`.
    currentPet_ = pet;
}

void ZhuangBeiLieBiaoPanel::set_currentEquipment(EquipmentModel* piece) {
    currentEquipment_ = piece;
}

}  // namespace Quillmoor
