#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Factory.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"

namespace Tavin {

class Action;
class Renderer;

/// What a node is drawn with.
struct DrawState {
    /// From the node's space to the screen's design points.
    Transform transform{1};
    /// The node's colour and opacity after cascading.
    Color color;
};

/// An element of the scene tree. Its own space has the origin at the lower left corner of its content.
class Node : public Creatable<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    ~Node() override;

    virtual bool init() { return true; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Not retained.
    Object* userData() const { return userData_; }
    void setUserData(Object* data) { userData_ = data; }

    // Geometry

    /// Where the anchor lies in the parent's space.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    void moveBy(Vec2 offset) { setPosition(position_ + offset); }
    /// As a fraction of the content size.
    Vec2 anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchor);
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    /// A negative scale mirrors.
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    const Transform& transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformPoint(transformToWorld(), local); }
    Vec2 toLocal(Vec2 world) const { return transformPoint(inverted(transformToWorld()), world); }
    /// In the parent's space.
    Rect boundingBox() const { return transformRect(transformToParent(), {{0, 0}, getContentSize()}); }

    // Appearance

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// On stage, and visible with all its ancestors.
    bool isShown() const;
    Color color() const { return {color_.r, color_.g, color_.b}; }
    /// Leaves the opacity as it is.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    int opacity() const { return color_.a; }
    /// 0 to 255.
    void setOpacity(int opacity);
    /// Whether the children are tinted, or faded, with this node.
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// Colour and opacity after cascading.
    Color displayedColor() const;

    /// The order among siblings; below 0 is behind the parent. Of equals, the one placed last is on top.
    int localZOrder() const { return localZOrder_; }
    void setLocalZOrder(int order);
    /// Lifts the node's own picture, without its children, out of the tree's order when it is not 0.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float order);

    // The tree

    Node* parent() const { return parent_; }
    /// In drawing order. Walk a copy to add or remove on the way.
    virtual const RetainedVector<Node>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children().size()); }
    /// Null is ignored. A node that has a parent is moved here with its actions and timers.
    virtual void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    /// A removed node loses its actions and timers, and stays valid until the end of the frame.
    virtual void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    virtual void removeAllChildren();
    virtual void removeFromParent();
    /// Leaves the parent but keeps actions and timers, which wait until the node is on stage again.
    void detach();

    /// The first direct child of that name or tag.
    virtual Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// This node or the first below it, depth first, that has the name.
    Node* find(std::string_view name);
    /// Null too when the node found is no `T`.
    template <class T>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(find(name));
    }

    /// Whether the node is part of the running scene. Its actions and timers advance only while it is.
    bool isOnStage() const { return onStage_; }
    /// Called with true after the node has come on stage, and with false after it has left.
    void setStageHandler(std::function<void(bool onStage)> handler) { stageHandler_ = std::move(handler); }

    // Time

    /// Null is ignored. Answers the action.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int runningActionCount() const;

    /// Timers of the `Scheduler` with this node as target; an interval of 0 is every frame.
    void schedule(std::string key, double interval, Scheduler::Callback callback);
    void scheduleOnce(std::string key, double delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// Freezes the actions and timers that this node has now. Later ones run, and so do the children's.
    void pause();
    void resume();

    // Drawing

    /// Draws this node and all below it. `inherited` is the parent's transform and the colour that it cascades.
    void visit(Renderer& renderer, const DrawState& inherited);

    /// Calls `visitor` with each part and child, in drawing order.
    template <class Visitor>
    void forEachPartAndChild(Visitor&& visitor) const {
        const auto front = firstChildInFront();
        for (auto child = children_.begin(); child != front; ++child) visitor(child->get());
        for (Node* part : parts_) visitor(part);
        for (auto child = front; child != children_.end(); ++child) visitor(child->get());
    }

protected:
    /// Draws this node's own picture.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children behind, the node, its parts and the children in front. Overridden to clip them.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// Whether a child is drawn at all: a view that shows a window onto many children skips those outside it.
    virtual bool drawsChild(const Node& /*child*/) const { return true; }

    virtual void onEnterStage() {}
    virtual void onLeaveStage() {}

    /// Adds a node that this one is made of, such as a button's title. A part is no child: it is not listed, found
    /// or removed with them, and it always takes this node's colour, opacity and global z-order.
    void addPart(Node* part);
    void removePart(Node* part);

private:
    friend class Stage;

    RetainedVector<Node>::const_iterator firstChildInFront() const;
    void insertInOrder(Node* child);
    void takeOut(Node* node);
    void setOnStage(bool onStage);
    void stopEverything();
    bool isWithin(const Node* ancestor) const;
    Color cascadedFrom(Color displayed) const;
    RetainedVector<Node> partsAndChildren() const;

    std::string name_;
    int tag_ = kNoTag;
    Weak<Object> userData_;

    Vec2 position_{0, 0};
    Vec2 anchorPoint_{0, 0};
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    mutable Transform transform_{1};
    mutable bool transformIsStale_ = false;

    Color color_;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;

    Node* parent_ = nullptr;
    RetainedVector<Node> children_;
    RetainedVector<Node> parts_;
    bool isPart_ = false;
    bool onStage_ = false;
    std::function<void(bool)> stageHandler_;
};

}  // namespace Tavin
