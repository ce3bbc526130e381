/*
 * Checks that posting a message costs about the same however many subscriptions with other names
 * exist. The same posts are timed among 10 others and again among 10,000, and the second time may
 * be at most double the first.
 */
#include "Figure.h"
#include "core/notifications/ObserverManager.h"

using namespace Quillmoor;

namespace {

void subscribeOthers(ObserverListener& listener, int from, int to) {
    for (int i = from; i < to; ++i) ObserverManager::addObserver("other" + std::to_string(i), &listener, [] {});
}

}  // namespace

int main() {
    constexpr int kPosts = 10'000;
    // Turns the seconds for one run of 10,000 posts into nanoseconds a post: 0.001 seconds becomes
    // 100.
    constexpr double kNanoseconds = 1e9 / kPosts;
    const std::string name = "updateServerName";
    const auto post = [&name] {
        for (int i = 0; i < kPosts; ++i) ObserverManager::postMessage(name);
    };

    ObserverListener listener;
    int calls = 0;
    ObserverManager::addObserver(name, &listener, [&calls] { ++calls; });
    subscribeOthers(listener, 0, 10);
    const double amongFew = Bench::secondsOf(post);
    subscribeOthers(listener, 10, 10'000);
    const double amongMany = Bench::secondsOf(post);

    Bench::report("post among 10,000 subscriptions", amongMany * kNanoseconds, amongFew * kNanoseconds, "ns", 2);
    return Bench::exitCode();
}
