#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

/// The way from any thread to the one that runs the game.
namespace Tavin::MainThread {

/// Makes the calling thread the main one.
void adopt();
bool isCurrent();

/// Queues the work for the next frame, also when called on the main thread.
void post(std::function<void()> work);

/// Runs the work at once on the main thread, and queues it from any other.
void run(std::function<void()> work);

/// Runs the work on the main thread and waits for its answer.
template <class Work>
std::invoke_result_t<Work> call(Work work) {
    if (isCurrent()) return work();
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto answer = task->get_future();
    post([task] { (*task)(); });
    return answer.get();
}

/// Runs what is queued now; what that work posts waits for the next call.
void drain();

/// Blocks, in real time, until work is queued. False when the time ran out first.
bool waitForWork(std::chrono::milliseconds timeout);

}  // namespace Tavin::MainThread
