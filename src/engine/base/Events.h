#pragma once

#include <functional>
#include <memory>
#include <string>

/// The engine's own announcements, by name. Main thread only.
namespace Tavin::Events {

/// The graphics context was lost and a new one is in place.
inline constexpr const char* kRendererRecreated = "event_renderer_recreated";

/// Listens for as long as it is kept.
using Subscription = std::shared_ptr<const void>;

/// Listeners of one name run by ascending priority, and within one priority in the order in which they came.
[[nodiscard]] Subscription listen(const std::string& name, int priority, std::function<void()> handler);

void announce(const std::string& name);

}  // namespace Tavin::Events
