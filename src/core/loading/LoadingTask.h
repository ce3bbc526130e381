#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// One step of a loading run. It is over when somebody calls `setFinished` or `setFailed`; a callback that does so
/// later holds the task in a `Retained`, since the run may be cleared in between.
class LoadingTask : public Creatable<LoadingTask> {
public:
    using Function = std::function<void(LoadingTask*)>;

    /// `check`, which may be empty, runs each time the run asks whether the step is finished.
    bool init(Function start, Function check = nullptr);

    void start();
    bool isFinished();
    void setFinished();
    bool isFailed() const { return failed_; }
    void setFailed();

    /// The text for the view, until the run has shown it.
    const std::string& status() const { return status_; }
    void setStatus(std::string status) { status_ = std::move(status); }
    template <class First, class... Rest>
    void setStatus(const char* pattern, const First& first, const Rest&... rest) {
        setStatus(formatText(pattern, first, rest...));
    }

    /// What the large view shows when the step begins; 0 leaves that to the run.
    int expectPercent() const { return expectPercent_; }
    void set_expectPercent(int percent) { expectPercent_ = percent; }

private:
    Function start_;
    Function check_;
    bool finished_ = false;
    bool failed_ = false;
    std::string status_;
    int expectPercent_ = 0;
};

}  // namespace Quillmoor
