/*
 * Routes named notifications through three subscription tables, one for each kind of payload.
 * Adding and posting pick a single table, so a text posted under a name does not reach the plain
 * handlers of that name, while removal goes through all three. Handlers run inside the post, which
 * returns after the last of them.
 */
#include "core/notifications/ObserverManager.h"

namespace Quillmoor {

ObserverListener::~ObserverListener() {
    // Handlers tend to capture their listener, so its entries must not outlive it. The removal
    // only compares the pointer, which is fine even though the derived parts are already gone by
    // now.
    ObserverManager::removeObserver(this);
}

ObserverManager::Subscriber ObserverManager::Subscriber::ofScript(Object* scriptObject) {
    // The cast gives null for an object that is no listener; such a subscription can then be
    // matched by name or by script object, but not by listener.
    return {dynamic_cast<ObserverListener*>(scriptObject), scriptObject};
}

void ObserverManager::addObserver(const std::string& name, ObserverListener* listener, Handler handler) {
    getInstance()->plain_.add(name, {listener}, std::move(handler));
}

void ObserverManager::addObserverString(const std::string& name, ObserverListener* listener, TextHandler handler) {
    getInstance()->texts_.add(name, {listener}, std::move(handler));
}

void ObserverManager::addObserverRef(const std::string& name, ObserverListener* listener, ObjectHandler handler) {
    getInstance()->objects_.add(name, {listener}, std::move(handler));
}

void ObserverManager::addObserver_Lua(const std::string& name, Object* scriptObject, Handler handler) {
    getInstance()->plain_.add(name, Subscriber::ofScript(scriptObject), std::move(handler));
}

void ObserverManager::addObserverString_Lua(const std::string& name, Object* scriptObject, TextHandler handler) {
    getInstance()->texts_.add(name, Subscriber::ofScript(scriptObject), std::move(handler));
}

void ObserverManager::addObserverRef_Lua(const std::string& name, Object* scriptObject, ObjectHandler handler) {
    getInstance()->objects_.add(name, Subscriber::ofScript(scriptObject), std::move(handler));
}

void ObserverManager::postMessage(const std::string& name) {
    getInstance()->plain_.post(name);
}

void ObserverManager::postMessage(const std::string& name, std::string text) {
    // The text is this call's own copy, so a handler that changes the poster's string does not
    // affect the handlers after it.
    getInstance()->texts_.post(name, text);
}

void ObserverManager::postMessage(const std::string& name, Object* object) {
    // An earlier handler may drop the last reference that a later one relies on.
    const Retained<Object> held = object;
    getInstance()->objects_.post(name, held);
}

// The selection is a predicate, or a name and a predicate. It is passed on without being moved, as
// it is used three times.
void ObserverManager::removeFromAll(const auto&... selection) {
    ObserverManager* centre = getInstance();
    centre->plain_.remove(selection...);
    centre->texts_.remove(selection...);
    centre->objects_.remove(selection...);
}

void ObserverManager::removeObserver(const std::string& name) {
    removeFromAll(name, [](const Subscriber&) { return true; });
}

void ObserverManager::removeObserver(ObserverListener* listener) {
    // Subscriptions of script objects that are no listeners hold a null listener, so a null
    // argument would match all of them.
    if (!listener) return;
    removeFromAll([listener](const Subscriber& subscriber) { return subscriber.listener == listener; });
}

void ObserverManager::removeObserver_Lua(Object* scriptObject) {
    // A null argument would match every native listener that has no script object set.
    if (!scriptObject) return;
    removeFromAll([scriptObject](const Subscriber& subscriber) {
        // A script's own subscription is judged by its object alone. A native one goes when its
        // listener acts for that object.
        if (subscriber.scriptObject) return subscriber.scriptObject == scriptObject;
        return subscriber.listener && subscriber.listener->luaNode() == scriptObject;
    });
}

}  // namespace Quillmoor
