#include "engine/actions/Tween.h"

#include <algorithm>

namespace Tavin {
namespace {

/// Thirty frames of a sixtieth are half a second, although their sum in floating point may fall short of it.
constexpr double kTolerance = 1e-6;

}  // namespace

void Tween::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    begin();
}

std::optional<double> Tween::step(double seconds) {
    elapsed_ += seconds;
    const double leftOver = elapsed_ - duration_;
    if (leftOver < -kTolerance) {
        apply(elapsed_ / duration_);
        return std::nullopt;
    }
    apply(1);
    return std::max(leftOver, 0.0);
}

}  // namespace Tavin
