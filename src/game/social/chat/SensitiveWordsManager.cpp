/*
 * Tests texts against a list of words, comparing characters by their bytes. `init` splits the file
 * at line ends and commas, and `addWord` files each word under its first character. `check` packs
 * the text in the same way and, for each initial it meets, tests whether the rest of some word
 * follows in order.
 */
#include "game/social/chat/SensitiveWordsManager.h"

#include <algorithm>

#include "core/utils/Text.h"
#include "engine/base/Unicode.h"
#include "engine/io/Files.h"

namespace Quillmoor {
namespace {

std::string_view takeBytesOfCharacter(std::string_view& text) {
    // The result is a view into the caller's text, so that text must outlive it.
    const std::string_view before = text;
    takeCharacter(text);
    return before.substr(0, before.size() - text.size());
}

/// Each character's bytes as one number. Decoding would make all broken characters alike.
std::u32string packed(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        char32_t character = 0;
        // The bytes C3 A9 become 0xC3A9; four bytes just fill the 32 bits.
        for (const unsigned char byte : takeBytesOfCharacter(text)) character = character << 8 | byte;
        characters.push_back(character);
    }
    return characters;
}

bool holdsInOrder(std::u32string_view text, std::u32string_view characters) {
    for (const char32_t character : characters) {
        // Taking the earliest place leaves the most text for the remaining characters. For "ab" in
        // "xaxb", "a" is found at 1, "xb" is left, and "b" is found there.
        const std::size_t place = text.find(character);
        if (place == std::u32string_view::npos) return false;
        text.remove_prefix(place + 1);
    }
    return true;
}

}  // namespace

void SensitiveWordsManager::init() {
    // A file that can't be read counts as empty, so no word is added and `check` finds nothing.
    const std::string file = Files::read(formatText("Config/%s", "SensitiveWords.txt")).value_or("");
    for (const std::string& line : Utils::String::split(file, '\n')) {
        for (const std::string& word : Utils::String::split(line, ',')) addWord(word);
    }
}

void SensitiveWordsManager::addWord(std::string_view word) {
    const std::u32string characters = packed(word);
    // Blank pieces are skipped, since `front` needs a character. A word of one character leaves an
    // empty ending, which matches wherever its initial stands.
    if (!characters.empty()) endingsByInitial_[characters.front()].push_back(characters.substr(1));
}

bool SensitiveWordsManager::check(const std::string& text) const {
    const std::u32string characters = packed(text);
    for (std::size_t place = 0; place < characters.size(); ++place) {
        const auto words = endingsByInitial_.find(characters[place]);
        // A word that does not fit after the first occurrence of its initial fits after no later one.
        if (words == endingsByInitial_.end() || characters.find(characters[place]) < place) continue;
        const auto follows = [rest = std::u32string_view{characters}.substr(place + 1)](const std::u32string& ending) {
            return holdsInOrder(rest, ending);
        };
        if (std::any_of(words->second.begin(), words->second.end(), follows)) return true;
    }
    return false;
}

std::vector<std::string> SensitiveWordsManager::split(const std::string& text) {
    std::vector<std::string> characters;
    for (std::string_view rest = text; !rest.empty();) characters.emplace_back(takeBytesOfCharacter(rest));
    return characters;
}

}  // namespace Quillmoor
