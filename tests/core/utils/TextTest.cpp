#include "core/utils/Text.h"

#include "core/utils/Paths.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

using namespace Utils;
using testing::ElementsAre;

TEST(TextTest, CountsAndCutsInCharacters) {
    EXPECT_EQ(UTF8::strlen("你好ab😀"), 5);
    const std::tuple<int, int, const char*> cases[]{{1, 2, "好a"}, {1, -1, "好ab"}, {3, 9, "b"},
                                                    {9, 1, ""},    {0, 0, ""},      {-1, 2, ""}};
    for (const auto& [start, count, piece] : cases) EXPECT_EQ(UTF8::substr("你好ab", start, count), piece);
    EXPECT_EQ(UTF8::substr("a\x80z", 0, 3), "");
    EXPECT_EQ(UTF8::wstr2string(L"aé你😀\x110000"), "aé你😀?");
}

TEST(TextTest, SplitsTrimsAndReplaces) {
    EXPECT_THAT(String::split("1.2.", '.'), ElementsAre("1", "2", ""));
    EXPECT_THAT(String::split("", '.'), ElementsAre(""));

    std::string text = " \ta///b c\t";
    EXPECT_EQ(String::trim(text, " \t"), "a///b c");
    EXPECT_EQ(String::replace(text, "//", "/"), "a/b c");
    EXPECT_EQ(String::replace(text, "/", "//"), "a//b c");
    EXPECT_EQ(String::trim(text, "abc/ "), "");
}

TEST(TextTest, VersionsCompareByTheNumbersThatBothHave) {
    const std::tuple<const char*, const char*, bool> cases[]{
        {"2.10", "2.9", true}, {"2.6.1", "2.6.2", false}, {"1.2", "1.2.5", true}, {"1", "99999999999", false}};
    for (const auto& [version, other, isAtLeast] : cases) {
        EXPECT_EQ(String::compareVersion(version, other), isAtLeast) << version << " against " << other;
    }
}

TEST(PathsTest, TheExtensionBeginsAtTheFirstDotOfTheName) {
    const std::array<std::string, 3> cases[]{{"a.x/b.c.d", "a.x/b", ".c.d"}, {"abc.png", "abc", ".png"},
                                             {"a.x/b", "a.x/b", ""},         {"a/.hidden", "a", ".hidden"},
                                             {".hidden", "", ".hidden"},     {"/a.png", "/a", ".png"}};
    for (const auto& [path, stem, extension] : cases)
        EXPECT_EQ(Path::splitFileExtension(path), std::pair(stem, extension));
}

TEST(PathsTest, FolderAndFileOperationsReportWhatHappened) {
    const TemporaryFolder folder;
    const std::string file = folder / "a/b/file";
    EXPECT_FALSE(File::saveData("abc", file));
    EXPECT_TRUE(Path::ensurePathExist(folder / "a/b/"));
    EXPECT_TRUE(File::saveData("abc", file));
    EXPECT_FALSE(File::saveData("abc", "/dev/full"));
    EXPECT_FALSE(Path::ensurePathExist(file + "/below"));

    EXPECT_FALSE(Path::deleteFilePath(folder / "a/b"));
    EXPECT_EQ(File::getFileSize(file), 3);
    EXPECT_TRUE(Path::deleteFilePath(file));
    EXPECT_FALSE(Path::isFileExist(file));
    EXPECT_EQ(File::getFileSize(file), 0);
    EXPECT_TRUE(Path::deleteFilePath(folder / "a/b"));
}

}  // namespace
}  // namespace Testing
