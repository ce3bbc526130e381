#include "app/AppDelegate.h"

#include "engine/app/Application.h"

namespace Quillmoor {
namespace {

constexpr Size kDesignSize{1136, 640};

}  // namespace

bool AppDelegate::onLaunch() {
    Application* application = Application::getInstance();
    if (!application->hasWindow()) application->openWindow("Quillmoor");

    Stage* stage = Stage::getInstance();
    stage->setDesignSize(kDesignSize, ResolutionPolicy::FixedWidth);
    stage->runScene(Node::create());
    return true;
}

void AppDelegate::onBackground() {
    Stage::getInstance()->stopAnimation();
}

void AppDelegate::onForeground() {
    Stage::getInstance()->startAnimation();
}

}  // namespace Quillmoor
