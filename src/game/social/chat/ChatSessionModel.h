/*
 * Pairs a user id with a time; `init` sets both at once and the setters can change either later.
 */
#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// With whom the player chatted, and when.
class ChatSessionModel : public Creatable<ChatSessionModel> {
public:
    // Accepts whatever it is given, an empty id or a time of 0 included.
    bool init(std::string userId, int time) {
        userId_ = std::move(userId);
        time_ = time;
        return true;
    }

    const std::string& userId() const { return userId_; }
    void set_userId(std::string id) { userId_ = std::move(id); }
    int time() const { return time_; }
    void set_time(int time) { time_ = time; }

private:
    std::string userId_;
    int time_ = 0;
};

}  // namespace Quillmoor
