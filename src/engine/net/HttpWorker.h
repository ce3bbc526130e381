#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/base/Singleton.h"
#include "engine/net/HttpMessage.h"

namespace Tavin {

/// Carries HTTP requests on a thread of its own, one after another, so that a server sees them in the order in which
/// they were sent. Used from the main thread.
class HttpWorker : public Singleton<HttpWorker> {
public:
    using Completion = std::function<void(const HttpResponse& response)>;

    /// For the requests sent from now on.
    void setTimeouts(const HttpTimeouts& timeouts) { timeouts_ = timeouts; }

    /// The completion runs on the main thread, never inside this call.
    void send(HttpRequest request, Completion completion);

    /// Every request has been completed.
    bool isIdle() const { return completions_.empty(); }

private:
    friend Singleton;

    struct Job {
        HttpRequest request;
        HttpTimeouts timeouts;
    };

    void init();
    [[noreturn]] void work();
    Job takeJob();
    void complete(const HttpResponse& response);

    HttpTimeouts timeouts_;
    /// These never leave the main thread, since they hold its objects.
    std::deque<Completion> completions_;

    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::deque<Job> jobs_;
};

}  // namespace Tavin
