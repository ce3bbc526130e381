/*
 * Runs script modules through the interpreter and holds the registry of values shared with them.
 * Each way of making a node goes through createObject, which loads the core and editor modules
 * before it calls the module's `create`; the callers differ in whether they register, attach or
 * show the result. The bindings have to be handed in before the first instance exists, because
 * init is where they are run.
 */
#include "core/script/LuaManager.h"

#include "engine/scene/Stage.h"

namespace Quillmoor {
namespace {

constexpr std::string_view kKeptPrefix = "keep";

// A singleton apart from LuaManager, so that the bindings can be stored without creating the
// manager, whose init reads them.
struct HandedIn : Singleton<HandedIn> {
    std::function<void()> registerAll;
};

// The key must be longer than the prefix: "keepMap" survives, while "keep" alone does not.
bool survivesPurge(const std::string& key) {
    return key.size() > kKeptPrefix.size() && key.starts_with(kKeptPrefix);
}

// Uses `find` and not `operator[]`, so asking for a missing key adds no entry.
template <class Map>
Map::mapped_type valueOr(const Map& map, const std::string& key, const typename Map::mapped_type& fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

void LuaManager::setBindings(std::function<void()> registerAll) {
    HandedIn::getInstance()->registerAll = std::move(registerAll);
}

bool LuaManager::init() {
    engine_ = Script::Interpreter::getInstance();
    if (const auto& registerAll = HandedIn::getInstance()->registerAll) registerAll();
    return true;
}

void LuaManager::executeFile(const std::string& module) {
    engine_->call(module, "exe");
}

Object* LuaManager::createObject(const std::string& module, const Script::Arguments& arguments) {
    engine_->require(Script::Interpreter::kCoreModule);
    engine_->require(Script::Interpreter::kEditorModule);
    // The pool holds the object only until the frame ends; whoever needs it longer must retain it
    // or give it to an owner before then.
    return FramePool::keep(engine_->call(module, "create", arguments).to<Object*>());
}

Node* LuaManager::createNode(const std::string& module, const Script::Arguments& arguments) {
    return dynamic_cast<Node*>(createObject(module, arguments));
}

Node* LuaManager::loadNodeFromFile(const std::string& module, const Script::Arguments& arguments) {
    const std::string key = "[node]" + module;
    // The old entry goes first: pushObject ignores null, so after a failed creation the lookup
    // below finds nothing instead of the earlier node.
    popObject(key);
    pushObject(key, createObject(module, arguments));
    return dynamic_cast<Node*>(getObject(key));
}

Node* LuaManager::addNodeToScene(const std::string& module, const Script::Arguments& arguments) {
    Node* node = createNode(module, arguments);
    if (Node* scene = Stage::getInstance()->runningScene()) scene->addChild(node);
    return node;
}

Node* LuaManager::showNode(const std::string& module, const Script::Arguments& arguments) {
    Node* node = createNode(module, arguments);
    if (node) Script::Value{node}.callMethod("show");
    return node;
}

Script::Value LuaManager::callGlobal(const std::string& module, const std::string& path,
                                     const Script::Arguments& arguments) {
    if (engine_->require(module).isNil()) return {};
    const Script::Value function = engine_->global(path);
    if (!function.isNil()) return function.callWith(arguments);
    logLine("[Error][Script] %s does not define %s", module, path);
    return {};
}

void LuaManager::pushObject(const std::string& key, Object* object) {
    if (object) objects_[key] = object;
}

Object* LuaManager::getObject(const std::string& key) const {
    return valueOr(objects_, key, nullptr);
}

Object* LuaManager::popObject(const std::string& key) {
    // Goes into the pool before the erase, since the registry's reference may be the last one.
    Object* object = FramePool::keep(getObject(key));
    objects_.erase(key);
    return object;
}

void LuaManager::purge() {
    // Released after the walk, since a destructor may use the registry.
    RetainedVector<Object> unused;
    std::erase_if(objects_, [&unused](const auto& entry) {
        // A count of 1 is the registry's own reference. An object that a dropped one also holds
        // still counts 2 during this walk, so it stays until a later purge.
        if (survivesPurge(entry.first) || entry.second->referenceCount() > 1) return false;
        unused.push_back(entry.second);
        return true;
    });
}

int LuaManager::getInt(const std::string& key, int fallback) const {
    return valueOr(integers_, key, fallback);
}

std::string LuaManager::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(texts_, key, fallback);
}

double LuaManager::getDouble(const std::string& key, double fallback) const {
    return valueOr(reals_, key, fallback);
}

}  // namespace Quillmoor
