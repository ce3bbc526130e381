/*
 * Maps each path to one handler and turns whatever the handler throws into a game reply, so that
 * no standard exception leaves `answer`.
 */
#include "server/Routes.h"

#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr int kStatusShown = 1;
constexpr int kStatusLogsOut = 2;

}  // namespace

void Routes::add(const std::string& path, Handler handler) {
    addOpen(path, [handler = std::move(handler)](Call& call) {
        call.player();  // Checks the token.
        handler(call);
    });
}

void Routes::addOpen(const std::string& path, Handler handler) {
    // `emplace` keeps the first handler and reports the clash, which would otherwise go unnoticed.
    if (!handlers_.emplace(path, std::move(handler)).second) throw std::logic_error{path + " has two handlers"};
}

std::vector<std::string> Routes::paths() const {
    std::vector<std::string> paths;
    paths.reserve(handlers_.size());
    for (const auto& [path, handler] : handlers_) paths.push_back(path);
    return paths;
}

Outcome Routes::answer(const Request& request, World& world) const {
    try {
        // Comes before the lookup, so an unreadable request is refused as such even when its path
        // is unknown.
        require(request.fault.empty(), request.fault, Refusal::kUnreadable);
        const auto found = handlers_.find(request.path);
        require(found != handlers_.end(), "there is no handler for " + request.path, Refusal::kUnknownPath);
        Call call{request, world};
        found->second(call);
        // Reached only when the handler has returned normally.
        return call.finish();
    } catch (const Refusal& refusal) {
        // Only a bad token logs the player out. `Refusal` is itself a standard exception, so its
        // catch has to stand before the general one.
        const int status = refusal.code == Refusal::kBadToken ? kStatusLogsOut : kStatusShown;
        return {Reply::refusal(refusal.code, refusal.what(), status)};
    } catch (const std::exception& error) {
        return {Reply::refusal(Refusal::kHandlerFailed, request.path + " failed: " + error.what())};
    }
}

}  // namespace Sandbox
