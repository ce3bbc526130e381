/*
 * Checks how touches find their widgets and what the widgets hear. The fixture makes square pads
 * that note their touch phases in a shared list, which a check reads and empties in one go. A
 * press chooses the widgets by drawing order and swallowing, and later moves and the release go to
 * those same widgets. The tests then disturb this by moving, removing, disabling or replacing
 * things while a finger is down.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "support/EngineTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TouchesTest : public EngineTest {
protected:
    /// A touchable square of 100 whose touches are noted.
    Layout* pad(const std::string& name, Vec2 corner, Node* parent = scene()) {
        auto* widget = Layout::create();
        widget->setName(name);
        widget->setContentSize({100, 100});
        widget->setPosition(corner);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this](Widget* sender, TouchPhase phase) {
            // Indexed by the phase, so the order must match that of TouchPhase.
            constexpr const char* kPhases[] = {" began", " moved", " ended", " cancelled"};
            heard_.push_back(sender->name() + kPhases[static_cast<int>(phase)]);
        });
        parent->addChild(widget);
        return widget;
    }

    // Hands over the notes and leaves the list empty, so the next check sees just what came after
    // this one.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    static std::string takerAt(Vec2 point) {
        // The widgets come topmost first.
        const auto widgets = Touches::widgetsAt(point);
        return widgets.empty() ? "nobody" : widgets.front()->name();
    }

    std::vector<std::string> heard_;
};

TEST_F(TouchesTest, ATouchEndsOnlyWhenItIsLiftedInside) {
    Layout* widget = pad("a", {100, 100});
    press(widget);
    moveFingerBy({200, 0});
    release();
    // The press is in the centre, so 200 to the side is outside the pad and the release becomes a
    // cancellation.
    EXPECT_THAT(heard(), ElementsAre("a began", "a moved", "a cancelled"));

    press(widget);
    moveFingerBy({200, 0});
    moveFingerBy({-170, 40});
    release();
    EXPECT_THAT(heard(), ElementsAre("a began", "a moved", "a moved", "a ended"));
    // The straight distance from the press, not the path: the moves add up to (30, 40), which is
    // 50.
    EXPECT_FLOAT_EQ(widget->touchTravel(), 50);

    press(widget);
    Touches::getInstance()->cancelled();
    // The touch is already over, so lifting the finger adds nothing.
    release();
    EXPECT_THAT(heard(), ElementsAre("a began", "a cancelled"));
    // Nothing touchable lies at this point, which began reports by returning false.
    EXPECT_FALSE(Touches::getInstance()->began({5, 5}));
}

TEST_F(TouchesTest, WhatIsDrawnOnTopIsTouched) {
    const Vec2 point{50, 50};
    Layout* parent = pad("parent", {0, 0});
    Layout* behind = pad("behind", {0, 0}, parent);
    behind->setLocalZOrder(-1);
    // A child with a negative order is drawn behind its own parent.
    EXPECT_EQ(takerAt(point), "parent");
    Layout* front = pad("front", {0, 0}, parent);
    EXPECT_EQ(takerAt(point), "front");
    // The global order outranks the tree, so the pad from the very back now comes first.
    behind->setGlobalZOrder(1);
    EXPECT_EQ(takerAt(point), "behind");
    behind->setVisible(false);
    EXPECT_EQ(takerAt(point), "front");
    // Disabling a parent takes its children out as well.
    parent->setEnabled(false);
    EXPECT_EQ(takerAt(point), "nobody");

    parent->setEnabled(true);
    front->setPositionX(80);
    // The child now spans x = 80 to 180 and can be touched outside its parent, until the parent
    // clips.
    EXPECT_EQ(takerAt({150, 50}), "front");
    parent->setClipping(true);
    EXPECT_EQ(takerAt({150, 50}), "nobody");
    // A node scaled to nothing covers no point, not even its own corner.
    parent->setScale(0);
    EXPECT_EQ(takerAt({0, 0}), "nobody");
}

TEST_F(TouchesTest, ATouchGoesOnDownUntilItIsSwallowed) {
    pad("bottom", {0, 0});
    pad("middle", {0, 0});
    pad("top", {0, 0})->setSwallowsTouches(false);
    tap(Vec2{50, 50});
    // The top pad lets the touch through and the middle one swallows it, so the bottom one hears
    // nothing.
    EXPECT_THAT(heard(), ElementsAre("top began", "middle began", "top ended", "middle ended"));

    // The shield stops touches wherever it stands, even this far from the finger.
    onStage(TouchShield::create())->setPosition({600, 600});
    tap(Vec2{50, 50});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TouchesTest, ATouchStaysWithItsWidgetThroughChangesOfTheTree) {
    Layout* widget = pad("a", {0, 0});
    widget->addChild(Node::create());
    press(widget);
    // The pad gets a new parent before a frame has run, and a shield then covers it. The touch was
    // settled at the press, so it must still end normally and not be cancelled.
    widget->removeFromParent();
    onStage(Node::create())->addChild(widget);
    widget->removeAllChildren();
    onStage(TouchShield::create());
    runFrames();
    release();
    EXPECT_THAT(heard(), ElementsAre("a began", "a ended"));
}

TEST_F(TouchesTest, AWidgetThatItsHandlerCarriesAlongKeepsUpWithAFastFinger) {
    Layout* card = pad("card", {0, 0});
    bool dropped = false;
    card->addTouchEventListener([&](Widget* sender, TouchPhase phase) {
        // Keeps the card centred under the finger. Whether the finger is inside has to be judged
        // after this has run, since a jump of 800 is far beyond the card's old square.
        sender->setPosition(sender->touchPoint() - 50.F);
        // Holds the last phase heard, so a cancelled touch would leave it false.
        dropped = phase == TouchPhase::Ended;
    });
    dragBy(card, {800, 0});
    EXPECT_TRUE(dropped);
}

TEST_F(TouchesTest, AWidgetThatLeftTheStageOrDiedHearsNoMore) {
    // Outlives its removal through this reference while the other pad dies. The upper pad does not
    // swallow, so the press reaches both.
    const Retained kept{pad("kept", {0, 0})};
    pad("freed", {0, 0})->setSwallowsTouches(false);
    press(kept.get());
    heard();
    scene()->removeAllChildren();
    runFrames();
    moveFingerBy({1, 1});
    release();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TouchesTest, AHandlerMayReplaceItself) {
    Layout* widget = pad("a", {0, 0});
    // The captured string is too long for the usual inline buffer and so lives on the heap.
    // Reading it after onTap has replaced the handler works only if the running handler is kept
    // alive until it returns.
    widget->onTap([this, widget, word = std::string(40, 'x')] {
        widget->onTap([this] { heard_.emplace_back("second"); });
        heard_.push_back(word.substr(0, 1));
    });
    tap(widget);
    tap("a");
    EXPECT_THAT(heard(), ElementsAre("x", "second"));
}

TEST_F(TouchesTest, APressClearsAButtonsHighlightBeforeItsHandlerMaySetIt) {
    auto* tab = onStage(Button::create());
    tab->setContentSize({100, 100});
    press(tab);
    EXPECT_TRUE(tab->isHighlighted());
    // The release first clears the highlight and then calls this, so the handler's own setting
    // must last.
    tab->onTap([tab] { tab->setHighlighted(true); });
    release();
    EXPECT_TRUE(tab->isHighlighted());

    int taps = 0;
    tab->onTap([&] { ++taps; });
    tab->setBright(false);
    tap(tab);
    EXPECT_FALSE(tab->isHighlighted());
    press(tab);
    tab->setEnabled(false);
    release();
    // The second press was made while the button was enabled; disabling it before the release is
    // enough to stop the tap.
    EXPECT_EQ(taps, 1) << "a dimmed button is tapped, a disabled one is not";
}

}  // namespace
}  // namespace Testing
