// The phone kills the app at any moment. This test plays the app in a child process that writes what the game keeps,
// kills it after a random delay, and has the next start, in a new child, check that all of it is whole.
//
// KILLED_ROUNDS sets the number of kills (20 by default), KILLED_SEED the seed of the delays.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <map>
#include <random>
#include <sstream>

#include "app/ResourcePacks.h"
#include "core/config/Deployment.h"
#include "core/loading/LoadingTask.h"
#include "core/storage/DBManager.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/ColorModel.h"
#include "core/tables/DataManager.h"
#include "core/tables/FontModel.h"
#include "engine/io/Files.h"
#include "game/social/chat/ChatDBHelper.h"
#include "game/social/chat/ChatModel.h"
#include "net/servers/ServerManager.h"
#include "net/updates/AssetManager.h"
#include "server/Server.h"
#include "support/CoreTest.h"
#include "support/Tools.h"

extern char** environ;

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::duration;

constexpr unsigned kShortRound = 20;

// What the parent hands the child.
constexpr const char* kPhoneVariable = "KILLED_PHONE";
constexpr const char* kConfirmedVariable = "KILLED_CONFIRMED";
constexpr const char* kLastVariable = "KILLED_LAST";
// The child reports on this descriptor, a line a report, each line in one write.
constexpr int kReports = 3;

// A kill comes after a random delay from one of these reports, taken in turn at random: the start, then the write of
// each kind. The delays are spread evenly over their logarithm, so that short writes are hit as often as long waits.
constexpr std::array kAnchors{"begin", "writing", "preferences", "chat", "tables"};
constexpr double kShortestDelay = 10e-6;
constexpr double kLongestDelay = 100e-3;
constexpr auto kPatience = std::chrono::seconds{60};

constexpr const char* kOwner = "killed-owner";
constexpr const char* kTableArchive = "tables";
constexpr int kMarkerRow = 900;
constexpr int kFillerRow = 901;
// Large enough that a kill can land inside the write of one file.
constexpr std::size_t kFillerSize = std::size_t{256} * 1024;
constexpr const char* kPackFile = "killed/pack.json";
// The child writes no longer than this, should its parent never kill it.
constexpr int kMostWrites = 100000;

/// The numbers of the last write of each kind that the child reported as done. Writes of a kind are numbered 1, 2, ...
struct Confirmed {
    int preferences = 0;
    int chat = 0;
    int tables = 0;
    int packs = 0;

    int* of(std::string_view kind) {
        if (kind == "preferences") return &preferences;
        if (kind == "chat") return &chat;
        if (kind == "tables") return &tables;
        if (kind == "packs") return &packs;
        return nullptr;
    }

    std::string text() const { return formatText("%d %d %d %d", preferences, chat, tables, packs); }

    static Confirmed fromText(const char* text) {
        Confirmed confirmed;
        std::istringstream{text ? text : ""} >> confirmed.preferences >> confirmed.chat >> confirmed.tables >>
            confirmed.packs;
        return confirmed;
    }
};

std::string keyOf(int write) {
    return formatText("key%d", write);
}

std::string secretOf(int write) {
    return formatText("secret %d", write);
}

std::string messageOf(int write) {
    return formatText("message %d", write);
}

/// Answers -1 for a text that is no whole number.
int numberIn(std::string_view text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : -1;
}

/// The write that a record names, as "v12" or {"version": 12}.
int versionOf(std::string_view name) {
    return name.starts_with('v') ? numberIn(name.substr(1)) : -1;
}

/// The only versions that a start may find: the last confirmed one, or the next, which may have been under way.
bool isConfirmedOrNext(int found, int confirmed) {
    return found == confirmed || found == confirmed + 1;
}

std::string tableWithMarker(const std::string& stem, int write) {
    Json::Value rows = parseJson(Files::read("Config/" + stem + ".json").value_or("")).value_or(Json::arrayValue);
    Json::Value marker;
    marker["id"] = kMarkerRow;
    marker["name"] = formatText("v%d", write);
    rows.append(marker);
    Json::Value filler;
    filler["id"] = kFillerRow;
    filler["name"] = std::string(kFillerSize, 'x');
    rows.append(filler);
    return styledJson(rows);
}

std::string packFile(int write) {
    Json::Value pack;
    pack["version"] = write;
    pack["filler"] = std::string(kFillerSize, 'y');
    return styledJson(pack);
}

/// The app on the phone, in the child: it starts as the game does, checks what the last run left and writes until it
/// is killed. In the parent this fixture is only a test like any other.
class KilledAtAnyMomentTest : public CoreTest {
protected:
    KilledAtAnyMomentTest() {
        const char* phone = std::getenv(kPhoneVariable);
        if (!phone) return;
        // Before anything of the game has asked for its folders.
        Files::setWritablePath(std::string{phone} + "/lib");
        java_.startActivity(phone, packageFolder());
    }

    static bool isTheApp() { return std::getenv(kPhoneVariable) != nullptr; }

    void playTheApp();

private:
    static void report(const std::string& line) {
        const std::string text = line + '\n';
        std::ignore = ::write(kReports, text.data(), text.size());
    }
    static void report(const char* kind, int write) { report(formatText("%s %d", kind, write)); }

    static std::string startAndFindFaults(const Confirmed& before);
    static void checkPreferences(int confirmed, std::vector<std::string>& faults);
    static void checkChat(int confirmed, std::vector<std::string>& faults);
    static void checkTables(int confirmed, std::vector<std::string>& faults);
    static void checkPacks(int confirmed, std::vector<std::string>& faults);
    static void checkFilesParse(std::vector<std::string>& faults);
    static std::string leftovers();

    void startServer();
    static void writePreferences(int write);
    static void writeChat(int write);
    void writeTables(int write);
    void writePack(int write);

    std::optional<SignedIn> player_;
    std::optional<Sandbox::Server> server_;
};

void KilledAtAnyMomentTest::playTheApp() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    report("begin");
    player_.emplace(kOwner, 1);
    Confirmed next = Confirmed::fromText(std::getenv(kConfirmedVariable));
    const std::string faults = startAndFindFaults(next);
    report("start " + (faults.empty() ? std::string{"whole"} : faults));
    if (std::getenv(kLastVariable)) return report(leftovers());

    startServer();
    report("writing");
    // A write that failed by itself is not reported as done: the child ends, and the parent sees why.
    const auto write = [this](const char* kind, int& count, const std::function<void(int)>& writeOne) {
        if (HasFatalFailure()) return;
        writeOne(++count);
        if (!HasFatalFailure()) report(kind, count);
    };
    for (int round = 0; round < kMostWrites && !HasFatalFailure(); ++round) {
        write("preferences", next.preferences, writePreferences);
        write("chat", next.chat, writeChat);
        write("tables", next.tables, [this](int count) { writeTables(count); });
        write("packs", next.packs, [this](int count) { writePack(count); });
    }
}

std::string KilledAtAnyMomentTest::startAndFindFaults(const Confirmed& before) {
    // In the order of the game's start: the folders, the preferences, the database; the tables when first read.
    DataManager::getInstance();
    UserPreferences::getInstance();
    DBManager::getInstance();
    // As the loading run after the login, which brings the downloads up to date.
    AssetManager::getInstance();

    std::vector<std::string> faults;
    checkPreferences(before.preferences, faults);
    checkChat(before.chat, faults);
    checkTables(before.tables, faults);
    checkPacks(before.packs, faults);
    checkFilesParse(faults);
    std::string text;
    for (const std::string& fault : faults) text += (text.empty() ? "" : "; ") + fault;
    return text;
}

void KilledAtAnyMomentTest::checkPreferences(int confirmed, std::vector<std::string>& faults) {
    const UserPreferences* preferences = UserPreferences::getInstance();
    for (int write = 1; write <= confirmed; ++write) {
        if (preferences->getInteger(keyOf(write), -1) == write) continue;
        faults.push_back(formatText("the preference %s is lost", keyOf(write)));
        break;
    }
    if (preferences->getInteger(keyOf(confirmed + 2), -1) != -1) faults.emplace_back("a preference came from nowhere");
    const std::string secret = preferences->getString("password");
    const bool isKnown = confirmed == 0 ? secret.empty() || secret == secretOf(1)
                                        : secret == secretOf(confirmed) || secret == secretOf(confirmed + 1);
    if (!isKnown) faults.push_back(formatText("the sealed password reads \"%s\"", secret));
}

void KilledAtAnyMomentTest::checkChat(int confirmed, std::vector<std::string>& faults) {
    DBManager* database = DBManager::getInstance();
    if (!database->db()) {
        faults.emplace_back("the chat database does not open");
        return;
    }
    auto integrity = database->query("pragma integrity_check");
    if (!integrity || !integrity->nextRow() || integrity->text(0) != "ok") {
        faults.emplace_back("the chat database fails its integrity check");
    }

    // A message that was stored but not yet reported is stored again by the next run.
    auto summary = database->query(
        "select count(distinct time), coalesce(min(time), 0), coalesce(max(time), 0), "
        "coalesce(sum(time < ? and isread = 0), 0) from chat where owner = ?",
        {confirmed, kOwner});
    if (!summary || !summary->nextRow()) {
        faults.emplace_back("the chat history cannot be read");
        return;
    }
    const int distinct = summary->integer(0);
    const int first = summary->integer(1);
    const int last = summary->integer(2);
    const int unread = summary->integer(3);
    if (distinct != last || (last > 0 && first != 1)) {
        faults.push_back(formatText("the chat history has gaps: %d messages from %d to %d", distinct, first, last));
    }
    if (last < confirmed || last > confirmed + 1) {
        faults.push_back(formatText("the chat history ends at %d, after %d were stored", last, confirmed));
    }
    if (unread > 0) faults.push_back(formatText("%d messages that were read are unread again", unread));

    if (confirmed == 0) return;
    const auto found = ChatDBHelper{}.queryByCondition("time = ?", {confirmed}, 1);
    const auto* message = found.empty() ? nullptr : static_cast<const ChatModel*>(found.front().get());
    if (!message || message->message() != messageOf(confirmed)) {
        faults.push_back(formatText("the last message stored, %d, does not read back", confirmed));
    }
}

void KilledAtAnyMomentTest::checkTables(int confirmed, std::vector<std::string>& faults) {
    const std::string tag =
        UserPreferences::getInstance()->getSharedString(std::string{"ConfigVersionTag_"} + kTableArchive);
    const int tagged = tag.empty() ? 0 : numberIn(tag);
    if (!isConfirmedOrNext(tagged, confirmed)) {
        faults.push_back(formatText("the tables are tagged \"%s\", after %d were taken", tag, confirmed));
    }

    DataManager* data = DataManager::getInstance();
    const auto check = [&](const char* stem, const BasicModel* first, const BasicModel* marker) {
        // The tag is set once a whole archive is unpacked, so no table may be older than it.
        const int version = marker ? versionOf(marker->name()) : 0;
        if (!first || version < tagged || version > confirmed + 1) {
            faults.push_back(formatText("the table %s reads as version %d with %s first row, tagged %d", stem, version,
                                        first ? "its" : "no", tagged));
        }
    };
    check("color", data->getById<ColorModel>(1), data->getById<ColorModel>(kMarkerRow));
    check("font", data->getById<FontModel>(1), data->getById<FontModel>(kMarkerRow));
}

void KilledAtAnyMomentTest::checkPacks(int confirmed, std::vector<std::string>& faults) {
    const std::string tag = UserPreferences::getInstance()->getSharedString(AssetManager::kResourceVersionKey);
    const int tagged = tag.empty() ? 0 : numberIn(tag);
    if (!isConfirmedOrNext(tagged, confirmed)) {
        faults.push_back(formatText("the resource packs are tagged \"%s\", after %d were taken", tag, confirmed));
    }
    const auto text = Files::read(DataManager::getInstance()->resourcePath() + "/" + kPackFile);
    const int version = text ? JsonView{parseJson(*text).value_or(Json::Value{})}["version"].integer(-1) : 0;
    if (version < tagged || version > confirmed + 1) {
        faults.push_back(formatText("the pack's file reads as version %d, tagged %d", version, tagged));
    }
}

void KilledAtAnyMomentTest::checkFilesParse(std::vector<std::string>& faults) {
    const DataManager* data = DataManager::getInstance();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{data->configPath(), error}) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json" && file.extension() != ".conf") continue;
        if (!parseJson(Files::read(file.string()).value_or(""))) {
            faults.push_back(formatText("%s does not parse", file.filename().string()));
        }
    }
}

/// Drafts of files that were being replaced, and downloaded archives that were being unpacked.
std::string KilledAtAnyMomentTest::leftovers() {
    int drafts = 0;
    int archives = 0;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator{DataManager::getInstance()->libraryPath(), error}) {
        drafts += entry.path().extension() == ".tmp" ? 1 : 0;
        archives += entry.path().extension() == ".zip" ? 1 : 0;
    }
    return formatText("leftovers %d %d", drafts, archives);
}

void KilledAtAnyMomentTest::startServer() {
    server_.emplace(Sandbox::Server::Options{.keepsArrivals = false});
    Deployment::getInstance()->set("services", server_->url());
    auto* servers = ServerManager::getInstance();
    servers->set_currentRawHttpUrl(server_->url());
    servers->set_currentHttpUrl(server_->apiUrl());
    servers->set_currentSocketUrl(server_->socketUrl());
}

void KilledAtAnyMomentTest::writePreferences(int write) {
    UserPreferences* preferences = UserPreferences::getInstance();
    preferences->setInteger(keyOf(write), write);
    preferences->setString("password", secretOf(write));
}

/// Stores a message, and marks the one before it read, as the chat view does.
void KilledAtAnyMomentTest::writeChat(int write) {
    const auto messageNumbered = [](int number) {
        ChatModel* message = ChatModel::create();
        message->set_id(formatText("m%d", number));
        message->set_owner(kOwner);
        message->set_senderId("friend");
        message->set_receiverId(kOwner);
        message->set_message(messageOf(number));
        message->set_timestamp(number);
        return Retained{message};
    };
    ChatDBHelper{}.insert(messageNumbered(write));
    if (write == 1) return;
    const Retained<ChatModel> previous = messageNumbered(write - 1);
    previous->set_isRead(1);
    ChatDBHelper{}.update(previous);
}

/// As the loading run takes new configuration.
void KilledAtAnyMomentTest::writeTables(int write) {
    server_->publishConfig(
        kTableArchive, std::to_string(write),
        {{"color.json", tableWithMarker("color", write)}, {"font.json", tableWithMarker("font", write)}});
    bool isDone = false;
    bool isUpdated = false;
    DataManager::getInstance()->updateAssets(
        [&](bool succeeded, const std::string&) {
            isDone = true;
            isUpdated = succeeded;
        },
        false);
    ASSERT_TRUE(waitUntil([&] {
        runFrames();
        return isDone;
    }));
    ASSERT_TRUE(isUpdated) << "the update failed before any kill";
}

/// As the loading run takes new resource packs.
void KilledAtAnyMomentTest::writePack(int write) {
    server_->publishPack(std::to_string(write), {{std::string{"Resources/"} + kPackFile, packFile(write)}});
    const Retained<LoadingTask> step = LoadingTask::create(updateResourcePacks);
    step->start();
    ASSERT_TRUE(waitUntil([&] {
        runFrames();
        return step->isFinished();
    }));
}

// The parent

/// A child process that plays the app on the phone whose private folder lies in `phone`.
class App {
public:
    App(const fs::path& phone, const Confirmed& confirmed, bool isLast) {
        int ends[2];
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        reports_ = ends[0];

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], kReports);
        const std::string log = phone / "app.log";
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

        std::vector<std::string> variables{
            formatText("%s=%s", kPhoneVariable, phone.string()),
            formatText("%s=%s", kConfirmedVariable, confirmed.text()),
            // The child's own temporary folder, which a kill leaves behind, lies in the phone's.
            formatText("TMPDIR=%s", (phone / "tmp").string()),
        };
        if (isLast) variables.push_back(formatText("%s=1", kLastVariable));
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view{*variable}.starts_with("TMPDIR=")) variables.emplace_back(*variable);
        }
        std::vector<char*> environment;
        environment.reserve(variables.size() + 1);
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);

        const std::string test =
            "--gtest_filter=" + std::string{testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()} +
            "." + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string program = fs::read_symlink("/proc/self/exe");
        std::array arguments{program.data(), const_cast<char*>(test.c_str()), static_cast<char*>(nullptr)};
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environment.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
    }

    App(const App&) = delete;
    App& operator=(const App&) = delete;

    ~App() {
        if (pid_ > 0) kill();
        ::close(reports_);
    }

    /// The next line that the child reported before the deadline; nothing at the deadline or when it has ended.
    std::optional<std::string> nextReport(Clock::time_point deadline) {
        while (true) {
            if (const auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            if (hasEnded_) return std::nullopt;
            const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
            const timespec wait{
                .tv_sec = std::chrono::duration_cast<std::chrono::seconds>(left).count(),
                .tv_nsec =
                    (std::chrono::duration_cast<std::chrono::nanoseconds>(left) % std::chrono::seconds{1}).count()};
            pollfd reports{.fd = reports_, .events = POLLIN, .revents = 0};
            const int ready = ::ppoll(&reports, 1, &wait, nullptr);
            if (ready == 0) return std::nullopt;
            if (ready < 0) continue;
            std::array<char, 4096> bytes{};
            const ssize_t count = ::read(reports_, bytes.data(), bytes.size());
            if (count <= 0) {
                hasEnded_ = true;
            } else {
                pending_.append(bytes.data(), static_cast<std::size_t>(count));
            }
        }
    }

    bool hasEnded() const { return hasEnded_; }

    /// SIGKILL, as the phone does; answers the status.
    int kill() {
        ::kill(pid_, SIGKILL);
        return wait();
    }

    int wait() {
        int status = 0;
        ::waitpid(std::exchange(pid_, -1), &status, 0);
        return status;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
    std::string pending_;
    bool hasEnded_ = false;
};

TEST_F(KilledAtAnyMomentTest, TheNextStartFindsThePreferencesTheChatHistoryAndTheTablesWhole) {
    if (isTheApp()) return playTheApp();

    const auto rounds = static_cast<int>(environmentNumber("KILLED_ROUNDS", kShortRound));
    const auto seed = static_cast<unsigned>(environmentNumber("KILLED_SEED", std::random_device{}()));
    SCOPED_TRACE(formatText("KILLED_SEED=%u KILLED_ROUNDS=%d", seed, rounds));
    std::mt19937 random{seed};
    std::uniform_real_distribution<double> logarithm{std::log(kShortestDelay), std::log(kLongestDelay)};
    std::uniform_int_distribution<std::size_t> anchor{0, kAnchors.size() - 1};

    const TemporaryFolder phone;
    Confirmed confirmed;
    // Where each kill landed: the last line that the child reported before it.
    std::map<std::string, int> landings;
    int checkedStarts = 0;
    std::string leftovers;
    for (int round = 0; round <= rounds; ++round) {
        SCOPED_TRACE(formatText("round %d, after %s were confirmed", round, confirmed.text()));
        fs::remove_all(phone.path() / "tmp");
        fs::create_directories(phone.path() / "tmp");
        const bool isLast = round == rounds;
        App app{phone.path(), confirmed, isLast};

        const auto delay = std::chrono::duration_cast<Clock::duration>(duration<double>{std::exp(logarithm(random))});
        const std::string_view anchorLine = kAnchors.at(anchor(random));
        bool isAnchored = false;
        std::string lastLine = "(nothing)";
        // Answers the kind of report.
        const auto take = [&](const std::string& line) {
            lastLine = line;
            const auto space = line.find(' ');
            const std::string kind = line.substr(0, space);
            const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
            if (kind == "start") {
                ++checkedStarts;
                EXPECT_EQ(rest, "whole");
            }
            if (kind == "leftovers") {
                leftovers = rest;
                // Nothing that a killed write left lasts past the next start.
                EXPECT_EQ(rest, "0 0") << "Drafts and archives left behind";
            }
            if (int* number = confirmed.of(kind)) *number = numberIn(rest);
            return kind;
        };

        auto deadline = Clock::now() + kPatience;
        for (auto line = app.nextReport(deadline); line; line = app.nextReport(deadline)) {
            const std::string kind = take(*line);
            if (isLast) continue;
            if (isAnchored || kind != anchorLine) continue;
            isAnchored = true;
            deadline = Clock::now() + delay;
        }
        if (isLast) {
            EXPECT_TRUE(app.hasEnded());
            const int status = app.wait();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << contentOf(phone.path() / "app.log");
            break;
        }
        ASSERT_FALSE(app.hasEnded()) << "The app ended by itself after \"" << lastLine << "\":\n"
                                     << contentOf(phone.path() / "app.log");
        app.kill();
        // What it reported before it died was done.
        while (const auto line = app.nextReport(Clock::now() + kPatience)) take(*line);
        ++landings[lastLine.substr(0, lastLine.find(' '))];
    }

    std::printf(
        "%d kills with seed %u; %d starts checked; writes confirmed (preferences, chat, tables, packs) %s; "
        "drafts and archives left behind %s; kills after each report:",
        rounds, seed, checkedStarts, confirmed.text().c_str(), leftovers.c_str());
    for (const auto& [line, count] : landings) std::printf(" %s %d", line.c_str(), count);
    std::printf("\n");
}

}  // namespace
}  // namespace Testing
