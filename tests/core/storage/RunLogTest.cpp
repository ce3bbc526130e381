/*
 * Checks the log file that logLine writes to and the two shared preferences that name it. The
 * first line of a period opens a file named after the current second, Debug::close ends the
 * period, and the next line begins another and queues the former for upload. The remaining tests
 * cover threads, failing folders and lines logged while a file is being opened.
 */
#include "core/storage/RunLog.h"

#include <thread>

#include "core/storage/UserPreferences.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

using namespace Utils;

constexpr const char* kFirstFile = "20260305_102030.txt";

class RunLogTest : public CoreTest {
protected:
    // Connecting comes before any line is logged, so that logLine reaches the file as well.
    RunLogTest() { Debug::connect(); }

    std::string logFile(const std::string& name) const { return contentOf(inLibrary("Cache/" + name)); }

    /// The file to upload, then the open one.
    static std::string notedFiles() {
        const UserPreferences* preferences = UserPreferences::getInstance();
        return preferences->getSharedString("LogToUpload") + " > " + preferences->getSharedString("lastLogFile");
    }
};

TEST_F(RunLogTest, EachPeriodHasAFileAndQueuesTheOneBefore) {
    logLine("one");
    runFor(2);
    logLine("two");
    EXPECT_EQ(logFile(kFirstFile), "10:20:30 - one\n10:20:32 - two\n");
    // Nothing is queued while the first file is still open; only a later period moves its name to
    // LogToUpload.
    EXPECT_EQ(notedFiles(), " > 20260305_102030.txt");

    Debug::close();
    logLine("three");
    EXPECT_EQ(logFile("20260305_102032.txt"), "10:20:32 - three\n");
    EXPECT_EQ(notedFiles(), "20260305_102030.txt > 20260305_102032.txt");
}

TEST_F(RunLogTest, OnlyTheNamesItGivesAreTakenForItsFiles) {
    logLine("one");
    EXPECT_TRUE(Debug::isFileName(UserPreferences::getInstance()->getSharedString("lastLogFile")));
    // A valid name must match as a whole: a good beginning followed by a path, an underscore one
    // place early, a letter among the digits, a trailing dot and a missing ending are all refused.
    for (const char* name :
         {"", "../../victim.txt", "20260305_102030.txt/../../a.txt", "/20260305_102030.txt", "2026030_51020300.txt",
          "20260305_10203a.txt", "20260305_102030.txt.", "20260305_102030"}) {
        EXPECT_FALSE(Debug::isFileName(name)) << name;
    }
}

TEST_F(RunLogTest, APeriodBegunInTheSameSecondGoesOnInTheSameFile) {
    logLine("one");
    Debug::close();
    // The same second gives the same name, so the file is appended to, and it is not queued since
    // it is still the open one.
    logLine("two");
    EXPECT_EQ(logFile(kFirstFile), "10:20:30 - one\n10:20:30 - two\n");
    EXPECT_EQ(notedFiles(), " > 20260305_102030.txt");
}

TEST_F(RunLogTest, AWorkersFirstLineLeavesThePreferencesToTheMainThread) {
    std::thread{[] { logLine("from a worker"); }}.join();
    EXPECT_EQ(logFile(kFirstFile), "10:20:30 - from a worker\n");
    EXPECT_EQ(notedFiles(), " > ");
    // The worker writes its line at once, but the name is noted only when the main thread runs its
    // frames.
    runFrames();
    EXPECT_EQ(notedFiles(), " > 20260305_102030.txt");
}

TEST_F(RunLogTest, LinesLoggedWhileTheFileIsBegunSkipIt) {
    // The blocked folder makes both the folder setup and the saving of preferences log errors
    // while the first line is opening the file. Those nested lines must not try to open it again,
    // so the file holds the first line only.
    folder_.write("lib/Config", "a file in the way");
    logLine("first");
    EXPECT_TRUE(hasLogged("create lib configPath failed!") && hasLogged("[Error][UserPreferences::save]"));
    EXPECT_EQ(logFile(kFirstFile), "10:20:30 - first\n");
}

TEST_F(RunLogTest, TheDataManagersOwnFailureDoesNotReenterIt) {
    folder_.write("lib/DB", "a file in the way");
    DataManager::getInstance();
    EXPECT_TRUE(hasLogged("create lib dbPath failed!"));
    // The failure is logged while the DataManager is still being built, and beginning a file then
    // would ask for it again.
    EXPECT_EQ(Debug::file(), nullptr);
}

TEST_F(RunLogTest, AFailedOpenChangesNothingAndIsTriedAgain) {
    // Without the folder the open fails; the line is not kept for later, and the next one tries
    // again.
    std::filesystem::remove(DataManager::getInstance()->cachePath());
    logLine("lost");
    EXPECT_EQ(notedFiles(), " > ");

    std::filesystem::create_directory(inLibrary("Cache"));
    logLine("kept");
    EXPECT_EQ(logFile(kFirstFile), "10:20:30 - kept\n");
}

}  // namespace
}  // namespace Testing
