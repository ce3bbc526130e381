// LoginScene: what moves behind its widgets.

#include "core/config/Deployment.h"
#include "core/services/DeviceManager.h"
#include "core/tables/Resources.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "screens/login/LoginScene.h"

namespace Quillmoor {
namespace {

/// The art was drawn for a screen 960 points wide.
constexpr float kArtScale = 1.1833F;
constexpr float kNarrowLogoScale = 0.9F;
// Both orders are negative, which puts the art behind children of order 0 or more; the lake lies
// behind the boat and the logo.
constexpr int kBackgroundZOrder = -2;
constexpr int kArmatureZOrder = -1;

bool isNarrowScreen() {
    return DeviceManager::getInstance()->isNarrowScreen();
}

std::string pathOf(const std::string& name) {
    return findResource(ResourceKind::Armature, name);
}

}  // namespace

const std::string& LoginScene::LogoFileName() {
    return Deployment::getInstance()->logoFileName;
}

// The three parts do not depend on one another: if one cannot be created, its method returns and
// the others still appear.
void LoginScene::setupAnimation() {
    addLake();
    addBoat();
    addLogo();
}

void LoginScene::addLake() {
    Sprite* lake = Sprite::create(pathOf("animation/login/bg.png"));
    if (!lake) return;
    lake->setRotation(-90);
    lake->setScale(kArtScale);
    // 960 points of art times kArtScale make about 1136, and 568 is half of that.
    lake->setPosition({568, 320});
    // Narrow screens put the lake at {638, 360}. fitNarrowScreen has moved the whole scene by
    // -100, so the shift here makes up for part of that.
    if (isNarrowScreen()) lake->moveBy({70, 40});
    addChild(lake, kBackgroundZOrder);
}

void LoginScene::addBoat() {
    // Armature::create is given just a name, so the sheet and the armature data have to be loaded
    // first.
    loadSheet("animation/login/fanchuan.plist");
    loadArmatures("animation/login/fanchuan.json");
    Armature* boat = Armature::create("Login_fanchuan");
    if (!boat) return;
    boat->setPosition({200, 450});
    addChild(boat, kArmatureZOrder);
    boat->play("beifen");
}

void LoginScene::addLogo() {
    loadSheet(formatText("animation/login/%s.plist", LogoFileName()));
    loadArmatures("animation/login/armature.json");
    Armature* logo = Armature::create("LoginAnimation");
    if (!logo) return;
    logo->setName("LoginAnimation");
    // The logo node starts at {-1200, 0}; a narrow screen brings it to {-860, 100} and uses the
    // smaller scale.
    logo->setPosition({-1200, 0});
    logo->setScale(isNarrowScreen() ? kNarrowLogoScale : kArtScale);
    if (isNarrowScreen()) logo->moveBy({340, 100});
    addChild(logo, kArmatureZOrder);

    // The intro "Main" runs once and hands over to "Loop". Other movements are ignored, so "Loop"
    // is not started again by its own end. The handler belongs to the logo, so it holds a bare
    // pointer; a retained one would keep the logo alive through itself.
    logo->setCompletionHandler([logo](const std::string& movement) {
        if (movement == "Main") logo->play("Loop", Armature::Looping::Forever);
    });
    logo->play("Main", Armature::Looping::Once);
}

void LoginScene::loadSheet(const std::string& name) {
    SpriteFrameCache::getInstance()->addSheet(getPlist(pathOf(name)));
}

void LoginScene::loadArmatures(const std::string& name) {
    ArmatureCache::getInstance()->addFile(getArmature(pathOf(name)));
}

// With scale 1 the node grows from 0 to 1.1 in 0.2 seconds, then settles at 1 in 0.08. Its scale
// is set to 0 in the same call that makes it visible, so it does not flash at full size.
void LoginScene::PopAction(Node* image, float scale) {
    constexpr float kOvershoot = 0.1F;
    image->setVisible(true);
    image->setScale(0);
    image->runAction(Actions::sequence({Actions::scaleTo(0.2, scale + kOvershoot), Actions::scaleTo(0.08, scale)}));
}

}  // namespace Quillmoor
