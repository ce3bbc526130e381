/*
 * Launches the application at a given screen size and checks what its delegate and a touched
 * widget get to hear. The delegate appends a word for each call to a string owned by the fixture,
 * so one comparison covers both the order and the number of calls.
 */
#include "engine/app/Application.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

struct NotingDelegate : ApplicationDelegate {
    explicit NotingDelegate(std::string& notes) : turns(notes) {}

    bool onLaunch() override {
        turns += "launch ";
        return true;
    }
    void onBackground() override { turns += "background "; }
    void onForeground() override { turns += "foreground "; }

    std::string& turns;
};

class ApplicationTest : public EngineTest {
protected:
    ApplicationTest() { application_->setDelegate(std::make_unique<NotingDelegate>(turns_)); }
    // This body runs before turns_ is destroyed, so the delegate's reference still holds during
    // stop().
    ~ApplicationTest() override { application_->stop(); }

    Application* application_ = Application::getInstance();
    std::string turns_;
};

TEST_F(ApplicationTest, TheDelegateHearsEachTurnOnceAndNoneBeforeLaunch) {
    application_->setInBackground(true);
    ASSERT_TRUE(application_->launch({1136, 640}));
    // Only the second and fourth values change the state; the repeated ones must pass in silence.
    for (const bool inBackground : {false, true, true, false, false}) application_->setInBackground(inBackground);
    EXPECT_EQ(turns_, "launch background foreground ");
}

TEST_F(ApplicationTest, APixelReachesTheWidgetUnderItAndTheBackgroundTakesTheTouchAway) {
    ASSERT_TRUE(application_->launch({2272, 1280}));
    Widget* corner = onStage(Widget::create());
    corner->setContentSize({100, 100});
    corner->setPosition({1000, 100});
    corner->setTouchEnabled(true);
    std::vector<TouchPhase> phases;
    corner->addTouchEventListener([&phases](Widget*, TouchPhase phase) { phases.push_back(phase); });

    // The screen is twice 1136 by 640 and pixels count downwards, so this one lands at (2000 / 2,
    // (1280 - 1080) / 2) = (1000, 100), on the widget.
    Application::touch(TouchPhase::Began, {2000, 1080});
    application_->setInBackground(true);
    // The touch was already cancelled, so this end must not reach the listener.
    Application::touch(TouchPhase::Ended, {2000, 1080});
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
}

}  // namespace
}  // namespace Testing
