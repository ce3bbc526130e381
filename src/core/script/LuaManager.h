#pragma once

#include <map>

#include "core/Engine.h"
#include "engine/script/Interpreter.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// The way to the app's scripts, and the registry in which they and the native code leave things for each other
/// under keys such as "[model]GuideModel". Arguments travel as values, never as source. Main thread only.
///
///     Node* dialog = LuaManager::getInstance()->loadNodeFromFile("gui.ui.buy.QuickBuy", {2});
///     LuaManager::getInstance()->callGlobal("gui.share.push", "qm.push.newPush", {code});
class LuaManager : public Singleton<LuaManager> {
public:
    /// Hands in what fills the module `qm`, which lies on the top floor. Call it before the first `getInstance()`.
    static void setBindings(std::function<void()> registerAll);

    Script::Interpreter* engine() const { return engine_; }
    Script::Stack getLuaStack() const { return Script::mainStack(); }

    // Running scripts. A script that fails is logged, and gives null or nil.

    /// Calls the module's `exe()`.
    void executeFile(const std::string& module);
    /// What the module's `create(arguments...)` makes. The registry keeps it under "[node]" + `module`.
    Node* loadNodeFromFile(const std::string& module, const Script::Arguments& arguments = {});
    /// The same without the registry, so that the node dies as soon as it is closed.
    Node* createNode(const std::string& module, const Script::Arguments& arguments = {});
    /// Creates a node and adds it to the running scene.
    Node* addNodeToScene(const std::string& module, const Script::Arguments& arguments = {});
    /// Creates a node and calls its own `show()`.
    Node* showNode(const std::string& module, const Script::Arguments& arguments = {});
    /// Loads the module and calls the function that it put at a dotted path.
    Script::Value callGlobal(const std::string& module, const std::string& path,
                             const Script::Arguments& arguments = {});

    // The registry. Objects, integers, texts and reals are kept apart, so one key may name one of each.

    /// Null is ignored.
    void pushObject(const std::string& key, Object* object);
    Object* getObject(const std::string& key) const;
    /// The object stays valid until the end of the frame.
    Object* popObject(const std::string& key);
    /// Drops the objects that nobody else holds, except those whose key is "keep" and more.
    void purge();

    void pushInt(const std::string& key, int value) { integers_[key] = value; }
    void pushString(const std::string& key, std::string value) { texts_[key] = std::move(value); }
    void pushDouble(const std::string& key, double value) { reals_[key] = value; }
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    double getDouble(const std::string& key, double fallback = 0) const;

private:
    friend Singleton;

    bool init();
    Object* createObject(const std::string& module, const Script::Arguments& arguments);

    Script::Interpreter* engine_ = nullptr;
    RetainedMap<std::string, Object> objects_;
    std::map<std::string, int> integers_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, double> reals_;
};

}  // namespace Quillmoor
