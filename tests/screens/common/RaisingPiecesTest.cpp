#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "screens/common/FeatureLock.h"
#include "screens/common/FrameFiller.h"
#include "screens/common/HoldRepeat.h"
#include "screens/common/RedDot.h"
#include "screens/common/RollingExpBar.h"
#include "screens/common/ViewEffects.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using RaisingPiecesTest = GameTest;

TEST_F(RaisingPiecesTest, AListIsFilledATileAFrameAndNeverReadPastItsEnd) {
    // The filler is its owner's member, and goes first.
    const Retained<Node> owner{onStage(Node::create())};
    FrameFiller filler{*owner, "fill"};
    std::vector<int> list{10, 11, 12};
    std::vector<int> added;
    int finished = 0;
    filler.start([&] { return static_cast<int>(list.size()); }, [&](int index) { added.push_back(list.at(index)); },
                 [&] { ++finished; });
    EXPECT_TRUE(added.empty());

    runFrames();
    EXPECT_EQ(added, std::vector<int>{10});
    EXPECT_EQ(filler.addedInLastFrame(), 1);
    // The list shrinks under the fill: the fill ends at its new end.
    list.resize(1);
    runFrames(3);
    EXPECT_EQ(added, std::vector<int>{10});
    EXPECT_FALSE(filler.isRunning());
    EXPECT_EQ(finished, 1);

    // An empty list adds nothing at all, and closing the owner stops a fill.
    list.clear();
    filler.start([&] { return static_cast<int>(list.size()); }, [&](int index) { added.push_back(list.at(index)); });
    runFrames(2);
    EXPECT_EQ(added.size(), 1U);
    list = {1, 2, 3};
    filler.start([&] { return static_cast<int>(list.size()); }, [&](int index) { added.push_back(list.at(index)); });
    owner->removeFromParent();
    runFrames(3);
    EXPECT_EQ(added.size(), 1U);
}

TEST_F(RaisingPiecesTest, AHoldActsOnPressThenAfterASecondEveryQuarterUntilReleased) {
    Node* clock = onStage(Node::create());
    Button* button = onStage(Button::create());
    button->setContentSize({100, 100});
    int presses = 0;
    int repeats = 0;
    int releases = 0;
    bool accept = true;
    HoldRepeat::attach(
        button, clock,
        {.press = [&] { return ++presses, accept; }, .repeat = [&] { ++repeats; }, .release = [&] { ++releases; }},
        {"hold", 1.0, 0.25});
    press(button);
    EXPECT_EQ(presses, 1);
    runFor(0.95);
    EXPECT_EQ(repeats, 0);
    runFor(0.1);
    EXPECT_EQ(repeats, 1);
    runFor(0.5);
    EXPECT_EQ(repeats, 3);
    release();
    runFor(1);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(releases, 1);

    // A refused press starts no repeats, and its release still reaches the owner.
    accept = false;
    press(button);
    runFor(2);
    release();
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(releases, 2);

    // A button that leaves the stage under the finger ends its hold: the owner still hears of it, once.
    accept = true;
    press(button);
    runFor(1.3);
    EXPECT_EQ(repeats, 5);
    const Retained<Button> kept{button};
    button->removeFromParent();
    EXPECT_EQ(releases, 3);
    runFor(1);
    release();
    EXPECT_EQ(repeats, 5);
    EXPECT_EQ(releases, 3);
}

TEST_F(RaisingPiecesTest, AHoldSpendsMoreAsItGoesOnButNeverMoreThanIsOwned) {
    std::vector<int> batches;
    for (int spent = 0; std::ssize(batches) < 10; spent += batches.back()) {
        batches.push_back(HoldRepeat::batchSize(spent, 100));
    }
    EXPECT_EQ(batches, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 3, 4}));
    EXPECT_EQ(HoldRepeat::batchSize(300, 100), 15);
    EXPECT_EQ(HoldRepeat::batchSize(30, 4), 4);
    EXPECT_EQ(HoldRepeat::batchSize(0, 0), 0);
}

TEST_F(RaisingPiecesTest, TheBarRollsThreePercentAFrameFromWhatItShowed) {
    auto* background = onStage(ImageView::create());
    background->setContentSize({104, 10});
    auto* fill = ImageView::create();
    fill->setContentSize({0, 8});
    background->addChild(fill);
    RollingExpBar bar;
    bar.setImages(background, fill);

    bar.jumpTo(20, 100);
    EXPECT_FLOAT_EQ(fill->getContentSize().width, 20);
    EXPECT_FLOAT_EQ(fill->getContentSize().height, 8);
    EXPECT_FALSE(bar.isRunning());

    bar.rollTo(50, 100);
    runFrames(10);
    EXPECT_TRUE(bar.isRunning());
    EXPECT_FLOAT_EQ(fill->getContentSize().width, 47);
    runFrames();
    EXPECT_FALSE(bar.isRunning());
    EXPECT_FLOAT_EQ(fill->getContentSize().width, 50);

    // Less than before means a new level: the roll starts from empty.
    bar.rollTo(10, 100);
    EXPECT_FLOAT_EQ(bar.shownPercent(), 0);
    runFrames();
    EXPECT_FALSE(fill->isVisible());

    // A jump stops a roll, and a level without a maximum shows an empty bar at once instead of rolling for ever.
    bar.jumpTo(80, 100);
    EXPECT_FALSE(bar.isRunning());
    runFrames(5);
    EXPECT_FLOAT_EQ(fill->getContentSize().width, 80);
    // Experience beyond the maximum fills the bar and no more.
    bar.jumpTo(600, 100);
    EXPECT_FLOAT_EQ(fill->getContentSize().width, 100);
    bar.rollTo(900, 100);
    runFrames(40);
    EXPECT_FLOAT_EQ(fill->getContentSize().width, 100);
    bar.jumpTo(80, 100);
    for (double maximum : {0.0, -5.0}) {
        bar.rollTo(30, maximum);
        EXPECT_FALSE(bar.isRunning());
        EXPECT_FALSE(fill->isVisible());
    }

    // Narrow fills are not stretched in nine slices; a bar whose view has gone stops.
    bar.jumpTo(20, 100);
    EXPECT_FALSE(fill->isNineSlice());
    bar.jumpTo(40, 100);
    EXPECT_TRUE(fill->isNineSlice());
    bar.rollTo(90, 100);
    background->removeFromParent();
    runFrames();
    EXPECT_FALSE(bar.isRunning());
}

TEST_F(RaisingPiecesTest, AClosedFeatureDimsItsButtonAndAnswersWithItsLevel) {
    signInAsNew();
    constexpr FeatureLock lock{"該功能將在%d級後解瑣！", "UIInfoModel <%s> 獲取失敗!!!"};
    struct Case {
        int feature;
        bool bright;
        const char* toast;
    };
    const Case cases[] = {{502, true, ""}, {503, false, "該功能將在3級後解瑣！"}, {99999, true, ""}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.feature);
        Button* button = Button::create();
        lock.dimWhenClosed(FeatureId{each.feature}, button);
        EXPECT_EQ(button->isBright(), each.bright);
        EXPECT_EQ(lock.refuse(FeatureId{each.feature}), *each.toast != 0);
        if (*each.toast) {
            EXPECT_EQ(toast(), each.toast);
        }
    }
    EXPECT_TRUE(hasLogged("UIInfoModel <99999> 獲取失敗!!!"));
}

TEST_F(RaisingPiecesTest, ADotIsMadeOnceAndAnEffectWithoutItsSheetEndsAtOnce) {
    Node* button = onStage(Node::create());
    const RedDot dot{4501, {127, 50}, 10};
    dot.show(button, true);
    dot.show(button, false);
    ASSERT_NE(dot.find(button), nullptr);
    EXPECT_EQ(button->children().size(), 1U);
    EXPECT_FALSE(dot.find(button)->isVisible());

    bool ended = false;
    EXPECT_EQ(ViewEffects::playOnce(button, findResource(ResourceKind::EffectFrames, "no/such.plist"), "x/%03d.png", {},
                                    [&] { ended = true; }),
              nullptr);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace Testing
