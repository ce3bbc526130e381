#include "screens/common/RollingExpBar.h"

#include <algorithm>

#include "engine/base/Scheduler.h"
#include "engine/widgets/ImageView.h"

namespace Quillmoor {
namespace {

constexpr const char* kTimer = "RollingExpBar";
/// The background's rim on both sides together.
constexpr float kRim = 4;
/// Narrower, the fill is not drawn at all; below the second, its picture is not stretched in nine slices.
constexpr float kHiddenBelow = 0.1F;
constexpr float kNineSliceFrom = 30;

/// Within the bar: experience beyond the maximum, as at the last level, fills it and no more.
float percentOf(double exp, double maxExp) {
    return std::clamp(static_cast<float>(exp / maxExp * 100), 0.0F, 100.0F);
}

}  // namespace

void RollingExpBar::setImages(ImageView* background, ImageView* fill) {
    background_ = background;
    fill_ = fill;
}

void RollingExpBar::jumpTo(double exp, double maxExp) {
    stop();
    newExp_ = exp;
    lastExp_ = exp;
    applyWidth(maxExp > 0 ? percentOf(exp, maxExp) / 100 * usableWidth() : 0);
}

void RollingExpBar::rollTo(double exp, double maxExp) {
    if (maxExp <= 0) {
        jumpTo(exp, maxExp);
        return;
    }
    newExp_ = exp;
    if (exp < lastExp_) lastExp_ = 0;
    shownPercent_ = percentOf(lastExp_, maxExp);
    targetPercent_ = percentOf(exp, maxExp);
    running_ = true;
    Scheduler::getInstance()->everyFrame(this, kTimer, [this](float) { experienceProgressAction(); });
}

void RollingExpBar::stop() {
    running_ = false;
    Scheduler::getInstance()->cancel(this, kTimer);
}

void RollingExpBar::experienceProgressAction() {
    if (!background_ || !fill_ || !background_->isOnStage()) {
        stop();
        return;
    }
    applyWidth(usableWidth() * shownPercent_ / 100);
    if (targetPercent_ == shownPercent_) {
        lastExp_ = newExp_;
        stop();
        return;
    }
    const float left = targetPercent_ - shownPercent_;
    shownPercent_ =
        std::abs(left) <= kPercentPerFrame ? targetPercent_ : shownPercent_ + std::copysign(kPercentPerFrame, left);
}

float RollingExpBar::usableWidth() const {
    return background_ ? background_->getContentSize().width - kRim : 0;
}

void RollingExpBar::applyWidth(float width) {
    if (!fill_) return;
    fill_->setVisible(width >= kHiddenBelow);
    fill_->setNineSlice(width >= kNineSliceFrom);
    fill_->setContentSize({std::max(width, 0.0F), fill_->getContentSize().height});
}

}  // namespace Quillmoor
