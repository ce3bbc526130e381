/*
 * Calls the handlers registered under a name, lowest priority number first and equal ones in the
 * order they came. The registry holds only weak pointers; the subscription owns its handler, and
 * letting go of it removes the entry.
 */
#include "engine/base/Events.h"

#include <map>
#include <vector>

#include "engine/base/Singleton.h"

namespace Tavin::Events {
namespace {

using Handler = std::function<void()>;
using HandlersByPriority = std::multimap<int, std::weak_ptr<Handler>>;

struct Registry : Singleton<Registry> {
    std::map<std::string, HandlersByPriority> byName;
};

}  // namespace

Subscription listen(const std::string& name, int priority, std::function<void()> handler) {
    HandlersByPriority& handlers = Registry::getInstance()->byName[name];
    // Inserted empty first, because the deleter needs the entry's position. Map references and
    // iterators stay valid while other entries come and go.
    const auto entry = handlers.emplace(priority, std::weak_ptr<Handler>{});
    std::shared_ptr<Handler> subscription{new Handler{std::move(handler)}, [&handlers, entry](Handler* ended) {
                                              handlers.erase(entry);
                                              delete ended;
                                          }};
    entry->second = subscription;
    return subscription;
}

void announce(const std::string& name) {
    // Works on a copy, as handlers may subscribe or unsubscribe. One that ended meanwhile is
    // skipped, and a new one waits for the next announcement.
    std::vector<std::weak_ptr<Handler>> listeners;
    for (const auto& [priority, handler] : Registry::getInstance()->byName[name]) listeners.push_back(handler);
    for (const auto& listener : listeners) {
        if (const auto handler = listener.lock(); handler && *handler) (*handler)();
    }
}

}  // namespace Tavin::Events
