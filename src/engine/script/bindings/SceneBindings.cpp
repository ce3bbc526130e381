/*
 * Gives scripts the foundations: object lifetime, nodes, the stage and timers. `bindScene` adds
 * `Node` once and hands the same class handle to three binders, which fill in its look, its place
 * in the tree and its timers. Retains and releases made by scripts pass through `Objects`, which
 * can refuse a release. The other areas build on this one, as they extend `Node` or derive classes
 * from it.
 */
#include "engine/scene/Stage.h"
#include "engine/script/Errors.h"
#include "engine/script/Module.h"
#include "engine/script/Objects.h"
#include "engine/script/bindings/EngineBindings.h"

namespace Tavin::Script {
namespace {

// Gives back one retain that was made for scripts. `Objects` answers false when there is none to
// give back; that is logged as an error, and the script gets no result to test.
void releaseForScript(Object& object) {
    if (!Objects::getInstance()->releaseForScript(object)) logError(mainStack(), "release without a retain");
}

// Describes a value by placing it on the main stack, since `describe` works on a stack slot. The
// guard is made before the push, so that the pushed value falls within its scope. The returned
// string is built before the guard is destroyed, while the slot is still there.
std::string typeOf(const Value& value) {
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    value.pushOn(stack);
    return stack.describe(stack.top());
}

void bindObject(Module& tv) {
    // `retain` goes to `Objects` and not straight to the object, so that script retains are
    // counted apart and a release can be checked against them. `release` and `autorelease` are one
    // function under two names, and a script may use either to match a `retain`. `referenceCount`
    // is read from the object itself.
    tv.add<Object>("Object")
        .method("retain", [](Object& object) { Objects::getInstance()->retainForScript(object); })
        .method("release", &releaseForScript)
        .method("autorelease", &releaseForScript)
        .method("referenceCount", &Object::referenceCount);

    tv.function("typeOf", &typeOf);
    // True only when the value converts to an object pointer that is not null, so a script can
    // test a reference that it has kept before it uses it.
    tv.function("isAlive", [](const Value& value) { return value.to<Object*>() != nullptr; });
    tv.function("parseJson", &parseJson);
    tv.function("compactJson", &compactJson);
}

// Binds what decides where and how a node is drawn. Position, anchor point and content size take
// either one value or two plain numbers: `setPosition(3, 4)` reaches the lambda, which calls
// `setPosition({3, 4})`. `setScale` has both forms in C++ already, so `overload` only has to
// choose between them.
void bindNodeLook(Class<Node>& node) {
    node.method("position", &Node::position)
        .method("setPosition", &Node::setPosition)
        .method("setPosition", [](Node& self, float x, float y) { self.setPosition({x, y}); })
        .method("setPositionX", &Node::setPositionX)
        .method("setPositionY", &Node::setPositionY)
        .method("moveBy", &Node::moveBy)
        .method("anchorPoint", &Node::anchorPoint)
        .method("setAnchorPoint", &Node::setAnchorPoint)
        .method("setAnchorPoint", [](Node& self, float x, float y) { self.setAnchorPoint({x, y}); })
        .method("getContentSize", &Node::getContentSize)
        .method("setContentSize", &Node::setContentSize)
        .method("setContentSize", [](Node& self, float width, float height) { self.setContentSize({width, height}); })
        .method("scaleX", &Node::scaleX)
        .method("scaleY", &Node::scaleY)
        .method("setScale", overload<float>(&Node::setScale))
        .method("setScale", overload<float, float>(&Node::setScale))
        .method("setScaleX", &Node::setScaleX)
        .method("setScaleY", &Node::setScaleY)
        .method("rotation", &Node::rotation)
        .method("setRotation", &Node::setRotation)
        .method("toWorld", &Node::toWorld)
        .method("toLocal", &Node::toLocal)
        .method("boundingBox", &Node::boundingBox)
        .method("isVisible", &Node::isVisible)
        .method("setVisible", &Node::setVisible)
        .method("isShown", &Node::isShown)
        .method("color", &Node::color)
        .method("setColor", &Node::setColor)
        .method("opacity", &Node::opacity)
        .method("setOpacity", &Node::setOpacity)
        .method("setCascadesColor", &Node::setCascadesColor)
        .method("setCascadesOpacity", &Node::setCascadesOpacity)
        .method("localZOrder", &Node::localZOrder)
        .method("setLocalZOrder", &Node::setLocalZOrder)
        .method("globalZOrder", &Node::globalZOrder)
        .method("setGlobalZOrder", &Node::setGlobalZOrder);
}

// Binds names, tags, children and the stage handler. `addChild` is registered three times, for a
// child alone and for a child with one or two integers. `setUserData` and `setStageHandler` pass
// null when a script calls them without an argument.
void bindNodeTree(Class<Node>& node) {
    node.method("name", &Node::name)
        .method("setName", &Node::setName)
        .method("tag", &Node::tag)
        .method("setTag", &Node::setTag)
        .method("userData", &Node::userData)
        .method("setUserData", &Node::setUserData, nullptr)
        .method("parent", &Node::parent)
        .method("children", &Node::children)
        .method("childCount", &Node::childCount)
        .method("addChild", overload<Node*>(&Node::addChild))
        .method("addChild", overload<Node*, int>(&Node::addChild))
        .method("addChild", overload<Node*, int, int>(&Node::addChild))
        .method("removeChild", &Node::removeChild)
        .method("removeChildByTag", &Node::removeChildByTag)
        .method("removeAllChildren", &Node::removeAllChildren)
        .method("removeFromParent", &Node::removeFromParent)
        .method("detach", &Node::detach)
        .method("getChildByName", &Node::getChildByName)
        .method("getChildByTag", &Node::getChildByTag)
        .method("find", [](Node& self, std::string_view name) { return self.find(name); })
        .method("isOnStage", &Node::isOnStage)
        .method("setStageHandler", &Node::setStageHandler, nullptr);
}

// These timers belong to the node that they are called on. Timers without a node go through
// `bindScheduler`.
void bindNodeTimers(Class<Node>& node) {
    node.method("schedule", &Node::schedule)
        .method("scheduleOnce", &Node::scheduleOnce)
        .method("unschedule", &Node::unschedule)
        .method("isScheduled", &Node::isScheduled)
        .method("pause", &Node::pause)
        .method("resume", &Node::resume);
}

// Scripts reach the one stage and can't create another, hence `singleton` without `creatable`.
void bindStage(Module& tv) {
    tv.add<Stage>("Stage")
        .singleton()
        .method("runningScene", &Stage::runningScene)
        .method("runScene", &Stage::runScene)
        .method("screenSize", &Stage::screenSize)
        .method("visibleSize", &Stage::visibleSize)
        .method("frameInterval", &Stage::frameInterval);
}

/// Timers that belong to no node. They share one target, so a key names each.
void bindScheduler(Module& tv) {
    // The lambdas pass the scheduler itself as the target, so a script gives only a key. All four
    // must use that same target: `every("tick", ...)` files its timer under the scheduler and
    // "tick", and `cancel("tick")` finds it by the same pair. Keys are shared by all scripts, so
    // two scripts that both choose "tick" mean the same entry.
    tv.add<Scheduler>("Scheduler")
        .singleton()
        .method("every", [](Scheduler& self, std::string key, double interval,
                            Scheduler::Callback callback) { self.every(&self, key, interval, std::move(callback)); })
        .method("once", [](Scheduler& self, std::string key, double delay,
                           std::function<void()> callback) { self.once(&self, key, delay, std::move(callback)); })
        .method("cancel", [](Scheduler& self, std::string_view key) { self.cancel(&self, key); })
        .method("isScheduled", [](Scheduler& self, std::string_view key) { return self.isScheduled(&self, key); });
}

}  // namespace

void bindScene(Module& tv) {
    bindObject(tv);
    // The handle is kept in a local variable because the three binders below add to this one class
    // by reference. Calling `add` in each of them would register `Node` again.
    Class<Node> node = tv.add<Node>("Node").creatable();
    bindNodeLook(node);
    bindNodeTree(node);
    bindNodeTimers(node);
    bindStage(tv);
    bindScheduler(tv);
}

}  // namespace Tavin::Script
