#pragma once

#include <string_view>
#include <unordered_map>

#include "core/Engine.h"

namespace Quillmoor {

/// The words that no name or message may hold, read from "Config/SensitiveWords.txt" on first use.
class SensitiveWordsManager : public Object, public Singleton<SensitiveWordsManager> {
public:
    /// True when the text has all the characters of some word in their order, whatever stands between them.
    bool check(const std::string& text) const;
    /// The characters of a UTF-8 text. A broken one ends where it breaks off, and so hides none that follows it.
    static std::vector<std::string> split(const std::string& text);

private:
    friend Singleton;

    SensitiveWordsManager() = default;
    void init();
    void addWord(std::string_view word);

    /// What follows the first character of each word, by that character: a text meets only the words that begin in it.
    std::unordered_map<char32_t, std::vector<std::u32string>> endingsByInitial_;
};

}  // namespace Quillmoor
