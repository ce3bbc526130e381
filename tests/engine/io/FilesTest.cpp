/*
 * Checks how files are found, replaced and cleaned up, and how secrets are sealed under a key kept
 * on disk. The file tests build small folder trees and see which copy a name leads to or which
 * names remain. The key store tests make new stores over the same folder, as a later run would,
 * and open what an earlier one sealed.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include "engine/io/KeyStore.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

using FilesTest = EngineTest;
using KeyStoreTest = EngineTest;

TEST_F(FilesTest, AFolderPutInFrontHidesThePackageAndOneAddedBehindDoesNot) {
    for (const char* file : {"pack/a", "package/a", "package/b", "app/b", "app/c", "package/art/d"}) {
        // Each file holds its own path, so the text read tells which copy was found.
        folder_.write(file, file);
    }
    Files::setPackageRoot(folder_ / "package");
    Files::addSearchPath(folder_ / "app");
    // A relative search path is looked up inside the package, which is how "d" is found in
    // package/art.
    Files::addSearchPath("art");
    Files::addSearchPath(folder_ / "pack/", Files::SearchOrder::InFront);

    EXPECT_EQ(Files::read("a"), "pack/a");
    EXPECT_EQ(Files::read("b"), "package/b");
    EXPECT_EQ(Files::read("c"), "app/c");
    EXPECT_EQ(Files::resolve("d"), folder_ / "package/art/d");
    // A full path skips the search; by name alone, "b" comes from the package.
    EXPECT_EQ(Files::read(folder_ / "app/b"), "app/b");
    EXPECT_FALSE(Files::existsInPackage("c"));
    // The name of a folder, as "art" is here, counts as no file.
    for (const char* noFile : {"e", "art", ""}) EXPECT_EQ(Files::read(noFile), std::nullopt) << noFile;

    Files::setSearchPaths({folder_ / "app"});
    // Paths set this way replace the earlier ones and go before the package, so "b" now comes from
    // app, while "a" falls back to the package since pack is gone.
    EXPECT_EQ(Files::read("b"), "app/b");
    EXPECT_EQ(Files::read("a"), "package/a");
}

TEST_F(FilesTest, WritingReplacesTheWholeFileAndLeavesNoDraft) {
    // The explicit length keeps the zero byte and what follows it.
    const std::string bytes{"a\0b", 3};
    ASSERT_TRUE(Files::write(folder_ / "new/file", "a longer old text"));
    ASSERT_TRUE(Files::write(folder_ / "new/file", bytes));
    EXPECT_EQ(Files::read(folder_ / "new/file"), bytes);

    folder_.write("new/folder/inside", "kept");
    EXPECT_FALSE(Files::write(folder_ / "new/folder", bytes));
    // Only "file" and "folder" may remain: the failed write has to take its draft away too.
    EXPECT_EQ(std::distance(fs::directory_iterator{folder_ / "new"}, {}), 2);
}

TEST_F(FilesTest, OnlyTheDraftsOfADeadProcessAreRemoved) {
    // A draft is named by process id and a number, as in conf.12-3.tmp. This one carries the id of
    // the running process, which may still be writing it.
    const std::string ours = "deep/er/conf." + std::to_string(::getpid()) + "-4.tmp";
    const std::vector<std::string> kept{ours, "notes.tmp", "conf.12-x.tmp", "conf.-3.tmp", "conf.12-3.tmp.old", "conf"};
    const std::vector<std::string> removed{"conf.12-3.tmp", "deep/er/table.json.99999-0.tmp"};
    for (const auto& file : kept) folder_.write("phone/" + file, "x");
    for (const auto& file : removed) folder_.write("phone/" + file, "x");

    Files::removeDrafts(folder_ / "phone");
    for (const auto& file : kept) EXPECT_TRUE(fs::exists(folder_ / ("phone/" + file))) << file;
    for (const auto& file : removed) EXPECT_FALSE(fs::exists(folder_ / ("phone/" + file))) << file;
    Files::removeDrafts(folder_ / "none");
}

TEST_F(KeyStoreTest, ASecretComesBackInALaterRunAndNeverLooksTheSame) {
    for (const std::string secret : {"", "p", "pw", "密碼 with spaces"}) {
        const auto sealed = KeyStore{}.seal(secret);
        ASSERT_TRUE(sealed);
        // Sealing the same text twice must give different results, so equal secrets cannot be told
        // by comparing them.
        EXPECT_NE(sealed, KeyStore{}.seal(secret));
        EXPECT_EQ(KeyStore{}.open(*sealed), secret);
    }
    EXPECT_EQ(fs::status(folder_ / "keystore/key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyStoreTest, AnAlteredTextOrAnotherKeyOpensNothing) {
    const KeyStore store;
    const std::string sealed = store.seal("12345678").value();
    for (size_t at = 0; at < sealed.size(); ++at) {
        std::string altered = sealed;
        // The swap makes sure the character really changes, even where it was 'A' already.
        altered[at] = altered[at] == 'A' ? 'B' : 'A';
        EXPECT_EQ(store.open(altered), std::nullopt) << at;
        // Tries every shorter beginning of the sealed text, from no characters to all but the
        // last.
        EXPECT_EQ(store.open(sealed.substr(0, at)), std::nullopt) << at;
    }

    const KeyStore other{folder_ / "other"};
    // The other store needs a key of its own first; otherwise the refusal below could come merely
    // from having none.
    ASSERT_TRUE(other.seal("makes its key"));
    EXPECT_EQ(other.open(sealed), std::nullopt);
    EXPECT_EQ(KeyStore{folder_ / "other/under-a-file"}.seal("secret"), std::nullopt);
}

}  // namespace
}  // namespace Testing
