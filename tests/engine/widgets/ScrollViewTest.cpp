/*
 * Checks how a scrolling list answers to fingers, time and changes to its rows. The fixture puts a
 * list on the stage and notes which rows were tapped and which edge events came; the tests then
 * drag, throw or glide the list and compare its offset. The content is 1000 high in a view of 300,
 * so the offset runs from 0 to 700, except while it bounces.
 */
#include "engine/widgets/ListView.h"
#include "support/EngineTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using enum ScrollEvent;

/// A list of 200 x 300 in the screen's corner, with ten rows of 200 x 100.
class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        list_->setContentSize({200, 300});
        for (int index = 0; index < 10; ++index) list_->addItem(row());
        list_->setScrollHandler([this](ScrollEvent event) {
            // Scrolling events are left out so that the tests can compare the edge events exactly.
            if (event != Scrolling) edges_.push_back(event);
        });
    }

    Widget* row() {
        auto* item = Widget::create();
        item->setContentSize({200, 100});
        item->setTouchEnabled(true);
        // Reads the index at the moment of the tap, so it also shows that the list had updated its
        // selection by then.
        item->onTap([this] { tapped_.push_back(list_->selectedIndex()); });
        return item;
    }

    // Leaves the finger down: the caller decides whether to release at once, which throws the
    // list, or to rest first. The six moves cover 6 * pointsAFrame.
    void fling(float pointsAFrame) {
        press(Vec2{100, 150});
        for (int frame = 0; frame < 6; ++frame) {
            moveFingerBy({0, pointsAFrame});
            runFrames();
        }
    }

    float scrolled() const { return list_->scrollOffset().y; }

    ListView* list_ = onStage(ListView::create());
    std::vector<int> tapped_;
    std::vector<ScrollEvent> edges_;
};

TEST_F(ScrollViewTest, DraggingARowScrollsTheListAndIsNoTap) {
    dragBy(list_->itemAt(2), {0, 200});
    EXPECT_FLOAT_EQ(scrolled(), 200);
    // At offset 200, a point 250 below the view's top is 450 into the content, which is row 4.
    tap(Vec2{100, 50});
    // Moves 40 across the list but 8 along it, too little to scroll, so row 3 still counts as
    // tapped.
    drag(Vec2{100, 150}, Vec2{140, 158});
    // Row 1 reaches up here but lies outside the view.
    tap(Vec2{100, 350});
    EXPECT_THAT(tapped_, ElementsAre(4, 3)) << "a wobble across the list is a tap; a row outside it takes none";
    EXPECT_FLOAT_EQ(scrolled(), 200);
}

TEST_F(ScrollViewTest, AThrowRunsOnUnlessTheFingerRested) {
    fling(15);
    runFor(0.5);
    release();
    runFor(1);
    // Six moves of 15 make 90, and nothing is added after the rest.
    EXPECT_NEAR(scrolled(), 90, 0.1);

    fling(15);
    release();
    runFor(3);
    EXPECT_GT(scrolled(), 350);
    // The timer has to stop once the list stands still.
    EXPECT_FALSE(list_->isScheduled("scrolling"));

    fling(40);
    release();
    runFor(3);
    // With no bounce the throw stops dead at 1000 - 300 = 700.
    EXPECT_FLOAT_EQ(scrolled(), 700);
    EXPECT_THAT(edges_, ElementsAre(ReachedBottom));
}

TEST_F(ScrollViewTest, ItSpringsBackFromBeyondAnEdgeAndSaysSoOnce) {
    list_->setBounces(true);
    press(list_);
    moveFingerBy({0, -100});
    // Beyond the edge the list gives way to just part of the finger's movement, here 40 of 100.
    EXPECT_FLOAT_EQ(scrolled(), -40);
    release();
    runFor(1);
    EXPECT_FLOAT_EQ(scrolled(), 0);

    list_->scrollToPercentVertical(50);
    // Starts at 350 and drags by 240 to 590, so the edge is crossed by the throw and not by the
    // finger.
    fling(40);
    release();
    ASSERT_TRUE(runUntil([&] { return scrolled() > 700; }, 1));
    runFor(2);
    EXPECT_FLOAT_EQ(scrolled(), 700);
    EXPECT_THAT(edges_, ElementsAre(BounceTop, ReachedBottom, BounceBottom));
}

TEST_F(ScrollViewTest, ItGlidesToAPercentageEvenWhenItChangesParentOnTheWay) {
    list_->scrollToPercentVertical(50, 1, false);
    runFor(0.5);
    // Half of the way to 350 after half of the second; the false turns off easing, which makes
    // this exact.
    EXPECT_NEAR(scrolled(), 175, 1);
    // Removing a node ends its timers, so the glide has to be taken up again when the list is back
    // on the stage.
    list_->removeFromParent();
    onStage(list_);
    runFor(0.6);
    EXPECT_FLOAT_EQ(scrolled(), 350);

    list_->setDirection(ScrollDirection::Horizontal);
    // Shorter than a frame, so a single frame must finish the glide.
    list_->scrollToPercentHorizontal(100, 0.0001F, false);
    runFrames();
    // The last row fills the view's width and is centred over its height.
    EXPECT_EQ(centerOf(list_->itemAt(9)), Vec2(100, 150));
}

TEST_F(ScrollViewTest, ItemsCloseUpHoweverOneLeaves) {
    list_->setItemMargin(-10);
    // Ten rows of 100 less nine overlaps of 10.
    EXPECT_FLOAT_EQ(list_->innerSize().height, 910);
    Node* fourth = list_->itemAt(3);
    fourth->setScale(0.5);
    list_->removeItem(0);
    // An index out of range is ignored.
    list_->removeItem(99);
    list_->itemAt(0)->removeFromParent();
    list_->removeChild(list_->itemAt(0));
    EXPECT_EQ(list_->itemCount(), 7);
    // Three rows left, each by another route, so the fourth is now on top. Its slot is still 100
    // high in spite of the scale, which puts its centre at 300 - 50.
    EXPECT_EQ(centerOf(fourth), Vec2(100, 250));

    // A negative index inserts at the front and pushes the fourth down by 100 - 10 = 90.
    list_->insertItem(row(), -5);
    EXPECT_EQ(centerOf(fourth), Vec2(100, 160));
    list_->scrollToPercentVertical(100);
    list_->removeAllItems();
    EXPECT_EQ(list_->childCount(), 0);
    // The offset must return to 0, since no content is left to be scrolled.
    EXPECT_FLOAT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, ARowThatIsCarriedOutOfTheListNoLongerScrollsIt) {
    Node* item = list_->itemAt(1);
    press(item);
    // Gives the pressed row a new parent in the middle of the touch, after which its movement must
    // not reach the old list.
    onStage(item);
    moveFingerBy({0, 80});
    release();
    EXPECT_FLOAT_EQ(scrolled(), 0);
}

}  // namespace
}  // namespace Testing
