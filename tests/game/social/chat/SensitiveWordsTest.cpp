/*
 * Checks the word filter against a word list written by the test, and the splitting of text into
 * characters that the scripts can call.
 */
#include "engine/io/Files.h"
#include "game/social/chat/SensitiveWordsManager.h"
#include "support/ScriptTest.h"

namespace Testing {
namespace {

using SensitiveWordsTest = ScriptTest;

TEST_F(SensitiveWordsTest, AWordIsFoundWhenItsCharactersComeInOrder) {
    std::filesystem::create_directories(folder_ / "words/Config");
    // Commas and line feeds separate words and empty ones are ignored, but a carriage return stays
    // part of its word: "cr" passes while "cr\r" is found.
    ASSERT_TRUE(Files::write(folder_ / "words/Config/SensitiveWords.txt", "外掛,,外服器\nzz,cr\r\n💀\n\nqé"));
    Files::addSearchPath(folder_ / "words", Files::SearchOrder::InFront);

    // Other characters may stand between those of a word, but whole characters must match: "qè"
    // shares its first two bytes with "qé" and is still not found.
    const std::pair<std::string, bool> cases[] = {
        {"", false},       {"外掛", true},     {"外 面%s'掛", true},   {"掛外", false},       {"掛外掛", true},
        {"外服", false},   {"外服外器", true}, {"z", false},           {"z-z", true},         {"cr", false},
        {"cr\r", true},    {"💁", false},      {"a💀", true},          {"qè", false},         {"qé", true},
        {"é外😀掛", true}, {"\xE5zz", true},   {"\xFF外\x80掛", true}, {"外\xE6\x8E", false},
    };
    for (const auto& [text, isFound] : cases) {
        EXPECT_EQ(lua<bool>("return qm.SensitiveWordsManager:getInstance():check(...)", {text}), isFound) << text;
    }
}

TEST_F(SensitiveWordsTest, ATextSplitsIntoWholeCharacters) {
    // Bytes that form no complete character are kept, so joining the pieces restores the text.
    EXPECT_EQ(lua<std::string>("return table.concat(qm.SensitiveWordsManager:getInstance():split(...), '|')",
                               {"aé羽😀\xE7z\xE7\xBE"}),
              "a|é|羽|😀|\xE7|z|\xE7\xBE");
}

}  // namespace
}  // namespace Testing
