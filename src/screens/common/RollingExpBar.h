#pragma once

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Tavin {
class ImageView;
}

namespace Quillmoor {

/// An experience bar that fills towards its figure 3 percent a frame, from the figure it showed last, or from empty
/// when the level rose in between. It is drawn by stretching the fill image over the background's width less 4.
///
///     bar_.setImages(background, fill);
///     bar_.jumpTo(exp, maxExp);   // another pet: at once
///     bar_.rollTo(exp, maxExp);   // the same pet gained experience
class RollingExpBar {
public:
    static constexpr float kPercentPerFrame = 3;

    RollingExpBar() = default;
    RollingExpBar(const RollingExpBar&) = delete;
    RollingExpBar& operator=(const RollingExpBar&) = delete;
    ~RollingExpBar() { stop(); }

    /// The images stay their view's; a roll stops when either is gone or off the stage.
    void setImages(ImageView* background, ImageView* fill);
    ImageView* background() const { return background_.get(); }
    ImageView* fill() const { return fill_.get(); }

    /// Stops a roll and shows the figure at once. A maximum of 0 or less shows an empty bar.
    void jumpTo(double exp, double maxExp);
    /// Rolls from the figure shown last; a lower figure means a new level, so the roll starts from empty. A maximum
    /// of 0 or less shows an empty bar at once.
    void rollTo(double exp, double maxExp);
    void stop();
    bool isRunning() const { return running_; }

    float shownPercent() const { return shownPercent_; }

private:
    /// One frame of the roll.
    void experienceProgressAction();
    float usableWidth() const;
    void applyWidth(float width);

    Weak<ImageView> background_;
    Weak<ImageView> fill_;
    bool running_ = false;
    float shownPercent_ = 0;
    float targetPercent_ = 0;
    double lastExp_ = 0;
    double newExp_ = 0;
};

}  // namespace Quillmoor
