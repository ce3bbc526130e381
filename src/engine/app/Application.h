#pragma once

#include <memory>
#include <string>

#include "engine/base/Singleton.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"

namespace Tavin {

/// The engine as its host sees it: the turns of the app's life, its frames and the player's input.
/// Main thread only, which is the thread that launches it.
class Application : public Singleton<Application> {
public:
    void setDelegate(std::unique_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    /// Makes the calling thread the main one and tells the delegate. False when the app does not want to run.
    bool launch(Size screen);
    /// Gives back the screen and the loudspeaker.
    void stop();
    /// From launch until the player closes the window.
    bool isRunning() const { return isRunning_; }

    bool hasWindow() const { return window_ != nullptr; }
    /// Of the screen's size. Its input comes to the methods below.
    void openWindow(const std::string& title);

    /// Takes the window's input and lets that much time pass on the stage.
    void advance(float seconds);
    /// Shows the stage, unless its animation is stopped.
    void draw();
    /// Whether a worker still owes the main thread a reply or a picture.
    static bool isBusy();

    /// The delegate hears only of a change.
    void setInBackground(bool inBackground);

    /// The pixel is counted from the screen's upper left corner.
    static void touch(TouchPhase phase, Vec2 pixel);
    static void pressKey(Window::Key key);

private:
    std::unique_ptr<ApplicationDelegate> delegate_;
    std::unique_ptr<Window> window_;
    bool isRunning_ = false;
    bool isInBackground_ = false;
};

}  // namespace Tavin
