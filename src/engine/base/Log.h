#pragma once

#include <functional>
#include <string>

#include "engine/base/Format.h"

namespace Tavin {

namespace Log {

/// Where a line goes, in this order. Only `StandardError` is connected from the start.
enum class Output { System, StandardError, File, Console };

/// Takes a line with its newline, on the thread that logged it.
using Writer = std::function<void(const std::string& line)>;

/// Replaces the output's writer; an empty one disconnects it.
void connect(Output output, Writer writer);

void write(std::string message);

}  // namespace Log

/// The one log entry of the engine and the game. Any thread may call it.
template <class... Args>
void logLine(const char* pattern, const Args&... args) {
    Log::write(formatText(pattern, args...));
}

}  // namespace Tavin
