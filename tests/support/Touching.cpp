/*
 * Plays one finger and a keyboard through the engine's `Touches` and `Keyboard`. Every gesture
 * comes down to pressing, moving and releasing, and `finger` keeps the last point so that relative
 * moves and the release know where it is. Calls that take a node aim at its center.
 */
#include "support/Touching.h"

#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/widgets/Keyboard.h"
#include "engine/widgets/TextField.h"

namespace Testing {

using namespace Tavin;

namespace {

Vec2 finger{0, 0};

// Goes depth first, a node before its children. A hidden node rules out its whole branch.
const Node* findShown(const Node* node, std::string_view name) {
    if (!node || !node->isVisible()) return nullptr;
    if (node->name() == name) return node;
    for (const Node* child : node->children()) {
        if (const Node* found = findShown(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Vec2 centerOf(const Node* node) {
    if (node) return node->toWorld(node->getContentSize().center());
    ADD_FAILURE() << "There is no node to touch";
    // The failure is not fatal, so the caller still gets a point and goes on.
    return {-1, -1};
}

void press(Vec2 point) {
    finger = point;
    Touches::getInstance()->began(point);
}

void press(const Node* node) {
    press(centerOf(node));
}

void moveFingerTo(Vec2 point) {
    finger = point;
    Touches::getInstance()->moved(point);
}

void moveFingerBy(Vec2 offset) {
    moveFingerTo(finger + offset);
}

void release() {
    Touches::getInstance()->ended(finger);
}

void tap(Vec2 point) {
    press(point);
    release();
}

void tap(const Node* node) {
    tap(centerOf(node));
}

void tap(std::string_view name) {
    const Node* node = findShown(Stage::getInstance()->runningScene(), name);
    ASSERT_TRUE(node) << "No node named " << name << " is shown";
    tap(node);
}

void drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 4;
    press(from);
    // Three steps of a quarter each, then the exact end, so rounding cannot miss it: 0 to 100 goes
    // by 25, 50 and 75.
    for (int step = 1; step < kSteps; ++step) moveFingerBy((to - from) / float{kSteps});
    moveFingerTo(to);
    release();
}

void drag(const Node* from, const Node* to) {
    // Both centers are taken before the press, so a target that moves during the drag is not
    // followed.
    drag(centerOf(from), centerOf(to));
}

void dragBy(const Node* node, Vec2 offset) {
    const Vec2 from = centerOf(node);
    drag(from, from + offset);
}

void typeInto(const Node* field, std::string_view text) {
    tap(field);
    Keyboard* keyboard = Keyboard::getInstance();
    // Stops here without a field, because the loop below dereferences it.
    ASSERT_TRUE(keyboard->field()) << "The tap reached no text field";
    while (!keyboard->field()->text().empty()) keyboard->deleteBackward();
    keyboard->type(text);
    keyboard->pressReturn();
}

}  // namespace Testing
