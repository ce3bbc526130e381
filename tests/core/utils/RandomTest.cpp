#include "core/utils/Random.h"

#include <climits>

#include "core/utils/Motions.h"
#include "engine/base/Chance.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

using namespace Utils::Random;
using RandomTest = EngineTest;
using MotionsTest = EngineTest;

TEST_F(RandomTest, DrawsExactlyWhatTheCLibraryWould) {
    initializeSeed();
    srand48(kStartTime * 1000 % 2147483647);

    EXPECT_EQ(randomInt(5, 5), 5);
    EXPECT_EQ(randomDouble(2, 1), 2);
    EXPECT_EQ(randomInt(), lrand48() % 100);
    EXPECT_EQ(randomInt(-5, 12), -5 + lrand48() % 17);
    EXPECT_EQ(randomInt(INT_MIN, INT_MAX), INT_MIN + lrand48());
    EXPECT_EQ(randomDouble(1, 3), 1 + 2 * (static_cast<double>(lrand48()) / 2147483647.0));
    EXPECT_EQ(randomString(), std::to_string(lrand48()));
}

TEST_F(RandomTest, ChoosesInProportionToTheWeights) {
    Chance::setSource([draw = 0]() mutable { return draw++; });
    EXPECT_EQ(chooseByProbability({0, 0}), -1);
    EXPECT_EQ(chooseByProbability({5, -1}), -1);
    for (const int index : {1, 1, 3, 1}) EXPECT_EQ(chooseByProbability({0, 2, 0, 1}), index);
}

TEST_F(MotionsTest, ANewNodeSlidesIntoTheOldOnesPlace) {
    Node* oldNode = onStage(Node::create());
    Node* newNode = onStage(Node::create());
    oldNode->setPosition({100, 50});
    scene()->runAction(Utils::Action::replaceNodeWithRebound(oldNode, newNode, {530, 0}, 1));
    EXPECT_EQ(newNode->position().x, -430);

    runFor(0.7);
    EXPECT_GT(newNode->position().x, 100);
    runFor(0.4);
    EXPECT_NEAR(newNode->position().x, 100, 0.01);
    EXPECT_NEAR(oldNode->position().x, 630, 0.01);
}

TEST_F(MotionsTest, ARockedNodeEndsWhereItBegan) {
    Node* node = onStage(Node::create());
    scene()->runAction(Utils::Action::rock(node, {10, 0}, 0.5F));
    float farthest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            farthest = std::max(farthest, std::abs(node->position().x));
            return scene()->runningActionCount() == 0;
        },
        0.7));
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1), testing::Le(10)));
    EXPECT_NEAR(node->position().x, 0, 0.01);
}

}  // namespace
}  // namespace Testing
