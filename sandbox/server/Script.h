#pragma once

#include <deque>
#include <functional>

#include "server/Messages.h"

namespace Sandbox {

/// What a test has laid down for one path.
class Script {
public:
    void answerNext(Reply reply) { line_.push_back(std::move(reply)); }
    void answerAlways(Reply reply) { standing_ = std::move(reply); }
    void answerAsUsual() {
        line_.clear();
        standing_.reset();
    }

    /// Nothing when the path is to be answered as usual.
    std::optional<Reply> takeReply() {
        if (line_.empty()) return standing_;
        Reply reply = std::move(line_.front());
        line_.pop_front();
        return reply;
    }

    void hold() { isHeld_ = true; }
    void release() {
        isHeld_ = false;
        for (const auto& send : std::exchange(waiting_, {})) send();
    }
    void whenReleased(std::function<void()> send) { isHeld_ ? waiting_.push_back(std::move(send)) : send(); }

private:
    std::deque<Reply> line_;
    std::optional<Reply> standing_;
    bool isHeld_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace Sandbox
