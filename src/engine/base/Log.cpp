/*
 * Passes each message to the connected writers, one slot per Output, in the order of the
 * enumerators. The mutex guards only the slots, so a writer that connect has just replaced may
 * still receive a line whose snapshot was taken earlier.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/base/Singleton.h"

namespace Tavin::Log {
namespace {

constexpr std::size_t kLongestMessage = 16380;
// Derived from the last enumerator, so Console must stay last: 3 + 1 = 4.
constexpr std::size_t kOutputCount = static_cast<std::size_t>(Output::Console) + 1;

void writeToStandardError(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

struct Outputs : Singleton<Outputs> {
    std::mutex mutex;
    std::array<Writer, kOutputCount> writers{nullptr, writeToStandardError};

    // Writers run on a copy and outside the lock, because one may log in turn.
    std::array<Writer, kOutputCount> snapshot() {
        const std::lock_guard lock{mutex};
        return writers;
    }
};

}  // namespace

void connect(Output output, Writer writer) {
    Outputs* outputs = Outputs::getInstance();
    const std::lock_guard lock{outputs->mutex};
    outputs->writers[static_cast<std::size_t>(output)] = std::move(writer);
}

void write(std::string message) {
    // The limit leaves out the newline, so a writer gets at most 16381 bytes.
    if (message.size() > kLongestMessage) message.resize(kLongestMessage);
    message += '\n';
    for (const Writer& writer : Outputs::getInstance()->snapshot()) {
        if (writer) writer(message);
    }
}

}  // namespace Tavin::Log
