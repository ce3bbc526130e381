/*
 * Checks the JSON file of preferences: values per player, shared values, sealed secrets, and what
 * happens when the file is damaged or cannot be written. Preferences load on first use, so a test
 * installs its file before it first calls preferences(). Every setter is expected to bring the
 * file up to date, which file() then reads back. Tests that need a previous run either write the
 * file themselves or play that run in a forked process.
 */
#include "core/storage/UserPreferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/io/KeyStore.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// By the table of well-formed byte sequences, as a strict reader takes them; written apart from the library's own.
bool isStrictUtf8(std::string_view bytes) {
    // Past the end this gives 0, which is no continuation byte, so a sequence cut short at the end
    // of the text is refused without a bounds check of its own.
    const auto byteAt = [bytes](std::size_t at) {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0U;
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned lead = byteAt(at);
        // Length 0 marks bytes that cannot begin a character: continuation bytes, C0 and C1, which
        // could only begin overlong forms, and F5 upward.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0) return false;
        // After E0, ED, F0 and F4 the second byte's range is narrower: no overlong form, surrogate or beyond U+10FFFF.
        const unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (std::size_t next = 1; next < length; ++next) {
            const unsigned byte = byteAt(at + next);
            // Only the second byte has the narrowed range. The surrogate U+DFAA would be ED BE AA,
            // and BE is above the 9F allowed after ED, so it is refused.
            if (byte < (next == 1 ? lowest : 0x80) || byte > (next == 1 ? highest : 0xBF)) return false;
        }
        at += length;
    }
    return true;
}

/// Equal as doubles go, so that 0 is not -0.
bool isSameDouble(double one, double other) {
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

class UserPreferencesTest : public CoreTest {
protected:
    static UserPreferences* preferences() { return UserPreferences::getInstance(); }

    // Has an effect only before the first use of preferences(), which reads the file once.
    void installFile(const std::string& text) { folder_.write("lib/Config/UserPreferences.conf", text); }
    static std::string file() { return contentOf(preferences()->configFile()); }

    /// Plays a start of the app before this one in a process of its own, whose preferences are loaded there: all that
    /// it leaves to this process, the next start, is its files.
    static void inAnEarlierStart(const std::function<void()>& start) {
        // The child starts with a copy of this process's memory, so the parent must not have
        // touched preferences() before, or the child would inherit loaded ones.
        const pid_t child = fork();
        if (child == 0) {
            start();
            // Leaves without running destructors or exit handlers, which would otherwise clean up
            // what still belongs to the parent. Expectations that fail inside start do not reach
            // the parent, so results are checked from the files.
            _exit(0);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
};

TEST_F(UserPreferencesTest, EachPlayerHasTheirOwnValuesBesideTheSharedOnes) {
    EXPECT_EQ(file(), "{}");
    preferences()->setInteger("isnew", 1);
    // Setting uid also changes the current player: isnew, set before, stays under "default", and
    // what follows goes under "123". That is why isnew reads as the fallback below.
    preferences()->setString("uid", "123");
    // The shared uid lies at the top level and does not disturb the player's own.
    preferences()->setSharedString("uid", "shared");
    preferences()->setBool("QuickLogin", true);
    preferences()->setDouble("gone", 1.5);
    preferences()->deleteKey("gone");

    EXPECT_EQ(preferences()->getInteger("isnew", 7), 7);
    EXPECT_EQ(preferences()->getString("uid"), "123");
    EXPECT_TRUE(preferences()->isUserExist("default"));
    EXPECT_FALSE(preferences()->isUserExist("124"));
    EXPECT_EQ(json(file()), json(R"({"currentUid": "123", "uid": "shared", "default": {"isnew": 1},
                                     "123": {"uid": "123", "QuickLogin": true}})"));
}

TEST_F(UserPreferencesTest, AValueOfAnotherTypeAnswersTheFallback) {
    installFile(R"({"currentUid": "9", "9": {"one": 1, "half": 0.5, "flag": true, "nothing": null}})");
    // Types are not converted, except that an integer may be read as a double: 1 is no bool, 0.5
    // is no integer, and null counts as missing.
    EXPECT_FALSE(preferences()->getBool("one"));
    EXPECT_EQ(preferences()->getDouble("one"), 1);
    EXPECT_EQ(preferences()->getInteger("half", 7), 7);
    EXPECT_EQ(preferences()->getString("flag", "fallback"), "fallback");
    EXPECT_EQ(preferences()->getJson("nothing", 3), 3);
}

struct Start {
    std::string text;
    // Whether the old content is expected again in the .damaged file.
    bool isKept;
};

class DamagedPreferencesTest : public UserPreferencesTest, public testing::WithParamInterface<Start> {};

TEST_P(DamagedPreferencesTest, StartAfresh) {
    installFile(GetParam().text);
    preferences()->setBool("flag", true);
    EXPECT_EQ(json(file()), json(R"({"default": {"flag": true}})"));
    EXPECT_EQ(fs::exists(inLibrary("Config/UserPreferences.conf.damaged")), GetParam().isKept);
}

// An empty file is a new one, and one that parses has lost nothing that could be kept.
INSTANTIATE_TEST_SUITE_P(Files, DamagedPreferencesTest,
                         testing::Values(Start{"", false}, Start{"[1]", true}, Start{R"({"default": {"a": 1)", true},
                                         Start{std::string(4, '\0'), true}, Start{R"({"default": "text"})", false}));

TEST_F(UserPreferencesTest, AFileCutShortIsKeptBesideTheNewOneAndTheFirstWriteLogsIt) {
    const std::string copy = inLibrary("Config/UserPreferences.conf.damaged");
    // A copy from before must give way to the new one.
    folder_.write("lib/Config/UserPreferences.conf.damaged", "what an earlier start kept");
    const std::string whole = formatText(R"({"currentUid": "8", "7": {"uid": "7", "isnew": 1},
                                             "8": {"uid": "8", "token": {"sealed": "%s"}}})",
                                         *KeyStore{}.seal("abc"));
    // Losing the last 20 characters takes away the closing braces, so the whole text fails to
    // parse, including the intact player 7.
    const std::string cut = whole.substr(0, whole.size() - 20);
    installFile(cut);

    EXPECT_EQ(preferences()->getString("token", "none"), "none");
    // Loading alone stays silent; the warning comes with the first write.
    EXPECT_FALSE(hasLogged("UserPreferences"));
    preferences()->setBool("QuickLogin", true);
    // A second write must neither log again nor replace the copy with the new, healthy file.
    preferences()->setBool("QuickLogin", false);

    EXPECT_EQ(contentOf(copy), cut);
    // The copy may hold secrets, so nobody but the owner may read it.
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(json(file()), json(R"({"default": {"QuickLogin": false}})"));
    const std::string warning =
        formatText("[Warning][UserPreferences::init] %s does not parse: kept as %s", preferences()->configFile(), copy);
    EXPECT_EQ(occurrences(log(), warning), 1) << log();
    std::vector<std::string> files;
    // Lists the folder to show that no temporary file is left beside the two expected ones.
    for (const auto& entry : fs::directory_iterator{inLibrary("Config")}) {
        if (entry.path().filename().string().starts_with("UserPreferences")) files.push_back(entry.path().filename());
    }
    EXPECT_THAT(files, UnorderedElementsAre("UserPreferences.conf", "UserPreferences.conf.damaged"));
}

TEST_F(UserPreferencesTest, TheFileIsUtf8WithAReplacementForWhatIsNot) {
    installFile(R"({"default": {"read": "a\uDFAAb", "靈": "🐉"}})");
    // The literal is split because the d would otherwise be read as a further digit of the hex
    // escape.
    preferences()->setString("set",
                             "c\xFF"
                             "d");
    // Keys are repaired like values: the lone lead byte C3 becomes U+FFFD.
    preferences()->setString("key \xC3", "e");

    const std::string written = file();
    EXPECT_TRUE(isStrictUtf8(written)) << written;
    EXPECT_EQ(json(written),
              json(R"({"default": {"read": "a\uFFFDb", "靈": "🐉", "set": "c\uFFFDd", "key \uFFFD": "e"}})"));
    EXPECT_THAT(written, HasSubstr(R"("靈" : "🐉")"));
}

TEST_F(UserPreferencesTest, ANumberThatJsonCannotHoldLeavesTheNextStartEverythingElse) {
    using Limits = std::numeric_limits<double>;
    // The first three are the finite extremes, which must come back bit for bit; the last has no
    // form in JSON.
    const std::array numbers{Limits::lowest(), Limits::min(), Limits::denorm_min(), -Limits::infinity()};
    installFile(formatText(R"({"currentUid": "8", "7": {"uid": "7", "isPlaySound": true},
                               "8": {"uid": "8", "token": {"sealed": "%s"}}})",
                           *KeyStore{}.seal("abc")));
    // The numbers are written by another process, so the checks below see only what the file could
    // carry and not values still in memory.
    inAnEarlierStart([&numbers] {
        preferences()->setDouble("huge", Limits::infinity());
        preferences()->setDouble("largest", Limits::max());
        Json::Value table{Json::arrayValue};
        for (const double number : numbers) table.append(number);
        preferences()->setJson("table", table);
    });

    EXPECT_EQ(preferences()->getString("uid"), "8");
    EXPECT_EQ(preferences()->getString("token"), "abc");
    EXPECT_FALSE(fs::exists(inLibrary("Config/UserPreferences.conf.damaged")));
    // Infinity is not stored as a number, so the fallback answers; inside the table it becomes
    // null and keeps its place, so the size stays 4.
    EXPECT_EQ(preferences()->getDouble("huge", 7), 7);
    EXPECT_TRUE(isSameDouble(preferences()->getDouble("largest"), Limits::max()));
    const Json::Value table = preferences()->getJson("table");
    ASSERT_EQ(JsonView{table}.size(), 4);
    for (int at = 0; at < 3; ++at) EXPECT_TRUE(isSameDouble(JsonView{table}[at].real(), numbers.at(at))) << at;
    EXPECT_TRUE(JsonView{table}[3].isNull());
    // Switching to the other player shows that their values came through as well.
    preferences()->setString("uid", "7");
    EXPECT_TRUE(preferences()->getBool("isPlaySound"));
}

TEST_F(UserPreferencesTest, SecretsNeverReachTheFileInTheClear) {
    installFile(R"({"default": {"token": "from an older file"}, "8": {"token": "of another player"}})");
    EXPECT_EQ(preferences()->getString("token"), "from an older file");
    // This write must clear plain secrets out of the whole file, including the token of player 8,
    // who is not the current one.
    preferences()->setString("password", "open sesame");

    EXPECT_EQ(preferences()->getString("password"), "open sesame");
    for (const char* secret : {"older file", "another player", "open sesame"})
        EXPECT_THAT(file(), Not(HasSubstr(secret)));
    // A separate KeyStore can open the stored text, so the file and not just memory holds the
    // password.
    EXPECT_EQ(KeyStore{}.open(JsonView{json(file())}["default"]["password"]["sealed"].text()), "open sesame");
}

TEST_F(UserPreferencesTest, TheNextRunOpensOnlyWhatThisDeviceSealed) {
    // The second value is sealed with a key from another folder; it cannot be opened here and
    // reads as missing.
    installFile(formatText(R"({"default": {"password": {"sealed": "%s"}, "token": {"sealed": "%s"}}})",
                           *KeyStore{}.seal("ours"), *KeyStore{folder_ / "other key"}.seal("theirs")));
    EXPECT_EQ(preferences()->getString("password"), "ours");
    EXPECT_EQ(preferences()->getString("token", "none"), "none");
}

TEST_F(UserPreferencesTest, WithoutAKeyASecretLastsForThisRunOnly) {
    // A file where the key store belongs prevents a key from being made, so the secret stays in
    // memory and is left out of the file.
    folder_.write("lib/keystore", "a file in the way");
    preferences()->setString("token", "abc");
    EXPECT_EQ(preferences()->getString("token"), "abc");
    EXPECT_EQ(json(file()), json(R"({"default": {}})"));
}

TEST_F(UserPreferencesTest, AFullDiskLeavesTheOldFileWhole) {
    preferences()->setInteger("kept", 1);
    const std::string before = file();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; with the hard limit unchanged it can be raised again
    // afterwards.
    const rlimit full{100, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences()->setString("long", std::string(1000, 'x'));
    // Restored before anything else is written, since the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(file(), before);
    EXPECT_TRUE(hasLogged("[Error][UserPreferences::save]"));
}

}  // namespace
}  // namespace Testing
