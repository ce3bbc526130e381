/*
 * Checks how drawing behaves in three ways: sprites of one sheet share a draw call, frame time
 * grows about in step with the number of nodes, and a screen on which nothing changes allocates
 * nothing. For the last, the global operator new is replaced by one that counts its calls on each
 * thread. The window must be open before any of the measurements, as they draw into it and wait
 * for the driver to finish.
 */
#include <GLES2/gl2.h>

#include <cstdlib>

#include "Figure.h"
#include "engine/base/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Stage.h"
#include "engine/scene/labels/TextLabel.h"

namespace {

using namespace Tavin;

constexpr int kSprites = 500;
constexpr float kFrameTime = 1.F / 60;

/// By `new` on this thread. The graphics driver's own `malloc`s are not ours to avoid.
thread_local int allocations = 0;

/// Sprites of four frames of one sheet, all of them on the screen.
Retained<Node> crowdOf(int count) {
    Texture* sheet = Texture::create(Image{128, 32, {90, 160, 220, 200}});
    Node* crowd = Node::create();
    for (int i = 0; i < count; ++i) {
        // The column cycles through x = 0, 32, 64 and 96, so sprite 5 shows the second frame. The
        // texture is the same for all, which is what lets the sprites be batched.
        Sprite* sprite = Sprite::create(SpriteFrame::create(sheet, Rect{{i % 4 * 32, 0}, {32, 32}}));
        // The remainders keep positions inside 1136 by 640 while scattering them: sprite 40 lands
        // at 1480 % 1136 = 344 and 2120 % 640 = 200.
        sprite->setPosition({i * 37 % 1136, i * 53 % 640});
        sprite->setRotation(static_cast<float>(i));
        crowd->addChild(sprite);
    }
    return crowd;
}

/// Every way of drawing: a backdrop, a stencil, a lifted nine-slice, text, and a timer that is waiting.
Retained<Node> busyScreen() {
    Node* screen = ColorLayer::create(Colors::Grey);
    ClipNode* clip = ClipNode::create();
    clip->setStencilRect({{100, 100}, {800, 400}});
    clip->addChild(crowdOf(kSprites));
    NineSlice* panel = NineSlice::create(Texture::create(Image{30, 30, Colors::Blue}));
    panel->setContentSize({400, 300});
    panel->setGlobalZOrder(1);
    for (Node* node : std::initializer_list<Node*>{panel, clip, TextLabel::create("精靈圖鑑", "", 24)}) {
        screen->addChild(node);
    }
    screen->schedule("wait", 3600, [](float) {});
    return screen;
}

/// Up to the last pixel: the driver draws on threads of its own.
void drawToTheEnd(Node* scene) {
    Stage* stage = Stage::getInstance();
    Renderer::getInstance()->drawScreen(scene, stage->visibleSize(), stage->viewport());
    glFinish();
}

// Both floor and limit are 1, so a second draw call for the crowd is already over the limit.
void measureBatching() {
    drawToTheEnd(crowdOf(kSprites));
    Bench::report("draw calls for 500 sprites", Renderer::getInstance()->drawCallCount(), 1, "calls", 1);
}

void measureScaling() {
    // Both crowds are retained by these locals, so they outlive the repeated timings. Ten times
    // the nodes may take up to twelve times as long, which leaves a fifth above linear growth.
    const auto few = crowdOf(kSprites);
    const auto many = crowdOf(10 * kSprites);
    Bench::compareTimes("frame of ten times the nodes", 12, [&] { drawToTheEnd(many); }, [&] { drawToTheEnd(few); });
}

void measureStillFrame(Window& window) {
    Stage* stage = Stage::getInstance();
    stage->runScene(busyScreen());
    const auto frame = [&] {
        window.pumpEvents();
        stage->advance(kFrameTime);
        stage->draw();
        window.present();
        glFinish();
    };
    // Timing comes before counting on purpose: it runs the frame at least seven times, so what is
    // allocated on first use is already there when the counter is read.
    Bench::note("frame of a busy screen", Bench::secondsOf(frame) * 1000, "ms");

    const int before = allocations;
    for (int i = 0; i < 10; ++i) frame();
    // Against a floor of 0, no allocation gives a ratio of 1, while a single one gives infinity
    // and is over.
    Bench::report("allocations in still frames", allocations - before, 0, "calls", 1);
}

}  // namespace

// Replaces the global operator for the whole program. Memory comes from malloc, so both forms of
// delete below must give it back with free.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may call this form when it knows the size, so it has to match the plain one.
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

int main() {
    // SDL reads this when its video starts, so it has to be set before the window opens. It lets
    // the program run without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    MainThread::adopt();
    const auto window = Window::open("Benchmark", Stage::getInstance()->screenSize());
    if (!window) return EXIT_FAILURE;

    measureBatching();
    measureScaling();
    measureStillFrame(*window);
    return Bench::exitCode();
}
