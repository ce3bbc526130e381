/*
 * Connects the host to the engine: launching sets up the main thread, the stage's size and the
 * sound before the delegate is asked, and each frame then pumps input, advances the stage and
 * draws it. Window events reach the same static input methods that a host can call directly, and
 * these pass them on to the touches and the keyboard. `isRunning_` ties it together: the
 * delegate's answer raises it, and closing the window or `stop` lowers it.
 */
#include "engine/app/Application.h"

#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/net/HttpWorker.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Keyboard.h"
#include "engine/widgets/Touches.h"

namespace Tavin {
namespace {

TouchPhase phaseOf(Window::Pointer pointer) {
    if (pointer == Window::Pointer::Down) return TouchPhase::Began;
    return pointer == Window::Pointer::Moved ? TouchPhase::Moved : TouchPhase::Ended;
}

}  // namespace

bool Application::launch(Size screen) {
    MainThread::adopt();
    Stage::getInstance()->setScreenSize(screen);
    Audio::getInstance()->setOutput(openLoudspeaker());
    // Without a delegate the launch fails. The flag is still false during `onLaunch`, so a change
    // to the background in that time is ignored.
    isRunning_ = delegate_ && delegate_->onLaunch();
    return isRunning_;
}

void Application::stop() {
    isRunning_ = false;
    Audio::getInstance()->setOutput(nullptr);
    window_.reset();
}

void Application::openWindow(const std::string& title) {
    // The old window is gone before the new one opens, so there are never two. If opening fails,
    // the app goes on without a window.
    window_.reset();
    window_ = Window::open(title, Stage::getInstance()->screenSize());
    if (!window_) return;
    // Closing only lowers the flag. The window itself stays until `stop`, so it is not destroyed
    // from inside its own handler.
    window_->setHandlers({.pointer = [](Window::Pointer pointer, Vec2 pixel) { touch(phaseOf(pointer), pixel); },
                          .key = &pressKey,
                          .text = [](const std::string& text) { Keyboard::getInstance()->type(text); },
                          .minimised = [this](bool minimised) { setInBackground(minimised); },
                          .close = [this] { isRunning_ = false; }});
}

void Application::advance(float seconds) {
    // Input comes first, so the stage reacts to it in the same frame.
    if (window_) window_->pumpEvents();
    Stage::getInstance()->advance(seconds);
}

void Application::draw() {
    Stage* stage = Stage::getInstance();
    if (!window_ || !stage->isAnimating()) return;
    stage->draw();
    window_->present();
}

bool Application::isBusy() {
    return !HttpWorker::getInstance()->isIdle() || TextureCache::getInstance()->isLoading();
}

void Application::setInBackground(bool inBackground) {
    // The flag is exchanged only while running. A second call with the same value finds it already
    // set and stops here.
    if (!isRunning_ || std::exchange(isInBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        // Touches in progress are cancelled before the delegate hears, so none stays open while
        // the app is away.
        Touches::getInstance()->cancelled();
        delegate_->onBackground();
    } else {
        delegate_->onForeground();
    }
}

void Application::touch(TouchPhase phase, Vec2 pixel) {
    Touches* touches = Touches::getInstance();
    const Vec2 point = Stage::getInstance()->toDesignPoint(pixel);
    switch (phase) {
        case TouchPhase::Began: touches->began(point); break;
        case TouchPhase::Moved: touches->moved(point); break;
        case TouchPhase::Ended: touches->ended(point); break;
        case TouchPhase::Cancelled: touches->cancelled(); break;
    }
}

void Application::pressKey(Window::Key key) {
    Keyboard* keyboard = Keyboard::getInstance();
    switch (key) {
        case Window::Key::Backspace: keyboard->deleteBackward(); break;
        case Window::Key::Enter: keyboard->pressReturn(); break;
        case Window::Key::Escape: keyboard->focus(nullptr); break;
    }
}

}  // namespace Tavin
