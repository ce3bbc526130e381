/*
 * Runs the engine on stepped time: the constructor installs the clock, file roots, log writer and
 * an empty scene, and each frame moves the clock before the stage. `runFrames`, `runFor` and
 * `runUntil` spend game time, while `waitUntil` spends real time and only drains the main thread's
 * work.
 */
#include "support/EngineTest.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"

namespace Testing {

using namespace std::chrono_literals;

Json::Value json(std::string_view text) {
    const auto value = parseJson(text);
    EXPECT_TRUE(value) << "Not JSON: " << text;
    return value.value_or(Json::Value{});
}

EngineTest::EngineTest() {
    MainThread::adopt();
    Clock::setSource(&time_);
    Files::setPackageRoot(packageFolder());
    Files::setWritablePath(folder_.path());
    Log::connect(Log::Output::Console, [lines = logLines_](const std::string& line) {
        const std::lock_guard lock{lines->mutex};
        lines->text += line;
    });
    Stage::getInstance()->runScene(Node::create());
}

EngineTest::~EngineTest() {
    // The scene goes first, while the clock and the log writer are still connected, and the pool
    // is drained after it.
    Stage::getInstance()->runScene(nullptr);
    FramePool::drain();
    Log::connect(Log::Output::Console, nullptr);
    Clock::setSource(nullptr);
}

void EngineTest::runFrames(int count) {
    constexpr auto kFrameTime = 16'667us;
    for (int frame = 0; frame < count; ++frame) {
        time_.advance(kFrameTime);
        Stage::getInstance()->advance(kFrame);
    }
}

void EngineTest::runFor(double seconds) {
    // Rounds to whole frames: 0.02 seconds is 1.2 frames and runs one.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    for (double passed = 0; !condition(); passed += kFrame) {
        if (passed >= seconds) return false;
        runFrames();
    }
    return true;
}

bool EngineTest::waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (MainThread::waitForWork(2ms)) MainThread::drain();
    }
    return true;
}

std::string EngineTest::log() const {
    const std::lock_guard lock{logLines_->mutex};
    return logLines_->text;
}

void EngineTest::clearLog() {
    const std::lock_guard lock{logLines_->mutex};
    logLines_->text.clear();
}

}  // namespace Testing
