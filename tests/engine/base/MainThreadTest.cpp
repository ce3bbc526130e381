/*
 * Checks that work handed to the main thread runs there, in order, and that a worker can wait for
 * its result. Letters appended to a string record the order across frames.
 */
#include "engine/base/MainThread.h"

#include <thread>

#include "support/EngineTest.h"

namespace Testing {
namespace {

using MainThreadTest = EngineTest;

TEST_F(MainThreadTest, PostedWorkRunsInOrderAlsoWhileDrawingIsStopped) {
    std::string notes;
    Stage::getInstance()->stopAnimation();
    scene()->schedule("frozen", 0, [&](float) { notes += 'x'; });
    // Work posted from posted work waits for the next frame, so 'd' is missing from the first one.
    MainThread::post([&] {
        MainThread::post([&] { notes += 'd'; });
        notes += 'b';
    });
    MainThread::post([&] { notes += 'c'; });
    // Already on the main thread, run acts at once, ahead of everything posted.
    MainThread::run([&] { notes += 'a'; });

    runFrames();
    EXPECT_EQ(notes, "abc");
    runFrames();
    EXPECT_EQ(notes, "abcd");
}

TEST_F(MainThreadTest, AWorkerGetsItsAnswerFromTheMainThread) {
    bool ranOnMain = false;
    bool done = false;
    const std::jthread worker{[&] {
        ranOnMain = !MainThread::isCurrent() && MainThread::call(MainThread::isCurrent);
        MainThread::run([&] { done = true; });
    }};
    // The worker is blocked in call until the main thread serves it, so waiting here must keep
    // frames going.
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(ranOnMain);
}

}  // namespace
}  // namespace Testing
