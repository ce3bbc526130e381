/*
 * Wraps the equipment screen in a scene node: it creates the framework panel for the requested
 * view, retains it and hangs its node under itself. If the panel cannot be made, the scene's init
 * fails too.
 */
#include "screens/equipment/EquipmentScene.h"

#include "core/services/DeviceManager.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"

namespace Quillmoor {
EquipmentScene::~EquipmentScene() = default;

bool EquipmentScene::init(int view) {
    if (!BasicNode::init()) return false;
    EquipmentFrameworkPanel* panel = EquipmentFrameworkPanel::create(view);
    if (!panel) return false;
    set_panelFramework(panel);
    if (DeviceManager::getInstance()->isNarrowScreen()) moveBy({-DeviceManager::kNarrowSceneShift, 0});
    return true;
}

void EquipmentScene::set_panelFramework(EquipmentFrameworkPanel* panel) {
    // The old panel's node goes first, so that two screens never overlap.
    if (panelFramework_) panelFramework_->node()->removeFromParent();
    panelFramework_ = panel;
    if (panel) addChild(panel->node());
}

}  // namespace Quillmoor
