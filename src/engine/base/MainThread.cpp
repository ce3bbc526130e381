/*
 * Carries work from any thread to the one that called adopt. Posted functions collect in a vector
 * under the mutex, and drain runs them in the order they came. Since adopt sets the owner that
 * isCurrent compares with, it must come before run can execute anything in place.
 */
#include "engine/base/MainThread.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace Tavin::MainThread {
namespace {

struct Queue : Singleton<Queue> {
    std::atomic<std::thread::id> owner;
    std::mutex mutex;
    std::condition_variable filled;
    std::vector<std::function<void()>> work;
};

std::vector<std::function<void()>> takeQueuedWork() {
    Queue* queue = Queue::getInstance();
    const std::lock_guard lock{queue->mutex};
    // Leaves an empty queue behind, so the work runs without the lock and may itself post.
    return std::exchange(queue->work, {});
}

}  // namespace

void adopt() {
    Queue::getInstance()->owner = std::this_thread::get_id();
}

bool isCurrent() {
    return Queue::getInstance()->owner.load() == std::this_thread::get_id();
}

void post(std::function<void()> work) {
    Queue* queue = Queue::getInstance();
    const std::lock_guard lock{queue->mutex};
    queue->work.push_back(std::move(work));
    queue->filled.notify_one();
}

void run(std::function<void()> work) {
    isCurrent() ? work() : post(std::move(work));
}

void drain() {
    for (const auto& work : takeQueuedWork()) {
        // One failure must not drop the rest: other threads may be waiting for it.
        try {
            // Work queued by `call` does not throw here: its packaged_task hands the exception to
            // the waiting caller's future.
            work();
        } catch (const std::exception& failure) {
            logLine("[Error][MainThread::drain] %s", failure.what());
        }
    }
}

bool waitForWork(std::chrono::milliseconds timeout) {
    Queue* queue = Queue::getInstance();
    std::unique_lock lock{queue->mutex};
    // The predicate returns at once for work queued before the wait and ignores spurious wakeups;
    // the work stays queued for drain.
    return queue->filled.wait_for(lock, timeout, [queue] { return !queue->work.empty(); });
}

}  // namespace Tavin::MainThread
