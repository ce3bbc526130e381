/*
 * Turns a layout file into nodes by recursion: build makes one node from its keys, applies the
 * keys common to the kinds, then hands "children" to addChildren, which calls build again for each
 * entry. Variables and the parent's room travel down with the keys. A LayoutFault thrown anywhere
 * on the way ends the whole read in readScene, which logs it and returns null.
 */
#include "engine/widgets/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/reader/LayoutFault.h"
#include "engine/widgets/reader/LayoutFiles.h"
#include "engine/widgets/reader/NodeKeys.h"
#include "engine/widgets/reader/NodeKinds.h"

namespace Tavin::LayoutReader {
namespace {

constexpr int kMostRepeats = 1000;

void addChildren(Node* parent, JsonView children, const NodeKeys::Variables& variables);

void readCommonKeys(Node* node, NodeKeys& keys) {
    node->setName(keys.text(keys.kind()));
    node->setAnchorPoint(keys.pair("anchor", node->anchorPoint()));
    // The anchor must be set by now, as the default place derives from it: an anchor of (0.5, 0.5)
    // in a parent of 400 by 300 gives (200, 150), the middle.
    node->setPosition(keys.pair("at", node->anchorPoint() * keys.parentSize().extent()));
    const Vec2 scale = keys.pair("scale", {1, 1});
    node->setScale(scale.x, scale.y);
    node->setRotation(keys.number("rotation"));
    node->setLocalZOrder(keys.integer("z"));
    node->setTag(keys.integer("tag", Node::kNoTag));
    const Color color = keys.color("color", Colors::White);
    node->setColor(color);
    node->setOpacity(keys.integer("opacity", color.a));
    node->setVisible(keys.flag("visible", true));
    if (auto* widget = dynamic_cast<Widget*>(node))
        widget->setTouchEnabled(keys.flag("touch", widget->isTouchEnabled()));
}

// Takes its keys by value, so repeated nodes each work on a copy. The check for leftover keys has
// to come last, once the kind, the common keys and the children have taken theirs.
Node* build(NodeKeys keys) {
    keys.defineWith();
    Node* node = findNodeKind(keys.kind())(keys);
    readCommonKeys(node, keys);
    addChildren(node, keys.take("children"), keys.variables());
    keys.checkAllTaken();
    return node;
}

std::vector<Node*> buildRepeated(NodeKeys keys) {
    const int count = keys.integer("repeat");
    if (count < 0 || count > kMostRepeats) keys.refuse("repeat", "is out of range");
    const int columns = keys.integer("columns");
    // 64 bits wide, so that adding the index cannot overflow when "from" is near the top of int.
    const std::int64_t first = keys.integer("from");
    const Vec2 step = keys.pair("step");

    std::vector<Node*> nodes;
    for (int index = 0; index < count; ++index) {
        keys.define("i", std::to_string(first + index));
        // With 3 columns, index 4 is column 1 of row 1, so a step of (100, -80) moves it by (100,
        // -80). Without columns both factors are the index, and the nodes run along one line.
        const Vec2 steps = columns > 0 ? Vec2{index % columns, index / columns} : Vec2{index, index};
        nodes.emplace_back(build(keys))->moveBy(steps * step);
    }
    return nodes;
}

void addChildren(Node* parent, JsonView children, const NodeKeys::Variables& variables) {
    auto* list = dynamic_cast<ListView*>(parent);
    const auto* scroll = dynamic_cast<ScrollView*>(parent);
    // Read once before the loop: a list changes its inner size as items arrive, but the children
    // here are all measured against the same room.
    const Size room = scroll ? scroll->innerSize() : parent->getContentSize();
    for (const JsonView child : children) {
        const NodeKeys keys{child, variables, room};
        for (Node* node : keys.has("repeat") ? buildRepeated(keys) : std::vector{build(keys)}) {
            list ? list->addItem(node) : parent->addChild(node);
        }
    }
}

void report(const std::string& file, const char* fault) {
    logLine("[Error][LayoutReader] Cannot read the layout %s: %s", file, fault);
}

}  // namespace

Node* readScene(const std::string& file) {
    try {
        const Json::Value root = LayoutFiles{}.rootOf(file);
        return build(NodeKeys{root, {}, Stage::getInstance()->visibleSize()});
    } catch (const LayoutFault& fault) {
        report(file, fault.what());
        return nullptr;
    }
}

Widget* readLayout(const std::string& file) {
    Node* root = readScene(file);
    auto* widget = dynamic_cast<Widget*>(root);
    // A null root has been logged by readScene already.
    if (root && !widget) report(file, "its root is no widget");
    return widget;
}

}  // namespace Tavin::LayoutReader
