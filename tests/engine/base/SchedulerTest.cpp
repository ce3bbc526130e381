/*
 * Checks the timing of scheduled callbacks and what they may do to timers while running. Each
 * callback appends a mark to a string, so its contents show which timers ran, how often and in
 * what order.
 */
#include "engine/base/Scheduler.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

class SchedulerTest : public EngineTest {
protected:
    Scheduler::Callback note(char mark) {
        return [this, mark](float) { notes_ += mark; };
    }

    Scheduler* scheduler_ = Scheduler::getInstance();
    std::string notes_;
};

TEST_F(SchedulerTest, AnIntervalKeepsItsBeatButDoesNotCatchUpAfterALongFrame) {
    scheduler_->every(this, "tick", 0.025, 1, note('a'));
    runFrames(59);
    EXPECT_EQ(notes_, "");
    runFrames(61);
    // Beats fall at 1, 1.025 and so on up to 2 seconds: 1 / 0.025 + 1 = 41, though a beat lasts
    // one and a half frames.
    EXPECT_EQ(notes_.size(), 41U);

    notes_.clear();
    // Ten seconds hold 400 beats, but one long frame gives a single call.
    scheduler_->advance(10);
    runFrames();
    EXPECT_EQ(notes_, "a");
}

TEST_F(SchedulerTest, ACallbackMayCancelReplaceAndAddTimers) {
    scheduler_->everyFrame(this, "first", [this](float) {
        scheduler_->cancel(this, "second");
        scheduler_->everyFrame(this, "first", note('c'));
        // The running callback has just replaced itself, yet what it captured must last until it
        // returns.
        notes_ += 'a';
    });
    scheduler_->everyFrame(this, "second", note('b'));
    scheduler_->everyFrame(&notes_, "second", note('x'));
    runFrames(2);
    // Frame one gives "ax", frame two "xc": the other owner's "second" survives, and the
    // replacement runs after it.
    EXPECT_EQ(notes_, "axxc");
}

TEST_F(SchedulerTest, AOneShotMayScheduleItselfAgain) {
    std::function<void()> again = [&] {
        notes_ += 'a';
        // With no delay the new timer still waits for the next frame; run in the same one, it
        // would give "aaa" at once.
        if (notes_.size() < 3) scheduler_->once(this, "again", 0, again);
    };
    scheduler_->once(this, "again", 0, again);
    runFrames(2);
    EXPECT_EQ(notes_, "aa");
    runFrames(5);
    EXPECT_EQ(notes_, "aaa");
    EXPECT_FALSE(scheduler_->isScheduled(this, "again"));
}

TEST_F(SchedulerTest, ACallbackMayDestroyItsNode) {
    Node* node = onStage(Node::create());
    const Weak<Node> watched = node;
    node->schedule("leave", 0.1, [node](float) { node->removeFromParent(); });
    // Due in the same frame as "leave", this timer must die with its node.
    node->schedule("late", 0.1, note('x'));
    runFor(1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(notes_, "");
}

}  // namespace
}  // namespace Testing
