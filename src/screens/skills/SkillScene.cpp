/*
 * Wraps the framework panel as a scene node and passes a chosen pet on to it and to its pet list.
 */
#include "screens/skills/SkillScene.h"

#include "core/services/DeviceManager.h"
#include "game/pets/PetModel.h"
#include "screens/skills/SkillFrameworkPanel.h"
#include "screens/skills/SkillLieBiaoPanel.h"

namespace Quillmoor {
// Defined here because the header only forward-declares SkillFrameworkPanel.
SkillScene::~SkillScene() = default;

bool SkillScene::init(int tab) {
    if (!BasicNode::init()) return false;
    SkillFrameworkPanel* panel = SkillFrameworkPanel::create(tab);
    if (!panel) return false;
    set_panelFramework(panel);
    if (DeviceManager::getInstance()->isNarrowScreen()) moveBy({-DeviceManager::kNarrowSceneShift, 0});
    return true;
}

void SkillScene::updateWithPet(PetModel* pet) {
    if (!pet || !panelFramework_) return;
    panelFramework_->updateWithPet(pet);
    if (SkillLieBiaoPanel* list = panelFramework_->jiNengLieBiaoPanel()) list->setPetSelected(pet->id());
}

void SkillScene::set_panelFramework(SkillFrameworkPanel* panel) {
    // Takes the old panel's node off the scene while the member still points to it; null just
    // removes it.
    if (panelFramework_) panelFramework_->node()->removeFromParent();
    panelFramework_ = panel;
    if (panel) addChild(panel->node());
}

}  // namespace Quillmoor
