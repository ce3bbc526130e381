#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <thread>

#include "engine/base/MainThread.h"
#include "engine/net/HttpSession.h"

namespace Tavin {

void HttpWorker::init() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::thread{&HttpWorker::work, this}.detach();
}

void HttpWorker::send(HttpRequest request, Completion completion) {
    completions_.push_back(std::move(completion));
    {
        const std::lock_guard lock{mutex_};
        jobs_.push_back({std::move(request), timeouts_});
    }
    jobAdded_.notify_one();
}

void HttpWorker::work() {
    HttpSession session;
    for (;;) {
        const Job job = takeJob();
        MainThread::post([this, response = session.exchange(job.request, job.timeouts)] { complete(response); });
    }
}

HttpWorker::Job HttpWorker::takeJob() {
    std::unique_lock lock{mutex_};
    jobAdded_.wait(lock, [this] { return !jobs_.empty(); });
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

void HttpWorker::complete(const HttpResponse& response) {
    const Completion completion = std::move(completions_.front());
    completions_.pop_front();
    if (completion) completion(response);
}

}  // namespace Tavin
