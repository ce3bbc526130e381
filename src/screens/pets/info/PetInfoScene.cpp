#include "screens/pets/info/PetInfoScene.h"

#include "core/config/Config.h"
#include "core/seams/Shell.h"
#include "core/services/DeviceManager.h"
#include "core/tables/Resources.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/pets/PetBagModel.h"
#include "game/player/CurrentUser.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"

namespace Quillmoor {
namespace {

/// Narrow screens show the screen this much further left.
constexpr float kNarrowShift = 60;

// Each takes the colour's name twice, or three times.
constexpr const char* kGlowSheet = "ui/animation/home/PetEffect%s/%sMethod/fazhenhong0.plist";
constexpr const char* kSparksSheet = "ui/animation/home/PetEffect%s/%sLiZi/fazhenhong0.plist";
constexpr const char* kGlowArmature = "ui/animation/home/PetEffect%s/%sMethod/%sMethod.json";
constexpr const char* kSparksArmature = "ui/animation/home/PetEffect%s/%sLiZi/%sLiZi.json";

/// The foot and body effects of the header load their files for good, since all of the header's pets share them: they
/// go when the screen does. Grey has none, and the sparks of blue and yellow have no sheet.
void unloadFootAndBodyEffects() {
    const auto unload = [](const std::string& path, auto remove) { remove(findResource(ResourceKind::None, path)); };
    const auto removeSheet = [](const std::string& path) { SpriteFrameCache::getInstance()->removeSheet(path); };
    const auto removeArmature = [](const std::string& path) { ArmatureCache::getInstance()->removeFile(path); };
    for (std::size_t quality = 1; quality < Config::Pet::colorNames.size(); ++quality) {
        const std::string colour = Config::Pet::colorNames[quality];
        unload(formatText(kGlowSheet, colour, colour), removeSheet);
        if (colour == "green" || colour == "purple" || colour == "red") {
            unload(formatText(kSparksSheet, colour, colour), removeSheet);
        }
        unload(formatText(kGlowArmature, colour, colour, colour), removeArmature);
        unload(formatText(kSparksArmature, colour, colour, colour), removeArmature);
    }
}

}  // namespace

PetInfoScene::~PetInfoScene() {
    panelFramework_ = nullptr;
    unloadFootAndBodyEffects();
    Shell::get().purgeCache();
}

bool PetInfoScene::init(int view, const std::string& petId) {
    if (!BasicNode::init()) return false;
    PetInfoFrameworkPanel* panel = PetInfoFrameworkPanel::create(view, petId);
    if (!panel) return false;
    set_panelFramework(panel);
    panel->set_rootNode(this);
    setName(kName);
    if (DeviceManager::getInstance()->isNarrowScreen()) moveBy({-kNarrowShift, 0});
    return true;
}

void PetInfoScene::updateWithPet(const std::string& petId) {
    const PetBagModel* bag = currentPetBag();
    PetModel* pet = bag ? bag->getPetById(petId) : nullptr;
    if (pet && panelFramework_) panelFramework_->updateWithPet(pet, true);
}

void PetInfoScene::set_panelFramework(PetInfoFrameworkPanel* panel) {
    if (panelFramework_) panelFramework_->node()->removeFromParent();
    panelFramework_ = panel;
    if (panel) addChild(panel->node());
}

}  // namespace Quillmoor
