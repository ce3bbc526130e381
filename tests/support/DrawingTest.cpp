/*
 * Captures the stage's current frame as an image and compares its pixels with colours. Lookups by
 * design point use the stage's viewport as it is at that moment, not as it was at capture, so read
 * a shot before the viewport changes. The matcher and `count` share one tolerance.
 */
#include "support/DrawingTest.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/Format.h"

namespace Testing {
namespace {

// A difference of 3 still passes in each channel, alpha included: 252 matches 255, 251 does not.
bool isNear(Color color, Color expected) {
    constexpr int kRounding = 3;
    return std::abs(color.r - expected.r) <= kRounding && std::abs(color.g - expected.g) <= kRounding &&
           std::abs(color.b - expected.b) <= kRounding && std::abs(color.a - expected.a) <= kRounding;
}

MATCHER_P(LooksLike, expected, "looks like " + ::testing::PrintToString(expected)) {
    return isNear(arg, expected);
}

/// The column and row of the screen's pixel that lies above and to the right of a design point.
std::pair<int, int> pixelAt(Vec2 point, const Image& screen) {
    const Stage* stage = Stage::getInstance();
    const Rect viewport = stage->viewport();
    const Vec2 pixel = viewport.origin + point * (viewport.size.extent() / stage->visibleSize().extent());
    // Design points count upwards, image rows downwards. With a 640-pixel viewport at origin 0 and
    // scale 1, y 0 gives row 639 and y 640 gives row -1, outside the image.
    return {static_cast<int>(pixel.x), screen.height() - 1 - static_cast<int>(pixel.y)};
}

}  // namespace

::testing::Matcher<Color> looksLike(Color expected) {
    return LooksLike(expected);
}

std::string writePicture(const TemporaryFolder& folder, const std::string& name, const Image& image) {
    std::string path = folder.write(name, "");
    EXPECT_TRUE(image.savePng(path));
    return path;
}

Color Screenshot::at(Vec2 point) const {
    const auto [x, y] = pixelAt(point, image);
    return image.pixel(x, y);
}

int Screenshot::count(Color color, const Rect& area) const {
    const auto [left, bottom] = pixelAt(area.origin, image);
    const auto [right, top] = pixelAt({area.right(), area.top()}, image);
    int found = 0;
    // The top row is excluded: an area from y 0 to 640 yields 639 and -1, so rows 639 to 0 are
    // counted.
    for (int y = bottom; y > top; --y) {
        for (int x = left; x < right; ++x) found += isNear(image.pixel(x, y), color) ? 1 : 0;
    }
    return found;
}

TestWindow::TestWindow() : window_(Window::open("Test", Stage::getInstance()->screenSize())) {
    if (!window_) throw std::runtime_error{"No off-screen graphics context"};
    keepDriverLoaded();
}

void TestWindow::keepDriverLoaded() {
    // Neither call is paired with a release, so SDL's counts stay above zero after the window
    // closes.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

Screenshot TestWindow::screenshot() {
    Screenshot shot{Stage::getInstance()->capture()};
    if (const char* folder = std::getenv("TEST_SCREENSHOTS")) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        shot.image.savePng(formatText("%s/%s-%d.png", folder, test->name(), ++screenshotCount_));
    }
    return shot;
}

}  // namespace Testing
