/*
 * Keeps the scene tree and draws it. A node holds its parts and children through retained lists,
 * while the pointer back to the parent retains nothing and is cleared when the link is broken.
 * Each change of place ends in `setOnStage`, which carries the new state down the subtree, pauses
 * or resumes timers and calls the handlers. Drawing enters at `visit`, which combines transform
 * and colour on the way down; `transformToWorld` and `displayedColor` follow the same rules on the
 * way up.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/ActionRunner.h"
#include "engine/base/Log.h"

namespace Tavin {
namespace {

constexpr int kFull = 255;

Color tinted(Color color, Color tint) {
    // Rounds down: 128 tinted by 128 is 16384 / 255 = 64, while a tint of 255 leaves the channel
    // as it was.
    const auto scale = [](int channel, int by) { return static_cast<std::uint8_t>(channel * by / kFull); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

}  // namespace

Node::~Node() {
    // Timers are filed under this node's address, so they must go before it is freed.
    Scheduler::getInstance()->cancelAll(this);
    forEachPartAndChild([](Node* node) {
        // Someone else may still retain the node, and it must not be left pointing at a parent
        // that is gone.
        node->parent_ = nullptr;
        node->isPart_ = false;
    });
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint_ = anchor;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformIsStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformIsStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformIsStale_ = true;
}

const Transform& Node::transformToParent() const {
    // Built on the first read after a change, however many setters ran. A setter of any value used
    // below must mark the transform stale.
    if (std::exchange(transformIsStale_, false)) {
        // Negated because degrees run clockwise and the y axis points up: 90 turns the x axis to
        // (0, -1).
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        const Vec2 xAxis = Vec2{cosine, sine} * scale_.x;
        const Vec2 yAxis = Vec2{-sine, cosine} * scale_.y;
        const Vec2 anchor = anchorPoint_ * contentSize_.extent();
        // Puts the anchor at the position. With content 100 by 40, anchor (0.5, 0.5), position
        // (200, 100) and no scale or rotation, the origin is (150, 80).
        const Vec2 origin = position_ - xAxis * anchor.x - yAxis * anchor.y;
        transform_ = {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1};
    }
    return transform_;
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShown() const {
    return onStage_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kFull));
}

Color Node::displayedColor() const {
    if (!parent_) return color_;
    const Color above = parent_->displayedColor();
    // A part takes the colour above it whole; a child takes just what the parent cascades.
    return tinted(color_, isPart_ ? above : parent_->cascadedFrom(above));
}

Color Node::cascadedFrom(Color displayed) const {
    // White and full opacity are the neutral tint, so what does not cascade leaves the child
    // unchanged.
    Color cascaded = cascadesColor_ ? displayed : Colors::White;
    cascaded.a = cascadesOpacity_ ? displayed.a : kFull;
    return cascaded;
}

void Node::setLocalZOrder(int order) {
    // Without a parent the order is just stored, and `addChild` uses it later. Parts keep the
    // order in which they were added.
    if (std::exchange(localZOrder_, order) == order || !parent_ || isPart_) return;
    // The list may hold the last reference, and the erase would then destroy this node before it
    // is inserted again.
    const Retained self{this};
    std::erase(parent_->children_, this);
    parent_->insertInOrder(this);
}

void Node::setGlobalZOrder(float order) {
    globalZOrder_ = order;
    for (Node* part : parts_) part->setGlobalZOrder(order);
}

RetainedVector<Node>::const_iterator Node::firstChildInFront() const {
    // Relies on the children being sorted: orders -2, -1, 0, 3 give the child with 0, the first
    // one drawn over its parent.
    return std::ranges::lower_bound(children_, 0, {}, [](const Node* child) { return child->localZOrder_; });
}

void Node::insertInOrder(Node* child) {
    const auto order = [](const Node* sibling) { return sibling->localZOrder_; };
    // The upper bound lies behind equals: among orders 0, 0, 1 a new 0 goes third, on top of the
    // other two.
    children_.emplace(std::ranges::upper_bound(children_, child->localZOrder_, {}, order), child);
}

bool Node::isWithin(const Node* ancestor) const {
    return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::addChild(Node* child) {
    if (!child) return;
    // A node below itself would make the walks up and down the tree endless.
    if (isWithin(child)) return logLine("[Error][Node::addChild] \"%s\" cannot be added below itself", child->name_);
    child->detach();
    child->parent_ = this;
    insertInOrder(child);
    // Comes last, since stage handlers run inside it and should find the node in its place.
    child->setOnStage(onStage_);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) child->setLocalZOrder(localZOrder);
    addChild(child);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addPart(Node* part) {
    if (!part || isWithin(part)) return;
    part->detach();
    part->parent_ = this;
    part->isPart_ = true;
    part->setGlobalZOrder(globalZOrder_);
    parts_.emplace_back(part);
    part->setOnStage(onStage_);
}

// Qualified, so that an override of `removeChild` in a subclass is not called for a part.
void Node::removePart(Node* part) {
    Node::removeChild(part);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    takeOut(child);
    // Stopped after it has left, so that whatever its leave handlers started is stopped too.
    child->stopEverything();
}

void Node::removeAllChildren() {
    // Walks a copy, because each removal changes the list.
    for (Node* child : RetainedVector<Node>{children()}) removeChild(child);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::detach() {
    if (parent_) parent_->takeOut(this);
}

void Node::takeOut(Node* node) {
    // The erase may drop the last reference, and the node is still used after it.
    FramePool::keep(node);
    // Must read `isPart_` before it is reset below, or a part would be looked for among the
    // children.
    std::erase(node->isPart_ ? parts_ : children_, node);
    node->parent_ = nullptr;
    node->isPart_ = false;
    node->setOnStage(false);
}

RetainedVector<Node> Node::partsAndChildren() const {
    RetainedVector<Node> nodes;
    forEachPartAndChild([&nodes](Node* node) { nodes.emplace_back(node); });
    return nodes;
}

void Node::setOnStage(bool onStage) {
    if (std::exchange(onStage_, onStage) == onStage) return;
    // Those below go first, both on entering and on leaving, so a node's own handler runs after
    // theirs. The list is a copy, as handlers may add or remove nodes.
    for (Node* node : partsAndChildren()) {
        // An earlier node's handler may have moved this one, or changed the state again.
        if (node->parent_ == this) node->setOnStage(onStage_);
    }
    // A handler below changed the state again; that nested call has already dealt with this node.
    if (onStage_ != onStage) return;
    // Entering goes through `resume`, so it also lifts an earlier `pause`, for the actions too.
    onStage ? resume() : Scheduler::getInstance()->pause(this);
    onStage ? onEnterStage() : onLeaveStage();
    // Called through a copy, so the handler may replace itself.
    if (const auto handler = stageHandler_) handler(onStage);
}

void Node::stopEverything() {
    stopAllActions();
    Scheduler::getInstance()->cancelAll(this);
    for (Node* node : partsAndChildren()) node->stopEverything();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find(children(), name, [](const Node* node) -> auto& { return node->name_; });
    return child == children().end() ? nullptr : child->get();
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(children(), tag, [](const Node* node) { return node->tag_; });
    return child == children().end() ? nullptr : child->get();
}

Node* Node::find(std::string_view name) {
    if (name_ == name) return this;
    for (Node* child : children()) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

Action* Node::runAction(Action* action) {
    if (action) ActionRunner::getInstance()->run(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    ActionRunner::getInstance()->stop(this, action);
}

void Node::stopAllActions() {
    ActionRunner::getInstance()->stopAll(this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionRunner::getInstance()->findByTag(this, tag);
}

int Node::runningActionCount() const {
    return ActionRunner::getInstance()->count(this);
}

void Node::schedule(std::string key, double interval, Scheduler::Callback callback) {
    Scheduler::getInstance()->every(this, std::move(key), interval, std::move(callback));
    // A timer added off stage would otherwise start at once; `setOnStage` resumes it when the node
    // enters.
    if (!onStage_) Scheduler::getInstance()->pause(this);
}

void Node::scheduleOnce(std::string key, double delay, std::function<void()> callback) {
    Scheduler::getInstance()->once(this, std::move(key), delay, std::move(callback));
    if (!onStage_) Scheduler::getInstance()->pause(this);
}

void Node::unschedule(std::string_view key) {
    Scheduler::getInstance()->cancel(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::getInstance()->isScheduled(this, key);
}

void Node::pause() {
    Scheduler::getInstance()->pause(this);
    ActionRunner::getInstance()->setPaused(this, true);
}

void Node::resume() {
    // Off stage the timers stay paused until the node enters, while its actions are released here.
    if (onStage_) Scheduler::getInstance()->resume(this);
    ActionRunner::getInstance()->setPaused(this, false);
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    // A hidden node ends the walk, so nothing below it is drawn either.
    if (visible_) drawTree(renderer, {inherited.transform * transformToParent(), tinted(color_, inherited.color)});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    const DrawState forChildren{state.transform, cascadedFrom(state.color)};
    // This iterator is used again after `draw` and the visits, so none of them may add, remove or
    // reorder this node's children.
    const auto front = firstChildInFront();
    for (auto child = children_.cbegin(); child != front; ++child) {
        if (drawsChild(**child)) (*child)->visit(renderer, forChildren);
    }
    draw(renderer, state);
    // Parts get the node's full state; the children's may have lost colour or opacity in
    // `cascadedFrom`.
    for (Node* part : parts_) part->visit(renderer, state);
    for (auto child = front; child != children_.cend(); ++child) {
        if (drawsChild(**child)) (*child)->visit(renderer, forChildren);
    }
}

}  // namespace Tavin
