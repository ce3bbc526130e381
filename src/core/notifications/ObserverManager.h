#pragma once

#include "core/Engine.h"
#include "core/notifications/Subscriptions.h"

namespace Quillmoor {

/// Mixed into whatever subscribes to notifications; its subscriptions end with it.
class ObserverListener {
public:
    ObserverListener() = default;
    ObserverListener(const ObserverListener&) = delete;
    ObserverListener& operator=(const ObserverListener&) = delete;
    virtual ~ObserverListener();

    /// The script object on whose behalf this listens. Not retained.
    Object* luaNode() const { return luaNode_; }
    void set_luaNode(Object* node) { luaNode_ = node; }

private:
    Weak<Object> luaNode_;
};

/// The notification centre. A notification has a name and carries nothing, a text or an object, and each of the three
/// kinds has subscribers of its own. They are called in the order in which they subscribed. Main thread only.
///
///     ObserverManager::addObserver("updateServerName", this, [this] { showServerName(); });
class ObserverManager : public Singleton<ObserverManager> {
public:
    using Handler = std::function<void()>;
    using TextHandler = std::function<void(const std::string&)>;
    using ObjectHandler = std::function<void(Object*)>;

    static void addObserver(const std::string& name, ObserverListener* listener, Handler handler);
    static void addObserverString(const std::string& name, ObserverListener* listener, TextHandler handler);
    static void addObserverRef(const std::string& name, ObserverListener* listener, ObjectHandler handler);

    /// A script's subscription ends with its object only if that is an `ObserverListener`.
    static void addObserver_Lua(const std::string& name, Object* scriptObject, Handler handler);
    static void addObserverString_Lua(const std::string& name, Object* scriptObject, TextHandler handler);
    static void addObserverRef_Lua(const std::string& name, Object* scriptObject, ObjectHandler handler);

    static void postMessage(const std::string& name);
    static void postMessage(const std::string& name, std::string text);
    static void postMessage(const std::string& name, Object* object);

    static void removeObserver(const std::string& name);
    static void removeObserver(ObserverListener* listener);
    static void removeObserver_Lua(Object* scriptObject);

private:
    struct Subscriber {
        static Subscriber ofScript(Object* scriptObject);

        ObserverListener* listener = nullptr;
        Weak<Object> scriptObject;
    };

    /// Hands the arguments to the `remove` of all three kinds.
    static void removeFromAll(const auto&... selection);

    Subscriptions<std::string, Subscriber> plain_;
    Subscriptions<std::string, Subscriber, const std::string&> texts_;
    Subscriptions<std::string, Subscriber, Object*> objects_;
};

}  // namespace Quillmoor
