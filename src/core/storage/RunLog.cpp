#include "core/storage/RunLog.h"

#include <syslog.h>

#include <algorithm>
#include <mutex>

#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "core/utils/Paths.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"

namespace Quillmoor::Utils::Debug {
namespace {

struct OpenFile : Singleton<OpenFile> {
    std::mutex mutex;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> handle{nullptr, std::fclose};
};

/// The form of the names that `fileNameAt` gives, with a 'd' for each digit.
constexpr std::string_view kFileNameForm = "dddddddd_dddddd.txt";

std::string fileNameAt(const std::tm& time) {
    return formatText("%04d%02d%02d_%02d%02d%02d.txt", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                      time.tm_min, time.tm_sec);
}

void queuePreviousFileForUpload(const std::string& newName) {
    UserPreferences* preferences = UserPreferences::getInstance();
    const std::string previous = preferences->getSharedString(kLastLogFile);
    // Begun within the same second, the two are one file, which the upload must not delete.
    if (previous == newName) return;
    preferences->setSharedString(kLogToUpload, previous);
    preferences->setSharedString(kLastLogFile, newName);
}

/// Answers the file's name when this line began it.
std::optional<std::string> append(const std::string& folder, const std::string& text) {
    OpenFile& open = *OpenFile::getInstance();
    const std::lock_guard lock{open.mutex};
    const std::tm now = Clock::localTime(Clock::now());

    std::optional<std::string> begun;
    if (!open.handle) {
        begun = fileNameAt(now);
        open.handle.reset(std::fopen(Path::fileIn(folder, *begun).c_str(), "ae"));
        if (!open.handle) {
            std::printf("[Error][Utils::Debug::log] Open %s/%s failed\n", folder.c_str(), begun->c_str());
            return std::nullopt;
        }
    }
    std::fprintf(open.handle.get(), "%02d:%02d:%02d - %s", now.tm_hour, now.tm_min, now.tm_sec, text.c_str());
    std::fflush(open.handle.get());
    return begun;
}

}  // namespace

void connect() {
    // Android's C library hands these to the system log, with the identity as their tag.
    openlog("[Orvelle]", 0, LOG_USER);
    Log::connect(Log::Output::System, [](const std::string& line) { syslog(LOG_DEBUG, "%s", line.c_str()); });
    Log::connect(Log::Output::File, log);
}

void log(const std::string& text) {
    thread_local bool isWriting = false;
    if (isWriting || DataManager::isBeingCreated()) return;

    isWriting = true;
    if (const auto begun = append(DataManager::getInstance()->cachePath(), text)) {
        MainThread::run([name = *begun] { queuePreviousFileForUpload(name); });
    }
    isWriting = false;
}

void close() {
    OpenFile& open = *OpenFile::getInstance();
    const std::lock_guard lock{open.mutex};
    open.handle.reset();
}

const std::FILE* file() {
    OpenFile& open = *OpenFile::getInstance();
    const std::lock_guard lock{open.mutex};
    return open.handle.get();
}

bool isFileName(std::string_view name) {
    const auto fits = [](char form, char character) {
        return form == 'd' ? character >= '0' && character <= '9' : form == character;
    };
    return std::ranges::equal(kFileNameForm, name, fits);
}

}  // namespace Quillmoor::Utils::Debug
