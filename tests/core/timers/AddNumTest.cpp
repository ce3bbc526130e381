#include "core/timers/AddNum.h"

#include "engine/widgets/Text.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

using AddNumTest = CoreTest;

TEST_F(AddNumTest, EachWheelTurnsUpwardAndTheNodeThenLeaves) {
    struct Case {
        int from;
        int to;
        /// The label when the call returns, and after each frame.
        const char* shown;
    };
    const Case cases[]{{19, 21, "/20/21/21"}, {21, 19, "/32/43/54/65/76/87/98/9/19/19"},
                       {99999, 0, "/0/0"},    {5, 5, "5"},
                       {5, 123456, "123456"}, {-3, 8, "8"}};
    for (const auto& [from, to, expected] : cases) {
        Text* label = onStage(Text::create());
        const Retained roll{onStage(AddNum::create())};
        std::string state;
        roll->openNumChange(from, to, label, state, false);

        std::string shown = label->text();
        for (int frame = 0; state == "Running" && frame < 20; ++frame) {
            runFrames();
            shown += '/' + label->text();
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(state, "Stop");
        EXPECT_EQ(roll->parent(), nullptr);
    }
}

TEST_F(AddNumTest, ThePopOutlastsARollWhoseScreenCloses) {
    Text* label = onStage(Text::create());
    Node* screen = onStage(Node::create());
    AddNum* roll = AddNum::create();
    screen->addChild(roll);
    std::string state;
    roll->openNumChange(0, 9, label, state, true);
    runFrames(2);
    screen->removeFromParent();

    runFrames(10);
    EXPECT_EQ(label->text(), "2");
    EXPECT_NEAR(label->scaleX(), 1.2, 0.02);
    runFor(0.1);
    EXPECT_FLOAT_EQ(label->scaleX(), 1);
}

}  // namespace
}  // namespace Testing
