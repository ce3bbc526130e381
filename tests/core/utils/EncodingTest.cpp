#include "core/utils/Encoding.h"

#include "core/utils/MD5.h"
#include "core/utils/Unzip.h"
#include "engine/base/Chance.h"
#include "engine/base/MainThread.h"
#include "support/CoreTest.h"
#include "support/Tools.h"

namespace Testing {
namespace {

using namespace std::string_literals;
using namespace Utils::Encoding;
using EncodingTest = EngineTest;

TEST_F(EncodingTest, GzipAgreesWithTheSystemsAtAnyRatio) {
    for (const std::string& data : {"a\0b"s, std::string(100'000, 'x')}) {
        EXPECT_EQ(outputOf("gzip -dc < " + folder_.write("ours", gzip(data))), data);
        EXPECT_EQ(gunzip(outputOf("gzip -c < " + folder_.write("plain", data))), data);
    }
    EXPECT_EQ(gzip(""), "");
}

TEST_F(EncodingTest, GunzipRefusesWhatIsCutDamagedOrEndless) {
    const std::string stream = gzip("a message for the game");
    std::string damaged = stream;
    damaged[12] ^= 1;
    const std::string endless = outputOf(formatText("head -c %d /dev/zero | gzip -1", kLargestInflatedSize + 1));
    for (const std::string& bad : {stream.substr(0, stream.size() - 1), damaged, "plain"s, ""s, endless}) {
        EXPECT_TRUE(gunzip(bad).empty());
    }
}

TEST_F(EncodingTest, TheEnvelopeCarriesItsKeyInFront) {
    EXPECT_EQ(encrypt("abc", "a\x01"),
              "\x02"s
              "a\x01"
              "\0c\x02"s);
    for (const std::size_t length : {1, 255, 300})
        EXPECT_EQ(decrypt(encrypt("x\0y"s, std::string(length, 'k'))), "x\0y"s);

    Chance::setSource([] { return 42; });
    EXPECT_EQ(encryptString(""),
              "\x0c"
              "421772706030");
    EXPECT_EQ(log(), "");

    for (const std::string& bad : {""s, "\0"s, "\x05key"s}) EXPECT_EQ(decrypt(bad), "");
    EXPECT_THAT(log(), testing::MatchesRegex(".*Empty source\n.*Empty key\n.*Empty key\n"));
}

TEST_F(EncodingTest, UrlEncodingIsTheServersDialect) {
    EXPECT_EQ(urlEncoding("a b.c~!'()*_-Z9+\0你"s), "a%20b%2ec~!'()*_-Z9%2b%00%e4%bd%a0");
}

TEST_F(EncodingTest, DigestsAgreeWithTheSystems) {
    const std::string data = std::string(1000, 'q') + "\0\xff"s;
    MD5 digest;
    digest.update(data.data(), 70);
    digest.update(data.data() + 70, data.size() - 70);
    EXPECT_EQ(digest.hexdigest(), "");

    const std::string expected = outputOf("md5sum " + folder_.write("data", data)).substr(0, 32);
    EXPECT_EQ(digest.finalize().finalize().hexdigest(), expected);
    EXPECT_EQ(md5(data), expected);
}

class UnzipTest : public EngineTest {
protected:
    /// Packs "pack/source" with the system's tool, uncompressed and in the order given.
    std::string pack(const std::string& names) {
        outputOf("cd " + folder_ / "pack/source" + " && zip -q0r ../pack.zip " + names);
        return folder_ / "pack/pack.zip";
    }

    bool unpack(const std::string& archive, bool keepFirstComponent = true) {
        std::vector<bool> reports;
        unzip(archive, folder_ / "out", false, [&](bool success) { reports.push_back(success); }, keepFirstComponent);
        EXPECT_EQ(reports.size(), 1U);
        return reports.at(0);
    }
};

TEST_F(UnzipTest, UnpacksWithOrWithoutTheFirstComponent) {
    folder_.write("pack/source/top/deep/a.json", "A");
    folder_.write("pack/source/__junk/b", "B");
    const std::string archive = pack("top __junk");

    EXPECT_TRUE(unpack(archive));
    EXPECT_TRUE(unpack(archive, false));
    EXPECT_EQ(outputOf("cd " + folder_ / "out" + " && grep -r . | sort"), "deep/a.json:A\ntop/deep/a.json:A\n");
}

TEST_F(UnzipTest, AWorkerReportsOnTheMainThread) {
    folder_.write("pack/source/a", "A");
    bool reported = false;
    unzip(pack("a"), folder_ / "out", true, [&](bool success) { reported = success && MainThread::isCurrent(); });
    EXPECT_FALSE(reported);
    ASSERT_TRUE(waitUntil([&] { return reported; }));
    EXPECT_EQ(contentOf(folder_ / "out/a"), "A");
}

TEST_F(UnzipTest, AnEntryCannotLeaveTheFolder) {
    folder_.write("pack/escape", "outside");
    folder_.write("pack/source/later", "later");
    EXPECT_FALSE(unpack(pack("../escape later")));
    EXPECT_TRUE(hasLogged("outside the folder: ../escape"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escape"));
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "out"));
}

TEST_F(UnzipTest, ADamagedEntryLeavesTheGoodFile) {
    folder_.write("pack/source/table", "new rows");
    const std::string good = folder_.write("out/table", "old rows");
    std::string bytes = contentOf(pack("table"));
    bytes[bytes.find("new rows")] = 'N';

    EXPECT_FALSE(unpack(folder_.write("damaged.zip", bytes)));
    EXPECT_TRUE(hasLogged("[Error][unzipFile] Empty Data table"));
    EXPECT_EQ(contentOf(good), "old rows");
}

TEST_F(UnzipTest, AnEntryThatWouldFillTheMemoryIsNotRead) {
    folder_.write("pack/source/table", "rows");
    std::string bytes = contentOf(pack("table"));
    constexpr std::size_t kHighestByteOfSize = 27;
    bytes[bytes.find("PK\1\2") + kHighestByteOfSize] = 0x7f;

    EXPECT_FALSE(unpack(folder_.write("huge.zip", bytes)));
    EXPECT_TRUE(hasLogged("Entry too large: table"));
}

TEST_F(UnzipTest, ACutArchiveFailsAndADamagedOneNeverGivesWrongContent) {
    folder_.write("pack/source/table", "rows");
    const std::string whole = contentOf(pack("table"));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(unpack(folder_.write("cut.zip", whole.substr(0, at)))) << at;
        std::string damaged = whole;
        damaged[at] ^= 0x55;
        unpack(folder_.write("damaged.zip", damaged));
        for (const auto& file : std::filesystem::directory_iterator{folder_ / "out"}) {
            EXPECT_EQ(contentOf(file.path()), "rows") << at;
        }
    }
}

TEST_F(UnzipTest, ReportsABadArchiveAndAnUnwritableTarget) {
    EXPECT_FALSE(unpack(folder_.write("bad.zip", "not an archive")));
    EXPECT_TRUE(hasLogged("[Error][unzipFile] Empty Zip File: " + folder_ / "bad.zip"));

    folder_.write("pack/source/a/b", "B");
    folder_.write("out/a", "a file in the way");
    EXPECT_FALSE(unpack(pack("a")));
    EXPECT_TRUE(hasLogged("[Error][unzipFile] Open " + folder_ / "out/a/b failed"));
}

}  // namespace
}  // namespace Testing
