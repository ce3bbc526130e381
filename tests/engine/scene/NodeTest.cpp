/*
 * Checks the scene tree's basic rules: how points convert between nodes, how siblings are ordered,
 * how colour is inherited, and what happens to actions and timers when a node moves, leaves or
 * dies. The tests build small trees under the fixture's scene and step frames by hand where time
 * matters.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class NodeTest : public EngineTest {
protected:
    static Node* childOf(Node* parent, std::string name = {}, int order = 0) {
        Node* child = Node::create();
        child->setName(std::move(name));
        parent->addChild(child, order);
        return child;
    }
};

TEST_F(NodeTest, PointsConvertThroughAnchorsMirrorsAndTurns) {
    Node* parent = childOf(scene());
    parent->setContentSize({100, 40});
    parent->setAnchorPoint({0.5F, 0.5F});
    parent->setPosition({300, 200});
    parent->setScale(-2, 2);
    Node* child = childOf(parent);
    child->setPosition({60, 20});
    child->setRotation(90);

    // The quarter turn takes (10, 0) to (0, -10), which is (60, 10) in the parent. Measured from
    // the anchor at (50, 20) that is (10, -10); the scale makes it (-20, -20), and the position
    // gives (280, 180).
    EXPECT_NEAR(distanceBetween(child->toWorld({10, 0}), {280, 180}), 0, 1e-3);
    EXPECT_NEAR(distanceBetween(child->toLocal({280, 180}), {10, 0}), 0, 1e-3);
    EXPECT_EQ(parent->boundingBox(), (Rect{{200, 160}, {200, 80}}));
}

TEST_F(NodeTest, OfEqualOrdersTheOnePlacedLastIsOnTop) {
    Node* first = childOf(scene(), "a", 5);
    childOf(scene(), "b");
    childOf(scene(), "c", -1);
    childOf(scene(), "d");
    // Changing the order counts as being placed again, so "a" goes above "b" and "d", which
    // already had order 0.
    first->setLocalZOrder(0);

    std::string order;
    for (const Node* child : scene()->children()) order += child->name();
    EXPECT_EQ(order, "cbda");
}

TEST_F(NodeTest, ColourAndOpacityCascadeSeparately) {
    Node* parent = childOf(scene());
    Node* child = childOf(parent);
    parent->setColor(Colors::Red);
    parent->setOpacity(51);
    child->setOpacity(100);
    parent->setCascadesOpacity(true);
    // The child's own 100 is scaled by the parent's 51 of 255, giving 20. Its colour stays white
    // until colour cascades too.
    EXPECT_EQ(child->displayedColor(), (Color{255, 255, 255, 20}));
    parent->setCascadesColor(true);
    EXPECT_EQ(child->displayedColor(), (Color{255, 0, 0, 20}));
}

TEST_F(NodeTest, MovingKeepsActionsAndTimersButRemovingEndsThemAllTheWayDown) {
    // The strong reference keeps the panel alive while it has no parent.
    const Retained<Node> panel = childOf(scene());
    Node* child = childOf(panel);
    int ticks = 0;
    child->schedule("tick", 0, [&](float) { ++ticks; });
    child->runAction(Actions::moveBy(1, {60, 0}));

    // A detached tree is paused: these ten frames neither tick nor move the child. The next ten,
    // back on the stage, do both, and at 60 points a second they move it by 10.
    panel->detach();
    runFrames(10);
    childOf(scene())->addChild(panel);
    runFrames(10);
    // Unlike detach, this ends the timers and actions of the child as well, so adding the panel
    // again revives nothing.
    panel->removeFromParent();
    scene()->addChild(panel);
    runFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(child->position().x, 10, 0.01);
}

TEST_F(NodeTest, ANodeThatNeverReachesTheStageDiesDespiteItsAction) {
    const Weak<Node> node = Node::create();
    // The endless action must not hold a reference that would keep an unparented node alive.
    node->runAction(Actions::forever(Actions::delay(1)));
    runFrames(3);
    EXPECT_FALSE(node);
}

TEST_F(NodeTest, ANodeCannotBeAddedBelowItself) {
    Node* parent = childOf(scene());
    // The refused call must leave the existing parent link as it was, since accepting it would
    // make a cycle.
    childOf(parent)->addChild(parent);
    EXPECT_EQ(parent->parent(), scene());
    EXPECT_TRUE(hasLogged("below itself"));
}

}  // namespace
}  // namespace Testing
