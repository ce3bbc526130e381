#pragma once

#include "core/notifications/ObserverManager_Old.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "screens/common/GridListView.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/EquipmentScene.h"
#include "screens/equipment/ZhuangBeiGengHuanPanel.h"
#include "screens/equipment/ZhuangBeiLieBiaoPanel.h"
#include "support/GameTest.h"
#include "support/RecordedSounds.h"

namespace Testing {

/// The advanced player on the equipment screen. Position 1 wears e1 (claw, type 1) and e2 (armour, type 2), position 2
/// e3 (orb, type 3), position 3 e4 (claw); e5 (claw) and e6 (bell, type 4) lie unworn. Pets p1 to p6 stand at 1 to 6.
class EquipmentListTest : public GameTest, public ObserverListener_Old {
protected:
    explicit EquipmentListTest(std::string_view changes = "{}", bool narrow = false) {
        if (narrow) {
            useNarrowScreen();
        }
        signInAsAdvanced(changes);
        downloadBelongings();
        SpriteFrameCache::getInstance()->addSheet("ui/plist/share.plist");
        ObserverManager_Old::getInstance()->addObserver(ObserverKeyEquipmentSlotSelected, this,
                                                        [this](void*) { ++slotSelectedPosts_; });
    }

    /// Opens the screen on that view, as a feature jump does, and lets it settle.
    EquipmentFrameworkPanel* open(int view) {
        if (scene_) scene_->removeFromParent();
        scene_ = EquipmentScene::create(view);
        EXPECT_NE(scene_, nullptr);
        if (!scene_) return nullptr;
        onStage(scene_.get());
        runFor(0.5);
        return scene_->panelFramework();
    }
    ZhuangBeiLieBiaoPanel* list() const { return scene_->panelFramework()->panelZhuangBeiLieBiao(); }
    Button* slot(int index) const { return list()->equipmentButtons()[index]; }
    Button* change(int index) const { return list()->changeButtons()[index]; }

    /// Takes the pets of those positions out of the lineup, on the device.
    static void standDown(std::initializer_list<int> positions) {
        for (const int position : positions) {
            PetModel* pet = currentPetBag()->getByPosition(position);
            if (!pet) continue;
            pet->set_position(0);
            currentPetBag()->changePetPosition(pet->id(), 0);
        }
    }

    static EquipmentModel* piece(const std::string& id) { return EquipmentCache::getInstance()->getById(id); }
    static PetModel* petAt(int position) { return currentPetBag()->getByPosition(position); }

    /// Each slot: "-" empty, else the id of its piece; "*" marks the highlighted one, "+" a shown change button.
    std::string slots() const {
        std::string shown;
        for (int index = 0; index < ZhuangBeiLieBiaoPanel::kSlots; ++index) {
            const auto* worn = dynamic_cast<EquipmentModel*>(slot(index)->userData());
            shown += (shown.empty() ? "" : " ") + (worn ? worn->id() : std::string{"-"});
            if (slot(index)->isHighlighted()) shown += "*";
            if (change(index)->isVisible()) shown += "+";
        }
        return shown;
    }

    /// The replace popup that is open, or null.
    ZhuangBeiGengHuanPanel* popup() const {
        ZhuangBeiGengHuanPanel* shown = scene_->panelFramework()->panelGengHuan();
        return shown && shown->parent() ? shown : nullptr;
    }
    /// The rows' pieces, in order.
    std::string rows() const {
        std::string ids;
        for (Node* row : popup()->gridViewLieBiao()->items()) {
            const auto* shown = dynamic_cast<EquipmentModel*>(row->userData());
            ids += (ids.empty() ? "" : " ") + (shown ? shown->id() : std::string{"?"});
        }
        return ids;
    }
    ZhuangBeiGengHuanUnitPanel* row(int index) const {
        const auto& items = popup()->gridViewLieBiao()->items();
        return index < std::ssize(items) ? dynamic_cast<ZhuangBeiGengHuanUnitPanel*>(items[index].get()) : nullptr;
    }

    static bool played(const RecordedSounds& sounds, std::string_view file) {
        return std::ranges::any_of(sounds.effects, [file](const std::string& path) { return path.ends_with(file); });
    }

    Retained<EquipmentScene> scene_;
    int slotSelectedPosts_ = 0;
};

}  // namespace Testing
