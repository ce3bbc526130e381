#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillmoor {

/// The handlers of a notification centre by key, in the order in which they came. A handler may remove, add or post
/// anything: one removed before its turn is skipped, and one added is called at the end of the same post.
template <class Key, class Owner, class... Payload>
class Subscriptions {
public:
    using Handler = std::function<void(Payload...)>;

    void add(const Key& key, Owner owner, Handler handler) {
        if (!handler) return;
        byKey_[key].push_back({++lastSerial_, std::move(owner), std::make_shared<Handler>(std::move(handler))});
    }

    void post(const Key& key, Payload... payload) {
        const auto found = byKey_.find(key);
        if (found == byKey_.end()) return;

        // The cursor is a serial number, because any iterator may be stale after a call.
        const List& list = found->second;
        for (std::uint64_t served = 0;;) {
            const auto next = std::partition_point(list.begin(), list.end(),
                                                   [&](const Entry& entry) { return entry.serial <= served; });
            if (next == list.end()) return;
            served = next->serial;
            const auto handler = next->handler;
            (*handler)(payload...);
        }
    }

    /// Removes the subscriptions of the key whose owner matches.
    template <class Predicate>
    void remove(const Key& key, Predicate matches) {
        Removed removed;
        if (const auto found = byKey_.find(key); found != byKey_.end()) takeOut(found->second, matches, removed);
    }

    /// The same under every key.
    template <class Predicate>
    void remove(Predicate matches) {
        Removed removed;
        for (auto& [key, list] : byKey_) takeOut(list, matches, removed);
    }

private:
    struct Entry {
        std::uint64_t serial = 0;
        Owner owner;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;
    /// Dies once the lists are in order again: a handler may hold the last reference to another listener.
    using Removed = std::vector<std::shared_ptr<const Handler>>;

    template <class Predicate>
    static void takeOut(List& list, Predicate matches, Removed& removed) {
        for (Entry& entry : list) {
            if (matches(entry.owner)) removed.push_back(std::move(entry.handler));
        }
        std::erase_if(list, [](const Entry& entry) { return !entry.handler; });
    }

    // An emptied list stays, since a post may be walking it.
    std::unordered_map<Key, List> byKey_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace Quillmoor
