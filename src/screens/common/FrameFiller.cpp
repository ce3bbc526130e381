/*
 * Runs an owner's timer that calls back for one tile per tick and stops itself when the count is
 * reached.
 */
#include "screens/common/FrameFiller.h"

namespace Quillmoor {

void FrameFiller::start(std::function<int()> count, std::function<void(int index)> add, std::function<void()> done) {
    stop();
    count_ = std::move(count);
    add_ = std::move(add);
    done_ = std::move(done);
    next_ = 0;
    addedInLastFrame_ = 0;
    owner_.schedule(key_, 0, [this](float) { tick(); });
}

void FrameFiller::stop() {
    owner_.unschedule(key_);
}

bool FrameFiller::isRunning() const {
    return owner_.isScheduled(key_);
}

void FrameFiller::removedAt(int index) {
    // With next_ at 5, removing index 2 makes it 4, so no item is skipped.
    if (index < next_) --next_;
}

void FrameFiller::tick() {
    addedInLastFrame_ = 0;
    if (next_ < count_()) {
        add_(next_++);
        addedInLastFrame_ = 1;
    }
    // Asked again after the add, so the last tile and `done` share a frame.
    if (next_ < count_()) return;
    stop();
    // The owner may start another fill from here.
    if (auto done = std::move(done_)) done();
}

}  // namespace Quillmoor
