/*
 * Chooses the lineup panel for a battle type, puts it on the scene and passes the callers'
 * requests on to it. One init serves the types that need nothing more, the other serves War, which
 * needs the ids of the fallen pets; both end in show. As long as no panel is set, the forwarding
 * methods do nothing and the getters return null or an empty list.
 */
#include "screens/lineup/EmbattleScene.h"

#include "core/seams/Shell.h"
#include "core/services/DeviceManager.h"
#include "screens/lineup/EmbattleModes.h"

namespace Quillmoor {
namespace {

constexpr const char* kUnavailable = "Error: EmbattleType is not available for this initialization function.";

}  // namespace

EmbattleScene::~EmbattleScene() {
    // The panel is released first, so the scene no longer holds it when the cache is purged.
    panelFramework_ = nullptr;
    Shell::get().purgeCache();
}

bool EmbattleScene::init(EmbattleType type) {
    EmbattleFrameworkPanel* panel = nullptr;
    switch (type) {
        case EmbattleType::Default: panel = NormalEmbattle::create(); break;
        case EmbattleType::Nest: panel = NestEmbattle::create(); break;
        case EmbattleType::Arena: panel = ArenaEmbattle::create(); break;
        // War ends up here as well, since its panel cannot be built without the fallen pets' ids.
        default: logLine(kUnavailable); return false;
    }
    return show(panel, type);
}

bool EmbattleScene::init(EmbattleType type, std::vector<std::string> deadPetIds) {
    if (type != EmbattleType::War) {
        logLine(kUnavailable);
        return false;
    }
    return show(TrailEmbattle::create(std::move(deadPetIds)), type);
}

// A panel that could not be created fails the init before the scene is shifted. The type is set
// again after creation, so a NestEmbattle, whose own init chose Default, carries Nest from here
// on.
bool EmbattleScene::show(EmbattleFrameworkPanel* panel, EmbattleType type) {
    if (!panel) return false;
    if (DeviceManager::getInstance()->isNarrowScreen()) moveBy({-DeviceManager::kNarrowSceneShift, 0});
    panel->set_embattleType(type);
    set_panelFramework(panel);
    return true;
}

// The old panel loses its host before it is removed, so it does not keep pointing at this scene.
// Null just takes the present panel away.
void EmbattleScene::set_panelFramework(EmbattleFrameworkPanel* panel) {
    if (panelFramework_) {
        panelFramework_->set_host(nullptr);
        panelFramework_->removeFromParent();
    }
    panelFramework_ = panel;
    if (!panel) return;
    panel->set_host(this);
    addChild(panel->node());
}

void EmbattleScene::saveEmbattleResult() {
    if (panelFramework_) panelFramework_->saveEmbattleResult();
}

void EmbattleScene::disableFriendHelpFunc() {
    if (panelFramework_) panelFramework_->disableFriendHelpFunc();
}

void EmbattleScene::setButtonStyle(int style) {
    if (panelFramework_) panelFramework_->setButtonStyle(style);
}

void EmbattleScene::setFromPlaceType(int place, const std::string& extraParams) {
    if (!panelFramework_) return;
    panelFramework_->set_fromPlaceType(place);
    panelFramework_->set_extraParams(extraParams);
}

EmbattleModel* EmbattleScene::getEmbattleInfo() const {
    return panelFramework_ ? panelFramework_->embattleInfo() : nullptr;
}

ObjectMap* EmbattleScene::getPets() const {
    return panelFramework_ ? panelFramework_->getPets() : nullptr;
}

std::vector<std::string> EmbattleScene::getFriends() const {
    return panelFramework_ ? panelFramework_->helpFriends() : std::vector<std::string>{};
}

}  // namespace Quillmoor
