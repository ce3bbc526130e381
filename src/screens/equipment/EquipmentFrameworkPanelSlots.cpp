// EquipmentFrameworkPanel: the touches of the list's slots, and the replace popup.

#include "core/services/Sounds.h"
#include "engine/widgets/Button.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetBagModel.h"
#include "game/player/CurrentUser.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/ZhuangBeiGengHuanPanel.h"
#include "screens/equipment/ZhuangBeiLieBiaoPanel.h"

namespace Quillmoor {

// Each slot gets two handlers, one for its tile and one for its change button. They hold the
// screen weakly, so a tap that outlives the screen plays the sound and does nothing more.
void EquipmentFrameworkPanel::wireSlotButtons() {
    if (!panelZhuangBeiLieBiao_) return;
    for (int slot = 0; slot < kTypes; ++slot) {
        panelZhuangBeiLieBiao_->equipmentButtons()[slot]->onTap([frame = Weak{this}, slot] {
            playSound(Sound::kButton);
            if (frame) frame->onSlotTapped(slot);
        });
        panelZhuangBeiLieBiao_->changeButtons()[slot]->onTap([frame = Weak{this}, slot] {
            playSound(Sound::kButton);
            if (frame) frame->onChangeTapped(slot);
        });
    }
}

void EquipmentFrameworkPanel::onSlotTapped(int slot) {
    Button* button = panelZhuangBeiLieBiao_->equipmentButtons()[slot];
    // A button without a piece as its user data gives null here, and that counts as an empty slot.
    auto* piece = dynamic_cast<EquipmentModel*>(button->userData());
    if (!piece) {
        // Slots run from 0 and types from 1: slot 2 opens the popup for type 3.
        openChangeEquipmentView(slot + 1, true, nullptr);
    } else if (piece == currentEquipment_) {
        // The touch took the mark off.
        button->setHighlighted(true);
    } else {
        // This also refreshes the list and the bottom bar and notifies the current view's script
        // body.
        changeEquipment(piece);
    }
}

void EquipmentFrameworkPanel::onChangeTapped(int slot) {
    openChangeEquipmentView(slot + 1, false, currentEquipment_);
}

void EquipmentFrameworkPanel::openChangeEquipmentView(int type, bool /*emptySlot*/, EquipmentModel* piece) {
    // The member still holds a popup that closed itself, so the old one may already be out of the
    // layer.
    if (panelGengHuan_) panelGengHuan_->removeFromParent();
    panelGengHuan_ = ZhuangBeiGengHuanPanel::create();
    if (!panelGengHuan_) return;
    popupLayer_->addChild(panelGengHuan_);

    // Not what the pet shown wears already. Where no pet stands, that drops every piece that nobody wears.
    const PetBagModel* bag = currentPetBag();
    const PetModel* shown = bag ? bag->getByPosition(currentPosition_) : nullptr;
    RetainedVector<EquipmentModel> candidates = EquipmentCache::getInstance()->getEquipmentsByType(type, true);
    // The wearers are compared by pointer: with pet A shown, A's pieces go, while those of pet B
    // stay and can be swapped over.
    std::erase_if(candidates,
                  [shown](const Retained<EquipmentModel>& candidate) { return candidate->armedTo() == shown; });
    // An empty list is passed on too; the popup then shows a message instead of rows.
    panelGengHuan_->updateViewWithData(candidates, piece, type, currentPosition_);
}

}  // namespace Quillmoor
