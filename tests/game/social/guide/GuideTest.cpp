/*
 * Tests the tutorial steps: which are finished or available, how they are shown over a scene and
 * how they end. One manager keeps the finished ids, fed by login data, events and local calls, and
 * reports a finished step to the server. One helper places an overlay for a step that is available
 * and takes part in finishing it. Both are shared instances, so a test clears them, signs in or
 * sets up its steps before it checks them.
 */
#include <thread>

#include "engine/widgets/Button.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

// The fixture is itself an observer listener, so a test can pass "this" when it registers for
// messages.
class GuideTest : public GameTest, public ObserverListener {
protected:
    GuideTest() {
        // Three steps replace the table: step 2 has a condition that step 1 be finished, and step
        // 3 is the dragging one.
        setRows<GuideModel>(R"([
            {"id": 1, "type": 2, "des": ["Tap it"]},
            {"id": 2, "pickcondition": [[1, 12, 1]], "des": ["Well done"]},
            {"id": 3, "guidetype": 1}])");
    }

    // The handler keeps a reference to the caller's counter, which must therefore outlive the
    // button.
    static Button* addButton(Vec2 position, int& taps) {
        Button* button = onStage(Button::create());
        button->setContentSize({100, 60});
        button->setPosition(position);
        button->onTap([&taps] { ++taps; });
        return button;
    }

    // Null while no step is shown; the tests use that to see that an overlay has gone.
    static Node* overlay() { return scene()->getChildByName(GuideHelper::kOverlayName); }

    GuideManager& guide_ = *GuideManager::getInstance();
    GuideHelper& helper_ = *GuideHelper::getInstance();
};

// Ids are compared as texts, so "07" is not "7". Two parts form a range, three parts are single
// ids, and empty parts between dashes are dropped.
TEST_F(GuideTest, TheServerNamesStepsSinglyInRangesAndInLists) {
    struct Case {
        std::string text;
        std::vector<std::string> finished;
        std::vector<std::string> open;
    };
    // "104-101" runs backwards and marks just its two ends. "01--03" leaves the parts "01" and
    // "03": the ends stay as written and the numbers are added in plain form, so "2" is finished
    // but "02" is not. An end of forty nines is beyond an int, yet the range still covers
    // 2147483647.
    for (const Case& sent : std::vector<Case>{{"7", {"7"}, {"6", "07"}},
                                              {"-7", {"7"}, {"0", "-7"}},
                                              {"101-104", {"101", "102", "103", "104"}, {"100", "105", "0102"}},
                                              {"104-101", {"101", "104"}, {"102"}},
                                              {"1-3-5", {"1", "3", "5"}, {"2"}},
                                              {"01--03", {"01", "1", "2", "03"}, {"02"}},
                                              {"1-" + std::string(40, '9'), {"2147483647"}, {"0"}}}) {
        // Finished steps add up otherwise: "102" from the range 101-104 would spoil the next case,
        // which expects it open.
        guide_.clear();
        guide_.addGuide(sent.text);
        for (const std::string& id : sent.finished) EXPECT_TRUE(guide_.isGuideFinished(id)) << sent.text << ": " << id;
        for (const std::string& id : sent.open) EXPECT_FALSE(guide_.isGuideFinished(id)) << sent.text << ": " << id;
    }
}

TEST_F(GuideTest, ALoginReplacesTheFinishedStepsAndAnEventAddsOne) {
    // Marked before the login so that the login's list can be seen to replace it: step 1 is
    // available again, and step 2, which depends on it, is not.
    guide_.addGuide("1");
    signInAsNew(R"({"guide": ["5-6"]})");
    EXPECT_TRUE(guide_.isGuideFinished("6"));
    EXPECT_TRUE(guide_.isAvailable("1"));
    EXPECT_FALSE(guide_.isAvailable("2"));

    // An event adds to the list instead of replacing it. Step 1 is then over and no longer
    // available, which in turn opens step 2.
    applyEvents(R"([{"eventType": 17, "params": {"gid": 1}}])");
    EXPECT_FALSE(guide_.isAvailable("1"));
    EXPECT_TRUE(guide_.isAvailable("2"));

    EXPECT_FALSE(guide_.isAvailable("4"));
    EXPECT_TRUE(hasLogged("[Error] Cannot find guide model, id = 4"));
    // The condition lacks the step's id as its third number, so it is logged and left out of the
    // list.
    EXPECT_THAT(ConditionList::createWithString("[[1, 12]]")->conditions(), ::testing::IsEmpty());
    EXPECT_TRUE(hasLogged("GuideCondition format error."));
}

// The finished mark is set on the calling thread, while the announcement and the request wait for
// the main loop.
TEST_F(GuideTest, AnotherThreadMarksAStepAtOnceAndLeavesTheRestToTheMainOne) {
    int announcements = 0;
    ObserverManager::addObserver("New_Guide_Open", this, [&announcements] { ++announcements; });
    answerNext("user/guideFinished", "{}", R"([{"eventType": 17, "params": {"gid": 9}}])");

    // Joining first makes the checks below certain: the worker has ended, and no frame has run
    // that could have announced anything.
    std::thread{[this] { guide_.finishGuide("1"); }}.join();
    EXPECT_TRUE(guide_.isGuideFinished("1"));
    EXPECT_EQ(announcements, 0);

    playFor(0.1);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(sent("user/guideFinished").parameter("id"), "1");
    // Step 9 comes from the event attached to the server's reply, so request, reply and event have
    // all been handled by now.
    EXPECT_TRUE(guide_.isGuideFinished("9"));
}

TEST_F(GuideTest, AForcedStepLetsOnlyItsTargetBeTappedAndTheNextOneFollows) {
    int targetTaps = 0;
    int otherTaps = 0;
    Button* target = addButton({200, 200}, targetTaps);
    Button* other = addButton({900, 500}, otherTaps);
    // Step 2 is placed first, but its condition is not met until step 1 is done, so the same two
    // calls show step 1 at first and step 2 later.
    const auto placeSteps = [this, target] {
        helper_.setGuide(nullptr, "2", scene(), 100);
        helper_.setGuide(target, "1", scene(), 100);
    };
    // The manager's message runs the placing again, which is how the next step appears without
    // further action by the test.
    ObserverManager::addObserver(GuideManager::messageKey(), this, placeSteps);
    placeSteps();
    placeSteps();
    runFrames(2);
    // Two buttons and one overlay: placing the same step twice must not stack a second one.
    EXPECT_EQ(scene()->children().size(), 3U);
    EXPECT_EQ(overlay()->localZOrder(), 100);

    // The overlay swallows this tap. The tap on the target gets through to the button's own
    // handler and also finishes the step.
    tap(other);
    tap(target);
    awaitReplies();
    EXPECT_EQ(otherTaps, 0);
    EXPECT_EQ(targetTaps, 1);

    // Step 2 was given no target, so a tap on its bubble ends it.
    tap("Image_Bubble");
    awaitReplies();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(sent("user/guideFinished").parameter("id"), "2");
}

TEST_F(GuideTest, TheScreenFinishesADragStepAndTakesItAway) {
    // The step is not being shown yet, so there is nothing to finish and the answer is false.
    EXPECT_FALSE(helper_.finishGuide("3"));
    // The two points are the start and the end of the drag; the hand begins at the first and has
    // reached the second after 1.2 seconds.
    helper_.setGuide(Vec2{100, 200}, Vec2{300, 250}, "3", scene(), 0);
    EXPECT_EQ(overlay()->find("Image_Hand")->position(), (Vec2{100, 200}));
    runFor(1.2);
    EXPECT_EQ(overlay()->find("Image_Hand")->position(), (Vec2{300, 250}));

    EXPECT_TRUE(helper_.finishGuide("3"));
    // The screen removes the overlay by its name itself.
    helper_.removeChild(scene(), GuideHelper::kOverlayName);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(guide_.isGuideFinished("3"));
    awaitReplies();
}

TEST_F(GuideTest, ABrokenOverlayScriptAddsNothing) {
    // The layout script now raises an error. The helper must give up without leaving a partial
    // overlay, and the error is reported to the script log.
    writeModule("gui/ui/guide/Full", "error('broken')");
    helper_.setGuide(nullptr, "1", scene(), 0);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_NE(takeScriptErrors(), "");
}

TEST_F(GuideTest, AStepIgnoresThePlaceMeantForOtherScreens) {
    // The list under "position2" is also malformed, with a bare 3 as its second entry; reading the
    // step has to leave the defaults in place.
    const GuideModel* step = GuideModel::createWithString(R"({"position2": [[10, 20], 3]})");
    EXPECT_EQ(step->direction(), 0);
    EXPECT_FALSE(step->isForced());
}

}  // namespace
}  // namespace Testing
