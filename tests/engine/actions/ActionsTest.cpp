#include "engine/actions/Actions.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Actions;

class ActionsTest : public EngineTest {
protected:
    Action* note(char mark) {
        return call([this, mark] { notes_ += mark; });
    }

    Retained<Node> node_ = onStage(Node::create());
    std::string notes_;
};

TEST_F(ActionsTest, ASequenceSkipsNullsAndLosesNoTimeBetweenSteps) {
    std::vector<Action*> steps{nullptr, note('a'), call(nullptr), targeted(nullptr, delay(9)), delay(-1)};
    for (int i = 0; i < 100; ++i) steps.push_back(moveBy(0.005, {1, 0}));
    steps.push_back(note('b'));
    EXPECT_NEAR(node_->runAction(sequence(steps))->duration(), 0.5, 1e-9);
    EXPECT_EQ(notes_, "");

    runFrames(29);
    EXPECT_EQ(notes_, "a");
    runFrames(1);
    EXPECT_EQ(notes_, "ab");
    EXPECT_EQ(node_->position(), Vec2(100, 0));
    EXPECT_EQ(node_->runningActionCount(), 0);
}

TEST_F(ActionsTest, ASpawnLastsAsLongAsItsLongestTrackAndItsMovesAddUp) {
    Action* both = spawn({moveBy(0.5, {60, 0}), note('a'), moveBy(1, {0, 40}), moveBy(1, {20, 0})});
    EXPECT_EQ(both->duration(), 1);
    node_->runAction(sequence({both, note('b')}));

    runFrames(30);
    EXPECT_NEAR(node_->position().x, 70, 0.01);
    EXPECT_EQ(notes_, "a");
    runFrames(30);
    EXPECT_NEAR(distanceBetween(node_->position(), {80, 40}), 0, 0.01);
    EXPECT_EQ(notes_, "ab");
}

TEST_F(ActionsTest, EachStepBeginsWhereTheOneBeforeEnded) {
    node_->setRotation(350);
    node_->runAction(sequence({place({10, 10}), scaleTo(0, 2, -1), fadeTo(0, 100), hide(),
                               spawn({moveTo(1, {30, 50}), scaleBy(1, 3), fadeOut(1), rotateTo(1, 10)}), show()}));
    runFrames(30);
    EXPECT_NEAR(distanceBetween(node_->position(), {20, 30}), 0, 0.01);
    EXPECT_NEAR(node_->scaleX(), 4, 0.01);
    EXPECT_NEAR(node_->opacity(), 50, 1);
    EXPECT_NEAR(node_->rotation(), 360, 0.01);
    EXPECT_FALSE(node_->isVisible());

    runFrames(30);
    EXPECT_EQ(node_->position(), Vec2(30, 50));
    EXPECT_EQ(node_->scaleY(), -3);
    EXPECT_EQ(node_->opacity(), 0);
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionsTest, WhatFollowsRemoveSelfStillRunsOnALivingNode) {
    const Weak<Node> node = onStage(Node::create());
    node->runAction(sequence({delay(0.1), removeSelf(), call([&] { notes_ = node->parent() ? "in" : "out"; })}));
    runFor(0.2);
    EXPECT_EQ(notes_, "out");
    EXPECT_FALSE(node);
}

TEST_F(ActionsTest, ATargetedActionKeepsItsTargetAliveAndStopsWithItsRunner) {
    const Weak<Node> target = Node::create();
    node_->runAction(tagged(targeted(target, rotateBy(1, 60)), 7));
    runFrames(30);
    ASSERT_TRUE(target);
    EXPECT_NEAR(target->rotation(), 30, 0.01);
    EXPECT_EQ(node_->rotation(), 0);

    node_->stopActionByTag(7);
    runFrames(2);
    EXPECT_FALSE(target);
}

TEST_F(ActionsTest, ANodeThatNobodyHoldsIsFreedWithItsEndlessAction) {
    const std::size_t live = Object::liveCount();
    {
        const Weak<Node> orphan = Node::create();
        orphan->runAction(forever(rotateBy(1, 60)));
        runFrames(2);
        EXPECT_FALSE(orphan) << "never given a parent";

        const Weak<Node> removed = onStage(Node::create());
        removed->runAction(forever(rotateBy(1, 60)));
        runFrames(2);
        removed->removeFromParent();
        runFrames(2);
        EXPECT_FALSE(removed) << "taken off the stage";
    }
    EXPECT_EQ(Object::liveCount(), live);
}

TEST_F(ActionsTest, PausingFreezesOnlyTheActionsRunningThen) {
    node_->runAction(sequence({delay(0.1), note('a')}));
    node_->pause();
    node_->runAction(sequence({delay(0.2), note('b')}));
    runFor(1);
    EXPECT_EQ(notes_, "b");
    node_->resume();
    runFor(0.2);
    EXPECT_EQ(notes_, "ba");
}

TEST_F(ActionsTest, RepeatsRunTheirCountAndNeverStallAFrame) {
    EXPECT_EQ(node_->runAction(repeat(sequence({moveBy(0.25, {5, 0}), note('a')}), 3))->duration(), 0.75);
    node_->runAction(repeat(note('x'), 0));
    runFor(2);
    EXPECT_EQ(notes_, "aaa");
    EXPECT_EQ(node_->position().x, 15);

    notes_.clear();
    node_->runAction(repeat(delay(0), std::numeric_limits<int>::max()));
    EXPECT_TRUE(std::isinf(node_->runAction(forever(note('b')))->duration()));
    runFrames(4);
    EXPECT_EQ(notes_, "bbbb");
}

TEST_F(ActionsTest, AStepMayRunItsOwnSequenceAgain) {
    Retained<Action> again;
    again = sequence({note('a'), call([&] { node_->runAction(again); }), note('x')});
    node_->runAction(again);
    runFrames(3);
    EXPECT_EQ(notes_, "aaa");
}

TEST_F(ActionsTest, AnEaseOvershootsAMoveAndRunsEachStepOfASequenceOnce) {
    node_->runAction(eased(moveTo(1, {100, 0}), Ease::BackOut));
    node_->runAction(eased(sequence({note('a'), delay(1), note('b')}), Ease::ElasticOut));
    runFrames(36);
    EXPECT_GT(node_->position().x, 109);
    runFrames(24);
    EXPECT_EQ(node_->position().x, 100);
    EXPECT_EQ(notes_, "ab");
}

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    const std::tuple<Ease, double, double> points[] = {
        {Ease::SineIn, 0.5, 0.2929},    {Ease::CubicIn, 0.5, 0.125},      {Ease::ExponentialIn, 0.5, 0.0313},
        {Ease::BackOut, 0.5, 1.0877},   {Ease::ElasticIn, 0.85, -0.3536}, {Ease::BounceOut, 0.2, 0.3025},
        {Ease::BounceOut, 0.5, 0.7656}, {Ease::BounceOut, 0.8, 0.94},     {Ease::BounceIn, 0.05, 0.0155},
    };
    for (const auto& [ease, time, progress] : points) {
        EXPECT_NEAR(progressAt(ease, time), progress, 1e-3) << static_cast<int>(ease) << " at " << time;
    }
}

}  // namespace
}  // namespace Testing
