#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor::Utils::UTF8 {

/// The number of characters.
int strlen(std::string_view text);

/// Counts in characters; a `count` of -1 goes to the end. Empty when the text is not UTF-8.
std::string substr(std::string_view text, int start, int count = -1);

/// A code point beyond Unicode becomes "?".
std::string wstr2string(std::wstring_view wide);

}  // namespace Quillmoor::Utils::UTF8

namespace Quillmoor::Utils::String {

/// Empty pieces count, so there is always one more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);

/// Removes those bytes from both ends, in place.
std::string& trim(std::string& text, std::string_view characters);

/// Replaces in place until none is left, also those that a replacement brings about.
/// When `to` contains `from`, each occurrence is replaced once.
std::string& replace(std::string& text, std::string_view from, std::string_view to);

/// Whether a dotted version is at least `other`. Only the numbers that both have count: 1.2 is at least 1.2.5.
bool compareVersion(std::string_view version, std::string_view other);

/// The number that the text begins with, or 0: `atoi`, but with the nearest limit for a number out of range.
int toInt(const std::string& text);

}  // namespace Quillmoor::Utils::String
