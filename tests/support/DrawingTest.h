#pragma once

#include <memory>
#include <ostream>

#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

namespace Tavin {
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}
}  // namespace Tavin

namespace Testing {

/// Matches a colour whose channels are all within rounding of the expected ones.
::testing::Matcher<Color> looksLike(Color expected);

/// Writes a PNG file into the folder and answers its full path.
std::string writePicture(const TemporaryFolder& folder, const std::string& name, const Image& image);

/// The pixels of one drawn frame.
struct Screenshot {
    Image image;

    /// The pixel at a design point.
    Color at(Vec2 point) const;
    /// How many pixels of an area, in design points, look like the colour.
    int count(Color color, const Rect& area) const;
};

/// An off-screen window of the design size, so that a design point is a pixel. The screen is black.
/// A fixture with another base class can hold a `TestWindow` itself.
class TestWindow {
public:
    TestWindow();

    /// Call it while a window is open. Once unloaded, the graphics driver's own globals would be reported as leaks.
    static void keepDriverLoaded();

    Window* operator->() const { return window_.get(); }
    /// Draws the running scene. With TEST_SCREENSHOTS set to a folder, the picture is also saved there.
    Screenshot screenshot();

private:
    std::unique_ptr<Window> window_;
    int screenshotCount_ = 0;
};

/// For tests that look at pixels.
class DrawingTest : public EngineTest {
protected:
    Screenshot screenshot() { return window_.screenshot(); }
    /// A picture file of one colour.
    std::string picture(const std::string& name, int width, int height, Color color) const {
        return writePicture(folder_, name, Image{width, height, color});
    }

    TestWindow window_;
};

}  // namespace Testing
