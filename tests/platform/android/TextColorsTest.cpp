/*
 * Shows that colour channels can be asked for on other threads once the main thread has served the
 * first question.
 */
#include <future>

#include "engine/base/MainThread.h"
#include "platform/android/TextColors.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class TextColorsTest : public GameTest {
protected:
    static std::future<TextColors::Channels> askOnAnotherThread(const char* colorId) {
        return std::async(std::launch::async, [colorId] { return TextColors::getInstance()->channelsOf(colorId); });
    }
};

TEST_F(TextColorsTest, OnlyTheFirstQuestionNeedsTheMainThread) {
    auto first = askOnAnotherThread("999");
    // The first question waits for the main thread, so calling first.get() before drain() would
    // block for good.
    ASSERT_TRUE(MainThread::waitForWork(std::chrono::seconds{30}));
    MainThread::drain();
    EXPECT_THAT(first.get(), ElementsAre(0, 0, 0));

    // Nothing is drained here, so the second answer has to come without the main thread.
    EXPECT_THAT(askOnAnotherThread("2").get(), ElementsAre(92, 184, 92));
}

}  // namespace
}  // namespace Testing
