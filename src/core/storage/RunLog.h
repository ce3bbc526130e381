#pragma once

#include <cstdio>
#include <string>
#include <string_view>

/// The run log: a file in the cache folder for each stretch of play, which the next login uploads.
/// Any thread may call these.
namespace Quillmoor::Utils::Debug {

/// The shared preferences that name the open file, and the one before it.
inline constexpr const char* kLastLogFile = "lastLogFile";
inline constexpr const char* kLogToUpload = "LogToUpload";

/// From now on every log line also goes to the system log and to `log`. Call it once the activity is known, because
/// the first line fixes the app's folders.
void connect();

/// Appends a text that ends with a newline, beginning a new file when none is open.
void log(const std::string& text);

/// Ends the file, as a logout does.
void close();

/// The open file, or null.
const std::FILE* file();

/// Whether that is a name that this log gives its files, which are all in the cache folder.
bool isFileName(std::string_view name);

}  // namespace Quillmoor::Utils::Debug
