#include "core/timers/CountDownTimer.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using TimersTest = EngineTest;

TEST_F(TimersTest, ACycleTimerLivesOnItsOwnUntilItsCallbackStopsIt) {
    int ticks = 0;
    const Weak timer{CycleTimer::create(1, [&](CycleTimer* self) {
        if (++ticks < 2) return;
        self->stop();
        self->stop();
        EXPECT_TRUE(self->isValid());
    })};
    CycleTimer::create(1, false, [](CycleTimer*) { ADD_FAILURE() << "Nobody holds this timer"; });

    runFor(1.6);
    timer->pause();
    runFor(5);
    EXPECT_EQ(ticks, 1);

    timer->start();
    runFor(0.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer);
}

TEST_F(TimersTest, ACountDownReportsEachTickAndEndsWithItsRound) {
    std::vector<int> left;
    const Weak timer{CountDownTimer::create(1, 3, false, [&](auto* self) { left.push_back(self->getCountLeft()); })};
    const Weak silent{CountDownTimer::create(1, 0, false, nullptr)};
    const Weak stopping{CountDownTimer::create(1, 0, true, [](auto* self) { self->stop(); })};

    runFor(5);
    EXPECT_THAT(left, testing::ElementsAre(2, 1, 0));
    EXPECT_FALSE(timer || silent || stopping);
}

TEST_F(TimersTest, TimeInTheBackgroundEndsOneRoundOnly) {
    CountDownTimer* timer = CountDownTimer::create(1, 300, 0, true, [](CountDownTimer* self) {
        if (self->getCountLeft() < 0) self->resetCountLeft(7);
    });
    EXPECT_EQ(timer->getCountLeft(), 300);

    time_.advance(1000s);
    runFor(1.1);
    EXPECT_EQ(std::pair(timer->round(), timer->getCountLeft()), std::pair(1, 300));

    runFor(10);
    timer->resetCountLeft(-5);
    EXPECT_EQ(std::pair(timer->round(), timer->getCountLeft()), std::pair(0, 300));
    timer->stop();
}

}  // namespace
}  // namespace Testing
