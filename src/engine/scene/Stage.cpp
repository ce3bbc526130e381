/*
 * Runs one scene at a time and maps between the screen's pixels and design points. A change of
 * scene, screen or policy refits the scene through fitScene. Nothing of the mapping is stored:
 * draw and toDesignPoint both derive it from visibleSize and viewport, and so agree.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/base/MainThread.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace Tavin {

void Stage::runScene(Node* scene) {
    if (scene == scene_) return;
    // scene_ may be the last owner of the old scene, so the frame pool takes it before scene_ is
    // reassigned.
    if (Node* previous = FramePool::keep(scene_.get())) {
        previous->setOnStage(false);
        previous->stopEverything();
    }
    scene_ = scene;
    fitScene();
    if (scene_) scene_->setOnStage(true);
}

void Stage::setDesignSize(Size size, ResolutionPolicy policy) {
    designSize_ = size;
    policy_ = policy;
    fitScene();
}

void Stage::setScreenSize(Size pixels) {
    screenSize_ = pixels;
    fitScene();
}

void Stage::fitScene() {
    if (scene_) scene_->setContentSize(visibleSize());
}

Size Stage::visibleSize() const {
    const Size screen = screenSize();
    switch (policy_) {
        case ResolutionPolicy::FixedHeight:
            // The width follows the screen's shape: a design height of 640 on a screen of 2000 x
            // 1000 gives 1280 x 640.
            return {designSize_.height * screen.width / screen.height, designSize_.height};
        case ResolutionPolicy::FixedWidth: return {designSize_.width, designSize_.width * screen.height / screen.width};
        default: return designSize_;
    }
}

Rect Stage::viewport() const {
    const Size screen = screenSize();
    if (policy_ != ResolutionPolicy::Crop && policy_ != ResolutionPolicy::Letterbox) return {{0, 0}, screen};

    const Vec2 fit = screen.extent() / designSize_.extent();
    // The larger factor covers the whole screen, the smaller one shows the whole design. For 1136
    // x 640 on 2272 x 1400 the factors are 2 and 2.1875; Letterbox takes 2, covers 2272 x 1280 and
    // leaves 60 pixels free below and above.
    const float scale = policy_ == ResolutionPolicy::Crop ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y);
    const Size covered{designSize_.width * scale, designSize_.height * scale};
    return {screen.center() - covered.center(), covered};
}

Vec2 Stage::toDesignPoint(Vec2 pixel) const {
    const Rect area = viewport();
    const Vec2 fromLowerLeft{pixel.x, screenSize().height - pixel.y};
    return (fromLowerLeft - area.origin) / area.size.extent() * visibleSize().extent();
}

void Stage::advance(float seconds) {
    MainThread::drain();
    if (animating_) {
        ActionRunner::getInstance()->advance(seconds);
        Scheduler::getInstance()->advance(seconds);
    }
    // Runs while animation is stopped too, since queued work can fill the pool as well.
    FramePool::drain();
}

void Stage::draw() {
    Renderer::getInstance()->drawScreen(scene_, visibleSize(), viewport());
}

Image Stage::capture() {
    draw();
    return Renderer::getInstance()->hasContext() ? Device::readScreen(screenSize()) : Image{};
}

}  // namespace Tavin
