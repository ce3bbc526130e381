#pragma once

#include <stdexcept>
#include <string>

namespace Sandbox {

/// Ends a request with a message for the player, and undoes all that its handler has done.
struct Refusal : std::runtime_error {
    static constexpr int kDeclined = 1;
    static constexpr int kBadToken = 2;
    static constexpr int kUnreadable = 400;
    static constexpr int kUnknownPath = 404;
    static constexpr int kHandlerFailed = 500;

    explicit Refusal(const std::string& message, int replyCode = kDeclined) : runtime_error(message), code(replyCode) {}

    int code;
};

inline void require(bool condition, const std::string& message, int code = Refusal::kDeclined) {
    if (!condition) throw Refusal{message, code};
}

}  // namespace Sandbox
