#include "core/utils/Text.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "core/Engine.h"

namespace Quillmoor::Utils {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kBitsPerContinuation = 6;

bool isContinuation(unsigned char byte) {
    return std::countl_one(byte) == 1;
}

/// 0 for a byte that begins no character.
std::size_t lengthOfCharacter(unsigned char lead) {
    const int ones = std::countl_one(lead);
    if (ones == 0) return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

void appendCharacter(std::string& text, char32_t codePoint) {
    if (codePoint > kLastCodePoint) codePoint = '?';
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int length = 2 + (codePoint >= 0x800) + (codePoint >= 0x10000);
    int shift = (length - 1) * kBitsPerContinuation;
    text += static_cast<char>((0xFF00U >> length) | (codePoint >> shift));
    while ((shift -= kBitsPerContinuation) >= 0) text += static_cast<char>(0x80U | ((codePoint >> shift) & 0x3FU));
}

}  // namespace

int UTF8::strlen(std::string_view text) {
    return static_cast<int>(std::ssize(text) - std::count_if(text.begin(), text.end(), isContinuation));
}

std::string UTF8::substr(std::string_view text, int start, int count) {
    std::string piece;
    for (int index = 0; !text.empty(); ++index) {
        const std::size_t length = std::min(lengthOfCharacter(text.front()), text.size());
        if (length == 0 || start < 0) return {};
        if (index >= start && (count == -1 || index - start < count)) piece += text.substr(0, length);
        text.remove_prefix(length);
    }
    return piece;
}

std::string UTF8::wstr2string(std::wstring_view wide) {
    std::string text;
    for (const wchar_t character : wide) appendCharacter(text, static_cast<char32_t>(character));
    return text;
}

std::vector<std::string> String::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string& String::trim(std::string& text, std::string_view characters) {
    text.erase(text.find_last_not_of(characters) + 1);
    return text.erase(0, text.find_first_not_of(characters));
}

std::string& String::replace(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    const bool wouldNeverEnd = to.find(from) != std::string_view::npos;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, wouldNeverEnd ? at + to.size() : 0)) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool String::compareVersion(std::string_view version, std::string_view other) {
    const std::vector<std::string> ours = split(version, '.');
    const std::vector<std::string> theirs = split(other, '.');
    for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
        if (const auto order = toInt(ours[i]) <=> toInt(theirs[i]); order != 0) return order > 0;
    }
    return true;
}

int String::toInt(const std::string& text) {
    return saturated(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace Quillmoor::Utils
