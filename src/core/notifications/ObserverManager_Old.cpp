/*
 * Delivers numbered messages through a single subscription table, with the payload as an untyped
 * pointer. Handlers run before the post returns, so a payload only has to live that long unless a
 * handler keeps the pointer.
 */
#include "core/notifications/ObserverManager_Old.h"

namespace Quillmoor {

ObserverListener_Old::~ObserverListener_Old() {
    ObserverManager_Old::getInstance()->removeObserver(this);
}

void ObserverManager_Old::addObserver(ObserverKey key, ObserverListener_Old* listener,
                                      std::function<void(void*)> handler) {
    subscriptions_.add(key, listener, std::move(handler));
}

void ObserverManager_Old::postMessage(ObserverKey key, void* payload) {
    subscriptions_.post(key, payload);
}

void ObserverManager_Old::removeObserver(ObserverKey key, ObserverListener_Old* listener) {
    // Takes out every subscription that the listener has under this key, and leaves those under
    // other keys alone.
    subscriptions_.remove(key, [listener](const ObserverListener_Old* owner) { return owner == listener; });
}

void ObserverManager_Old::removeObserver(ObserverListener_Old* listener) {
    subscriptions_.remove([listener](const ObserverListener_Old* owner) { return owner == listener; });
}

}  // namespace Quillmoor
