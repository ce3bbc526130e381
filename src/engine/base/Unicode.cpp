/*
 * Decodes and encodes UTF-8 bit by bit and builds the UTF-16 conversions on top. `takeCharacter`
 * eats bytes from the front of a view and `appendCharacter` writes one character to the end of a
 * string; the other public functions are loops around them. In the conversions an ill-formed
 * sequence becomes U+FFFD and the loop goes on with the bytes that are left. No state is kept
 * between calls.
 */
#include "engine/base/Unicode.h"

#include <array>
#include <bit>

namespace Tavin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementInUtf8 = "\xEF\xBF\xBD";
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kBeyondBasicPlane = 0x10000;

/// The lowest character that needs each count of continuation bytes.
constexpr std::array<char32_t, 4> kLowestWith{0, 0x80, 0x800, kBeyondBasicPlane};

bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogatesOfAKind;
}

bool isCharacter(char32_t value) {
    return value <= kLastCharacter && !isAmong(kHighSurrogates, value) && !isAmong(kLowSurrogates, value);
}

// The count tells bytes apart: 0 is ASCII, 1 a continuation byte, 2 to 4 the lead of a sequence of
// that length. The cast is needed because `std::countl_one` takes only unsigned types.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

}  // namespace

char32_t takeCharacter(std::string_view& utf8) {
    const int length = leadingOnes(utf8.front());
    // The shift clears the length marker: for 0xE2 the length is 3, the mask 0x1F, and the bits
    // kept are 0x02.
    char32_t character = static_cast<unsigned char>(utf8.front()) & (0xFFU >> length);
    utf8.remove_prefix(1);
    if (length == 0) return character;
    if (length == 1 || length > 4) return kReplacement;

    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence stays in the view and is decoded next, so 0xE2 followed
        // by "A" gives U+FFFD and then "A".
        if (utf8.empty() || leadingOnes(utf8.front()) != 1) return kReplacement;
        character = character << 6 | (utf8.front() & 0x3FU);
        utf8.remove_prefix(1);
    }
    // Refuses overlong forms, surrogates and values past the last character. The bytes C0 80
    // decode to 0, which is below the 0x80 that one continuation byte requires.
    return character >= kLowestWith[length - 1] && isCharacter(character) ? character : kReplacement;
}

void appendCharacter(std::string& utf8, char32_t character) {
    constexpr std::array<char32_t, 4> kLeadWith{0, 0xC0, 0xE0, 0xF0};
    if (!isCharacter(character)) character = kReplacement;

    // Searches down from the longest form and stops at 0 at the latest, whose lowest character is
    // 0. U+20AC stops at 2, which gives the lead 0xE0 | 0x2 and then 0x82 and 0xAC.
    std::size_t continuations = kLowestWith.size() - 1;
    while (character < kLowestWith[continuations]) --continuations;
    utf8 += static_cast<char>(kLeadWith[continuations] | character >> (6 * continuations));
    while (continuations-- > 0) utf8 += static_cast<char>(0x80 | (character >> (6 * continuations) & 0x3F));
}

bool isWellFormed(std::string_view utf8) {
    while (!utf8.empty()) {
        // Most of what the game writes is ASCII.
        if (leadingOnes(utf8.front()) == 0) {
            utf8.remove_prefix(1);
            continue;
        }
        const std::string_view rest = utf8;
        // A U+FFFD that really stands in the text decodes to the same value as an error, so only
        // the bytes before decoding can tell the two apart.
        if (takeCharacter(utf8) == kReplacement && !rest.starts_with(kReplacementInUtf8)) return false;
    }
    return true;
}

std::string wellFormed(std::string_view utf8) {
    std::string text;
    // Exact for well-formed text. Otherwise the string may grow past it, as one bad byte becomes
    // three.
    text.reserve(utf8.size());
    while (!utf8.empty()) appendCharacter(text, takeCharacter(utf8));
    return text;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        if (character < kBeyondBasicPlane) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 leaves 0xF600 above the basic plane: the quotient 0x3D gives 0xD83D and the
            // remainder 0x200 gives 0xDE00.
            units += static_cast<char16_t>(kHighSurrogates + (character - kBeyondBasicPlane) / kSurrogatesOfAKind);
            units += static_cast<char16_t>(kLowSurrogates + (character - kBeyondBasicPlane) % kSurrogatesOfAKind);
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string utf8;
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        char32_t character = utf16[at];
        // A surrogate without its partner skips this branch, and `appendCharacter` then writes
        // U+FFFD for it.
        if (isAmong(kHighSurrogates, character) && at + 1 < utf16.size() && isAmong(kLowSurrogates, utf16[at + 1])) {
            const char32_t low = utf16[++at] - kLowSurrogates;
            character = kBeyondBasicPlane + (character - kHighSurrogates) * kSurrogatesOfAKind + low;
        }
        appendCharacter(utf8, character);
    }
    return utf8;
}

}  // namespace Tavin
