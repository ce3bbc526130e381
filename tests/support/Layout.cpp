/*
 * Works out the boxes of nodes in world points and compares them with each other or with an area.
 * Both checks first look for null nodes, and report them once and stop there, since every later
 * step dereferences the nodes.
 */
#include "support/Layout.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"

namespace Testing {

using namespace Tavin;

Rect worldBoxOf(const Node* node) {
    return transformRect(node->transformToWorld(), {{0, 0}, node->getContentSize()});
}

bool overlap(const Rect& one, const Rect& other) {
    // The comparisons are inclusive: spans of 0 to 10 and 10 to 20 meet at 10.
    return one.left() <= other.right() && other.left() <= one.right() && one.bottom() <= other.top() &&
           other.bottom() <= one.top();
}

namespace {

bool allThere(std::span<const Node* const> nodes) {
    const bool there = std::ranges::find(nodes, nullptr) == nodes.end();
    EXPECT_TRUE(there) << "A part is missing";
    return there;
}

}  // namespace

void expectApart(std::span<const Node* const> nodes) {
    if (!allThere(nodes)) return;
    for (std::size_t one = 0; one < nodes.size(); ++one) {
        // Starting after `one` takes each pair once and never compares a box with itself, which
        // would overlap.
        for (std::size_t other = one + 1; other < nodes.size(); ++other) {
            EXPECT_FALSE(overlap(worldBoxOf(nodes[one]), worldBoxOf(nodes[other])))
                << nodes[one]->name() << " and " << nodes[other]->name();
        }
    }
}

void expectWithin(std::span<const Node* const> nodes, const Rect& area) {
    if (!allThere(nodes)) return;
    for (const Node* node : nodes) {
        const Rect box = worldBoxOf(node);
        EXPECT_TRUE(area.contains(box.origin) && area.contains({box.right(), box.top()})) << node->name();
    }
}

}  // namespace Testing
