#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace Tavin {

class Image;

/// How the design size is fitted to a screen of another shape.
enum class ResolutionPolicy { Stretch = 0, Crop = 1, Letterbox = 2, FixedHeight = 3, FixedWidth = 4 };

/// What the app does at the turns of its life. Called on the main thread.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    /// False ends the app.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Runs the scene, one frame at a time.
class Stage : public Singleton<Stage> {
public:
    /// Null until one is run.
    Node* runningScene() const { return scene_; }
    /// Replaces the running scene. The new one takes the size of the visible area.
    void runScene(Node* scene);

    void setDesignSize(Size size, ResolutionPolicy policy);
    /// The screen in pixels; the design size until a window says otherwise.
    Size screenSize() const { return screenSize_.width > 0 && screenSize_.height > 0 ? screenSize_ : designSize_; }
    void setScreenSize(Size pixels);
    /// The design size as the policy adapts it to the screen.
    Size visibleSize() const;
    /// The pixels, from the screen's lower left corner, that the visible area covers.
    Rect viewport() const;
    /// From a pixel, counted from the screen's upper left corner, to design points.
    Vec2 toDesignPoint(Vec2 pixel) const;

    /// Seconds from one frame to the next.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// While stopped, a frame only drains the main-thread queue.
    bool isAnimating() const { return animating_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }

    /// One frame without its picture: queued work, actions, timers, then the frame pool.
    void advance(float seconds);
    /// Draws the running scene, for the window to present. Without a graphics context it does nothing.
    void draw();
    /// Draws, and answers the screen's pixels; empty without a context.
    Image capture();

private:
    void fitScene();

    Retained<Node> scene_;
    Size designSize_{1136, 640};
    Size screenSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::Letterbox;
    double frameInterval_ = 1.0 / 60;
    bool animating_ = true;
};

}  // namespace Tavin
