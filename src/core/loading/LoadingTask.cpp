/*
 * Holds one step's callbacks and outcome; `isFinished` runs the check before it answers, so a
 * check can settle the step within that same call.
 */
#include "core/loading/LoadingTask.h"

namespace Quillmoor {

bool LoadingTask::init(Function start, Function check) {
    start_ = std::move(start);
    check_ = std::move(check);
    return true;
}

void LoadingTask::start() {
    if (start_) start_(this);
}

bool LoadingTask::isFinished() {
    if (check_) check_(this);
    return finished_;
}

void LoadingTask::setFinished() {
    finished_ = true;
    // The last verdict wins: this also withdraws an earlier failure.
    failed_ = false;
}

void LoadingTask::setFailed() {
    finished_ = true;
    failed_ = true;
}

}  // namespace Quillmoor
