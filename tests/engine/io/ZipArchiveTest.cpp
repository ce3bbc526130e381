/*
 * Reads archives made in memory by the server's zip writer, first whole and then damaged. Content
 * must come back exact or not at all.
 */
#include "engine/io/ZipArchive.h"

#include "server/Wire.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ZipArchiveTest = EngineTest;

TEST_F(ZipArchiveTest, ListsAndReadsItsEntries) {
    const std::string large(200'000, 'x');
    const auto archive =
        ZipArchive::open(folder_.write("a.zip", Sandbox::Wire::zip({{"art/圖.png", large}, {"empty", ""}})));
    ASSERT_TRUE(archive);

    ASSERT_EQ(archive->entries().size(), 2U);
    EXPECT_EQ(archive->entries()[0].name, "art/圖.png");
    EXPECT_EQ(archive->read("art/圖.png"), large);
    // An entry without content gives an empty text, whereas a missing one gives no value.
    EXPECT_EQ(archive->read("empty"), "");
    EXPECT_EQ(archive->read("missing"), std::nullopt);
    // A receiver that returns false stops the reading, and read reports that as failure.
    EXPECT_FALSE(archive->read(archive->entries()[0], [](std::string_view) { return false; }));
}

TEST_F(ZipArchiveTest, DamageAnywhereNeverGivesWrongContent) {
    const std::string content = "the quick brown fox jumps over the lazy dog";
    const std::string whole = Sandbox::Wire::zip({{"file", content}});
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] ^= 0x55;
        const auto archive = ZipArchive::open(folder_.write("damaged.zip", damaged));
        // Some bytes do not affect the content, so a correct read is as good as a refusal;
        // value_or lets both pass and only wrong content fails.
        EXPECT_EQ((archive ? archive->read("file") : std::nullopt).value_or(content), content) << at;
    }

    // A zip keeps its directory at the end, so the first half has none.
    EXPECT_FALSE(ZipArchive::open(folder_.write("cut.zip", whole.substr(0, whole.size() / 2))));
    EXPECT_TRUE(hasLogged("cut.zip"));
}

}  // namespace
}  // namespace Testing
