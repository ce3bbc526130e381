#include "core/services/DeviceManager.h"

#include <cmath>

#include "engine/java/Activity.h"

namespace Quillmoor {
namespace {

// What the screen is taken to be before the activity is known.
constexpr int kUsualWidth = 1280;
constexpr int kUsualHeight = 720;

constexpr double kRatioTolerance = 0.0001;

}  // namespace

bool DeviceManager::init() {
    const double width = Java::activity().callOr<int>(kUsualWidth, "getWidth", "()I");
    const double height = Java::activity().callOr<int>(kUsualHeight, "getHeight", "()I");
    const auto hasRatio = [&](double ratio) { return std::abs(width - ratio * height) < kRatioTolerance * height; };
    isNarrowScreen_ = hasRatio(4.0 / 3) || hasRatio(3.0 / 2);
    return true;
}

}  // namespace Quillmoor
