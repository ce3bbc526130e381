/*
 * Builds the introduction panel and puts its node under this one; init gives false if the base or
 * the panel fails.
 */
#include "screens/pets/PetListScene.h"

#include "screens/pets/PetListFrameworkPanel.h"

namespace Quillmoor {

PetListScene::~PetListScene() = default;

bool PetListScene::init() {
    if (!BasicNode::init()) return false;
    PetListFrameworkPanel* panel = PetListFrameworkPanel::create();
    if (!panel) return false;
    set_panelFramework(panel);
    return true;
}

void PetListScene::set_panelFramework(PetListFrameworkPanel* panel) {
    // The old node must leave before the pointer changes, or it would stay on screen.
    if (panelFramework_) panelFramework_->node()->removeFromParent();
    panelFramework_ = panel;
    if (panel) addChild(panel->node());
}

}  // namespace Quillmoor
