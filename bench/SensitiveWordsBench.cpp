/*
 * Checks the sensitive word filter for correctness and speed against a plain search that tries the
 * words one by one. Words and messages are random but come from a fixed seed, so each run of the
 * program sees the same ones. The words go into a file in a temporary package, which has to be in
 * place before the filter is obtained. Both ways then judge the same messages, and finally one
 * clean message is timed.
 */
#include <algorithm>
#include <random>

#include "Figure.h"
#include "engine/base/Unicode.h"
#include "engine/io/Files.h"
#include "game/social/chat/SensitiveWordsManager.h"
#include "support/Folders.h"

using namespace Quillmoor;

namespace {

constexpr std::size_t kWords = 10000;
constexpr std::size_t kMessageLength = 100;
constexpr int kMessagesCompared = 200;
constexpr char32_t kFirstHanzi = 0x4E00;
constexpr unsigned kCommonHanzi = 3000;

using Text = std::u32string;

Text randomText(std::mt19937& chance, std::size_t length) {
    Text text;
    while (text.size() < length) text.push_back(kFirstHanzi + chance() % kCommonHanzi);
    return text;
}

std::string utf8(const Text& text) {
    std::string bytes;
    for (const char32_t character : text) appendCharacter(bytes, character);
    return bytes;
}

// The word's characters must appear in order but need not be adjacent: "AB" is held by "AxB" but
// not by "BA". Taking the earliest match for each character is enough, so one pass over the text
// decides. The word must not be empty.
bool holds(const Text& text, const Text& word) {
    std::size_t found = 0;
    for (const char32_t character : text) {
        if (character == word[found] && ++found == word.size()) return true;
    }
    return false;
}

bool tryEveryWord(const Text& text, const std::vector<Text>& words) {
    return std::any_of(words.begin(), words.end(), [&](const Text& word) { return holds(text, word); });
}

}  // namespace

int main() {
    std::mt19937 chance{1};
    const Text clean = randomText(chance, kMessageLength);
    std::vector<Text> words;
    std::string file;
    while (words.size() < kWords) {
        // Words are two to four characters long.
        const Text word = randomText(chance, 2 + chance() % 3);
        // Words that the clean message holds are dropped and drawn anew. The plain search
        // therefore finds no early match in that message and goes through all 10,000.
        if (!holds(clean, word)) file += utf8(words.emplace_back(word)) + "\n";
    }

    const Testing::TemporaryFolder package;
    std::filesystem::create_directory(package / "Config");
    if (!Files::write(package / "Config/SensitiveWords.txt", file)) return 1;
    Files::setPackageRoot(package.path().string());
    const SensitiveWordsManager* filter = SensitiveWordsManager::getInstance();

    const std::string message = utf8(clean);
    // The clean message is judged too: it holds none of the words, so a hit counts as a
    // disagreement.
    int disagreements = filter->check(message) ? 1 : 0;
    for (int count = 0; count < kMessagesCompared; ++count) {
        const Text text = randomText(chance, kMessageLength);
        if (filter->check(utf8(text)) != tryEveryWord(text, words)) ++disagreements;
    }
    Bench::report("messages judged otherwise than by trying every word", disagreements, 0, "messages", 1);
    // The filter may take at most a tenth of the time of the plain search.
    Bench::compareTimes(
        "check a clean message against 10,000 words", 0.1, [&] { Bench::DoNotOptimize(filter->check(message)); },
        [&] { Bench::DoNotOptimize(tryEveryWord(clean, words)); });
    return Bench::exitCode();
}
