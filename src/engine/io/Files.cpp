/*
 * Finds files through a list of search paths and reads and replaces them with POSIX calls. The
 * package root, the writable path and the list share one mutex; lookups work on copies taken under
 * it, so it is not held while the disk is touched. `read` goes through `resolve`, while `write`
 * takes its path literally, fills a draft beside the target and renames it into place.
 * `removeDrafts` relies on the draft names that `write` builds, so the two formats must change
 * together.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>

#include "engine/base/Format.h"

namespace Tavin::Files {

namespace {

constexpr const char* kPackageRoot = "";

struct Folders {
    std::mutex mutex;
    std::string package;
    std::string writable;
    // The empty entry is never lost: `setSearchPaths` adds it when the list lacks it, and
    // `addSearchPath` erases an entry only to put it back in front.
    std::vector<std::string> searched{kPackageRoot};
};

// Never destroyed: a worker may still look for a file while the process ends.
Folders& folders() {
    static auto* const instance = new Folders;
    return *instance;
}

// Owns one open descriptor and cannot be copied, so the number is closed once. A failed `open`
// leaves -1, which is not closed.
class Descriptor {
public:
    explicit Descriptor(int number) : number_{number} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Empty stays empty, because a lone slash would turn the package root into the root of the file
// system.
std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

bool isFile(const std::string& path) {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop drops what was taken and goes on.
        // A call interrupted by a signal is simply repeated.
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

bool writeToDisk(const std::string& path, std::string_view bytes, Access access) {
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    ::unlink(path.c_str());
    // With the old draft unlinked, O_EXCL makes sure that the file is new. That matters for
    // `OwnerOnly`, since the mode applies only to a file that `open` creates.
    const Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)};
    // The bytes must reach the disk before `write` renames the draft; otherwise a crash could
    // leave the final name on incomplete content.
    return file.isOpen() && writeAll(file, bytes) && ::fsync(file.number()) == 0;
}

bool isDecimal(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// Whether the file is a draft of `write`, "NAME.PROCESS-COUNT.tmp", from another process than this one.
bool isForeignDraft(std::string_view name) {
    constexpr std::string_view kEnding = ".tmp";
    if (!name.ends_with(kEnding)) return false;
    name.remove_suffix(kEnding.size());
    // The last dot is the one before the stamp, as NAME may have dots too: "save.json.812-3.tmp"
    // splits into "save.json", process "812" and count "3".
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view stamp = name.substr(dot + 1);
    const auto dash = stamp.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view process = stamp.substr(0, dash);
    return isDecimal(process) && isDecimal(stamp.substr(dash + 1)) && process != std::to_string(::getpid());
}

}  // namespace

void setPackageRoot(std::string folder) {
    const std::lock_guard lock{folders().mutex};
    folders().package = withSlash(std::move(folder));
}

std::string packageRoot() {
    const std::lock_guard lock{folders().mutex};
    return folders().package;
}

void setWritablePath(std::string folder) {
    const std::lock_guard lock{folders().mutex};
    folders().writable = withSlash(std::move(folder));
}

std::string writablePath() {
    const std::lock_guard lock{folders().mutex};
    return folders().writable;
}

void setSearchPaths(const std::vector<std::string>& paths) {
    // The slashes are added before the search for the package root and before the lock is taken,
    // so the lock covers only the move.
    std::vector<std::string> searched(paths.size());
    std::transform(paths.begin(), paths.end(), searched.begin(), withSlash);
    if (std::find(searched.begin(), searched.end(), kPackageRoot) == searched.end()) searched.emplace_back();
    const std::lock_guard lock{folders().mutex};
    folders().searched = std::move(searched);
}

void addSearchPath(std::string folder, SearchOrder order) {
    folder = withSlash(std::move(folder));
    const std::lock_guard lock{folders().mutex};
    auto& searched = folders().searched;
    if (order == SearchOrder::InFront) {
        // `folder` already has its slash, so "res" and "res/" count as the same entry and moving
        // one to the front leaves no duplicate.
        std::erase(searched, folder);
        searched.insert(searched.begin(), std::move(folder));
    } else if (std::find(searched.begin(), searched.end(), folder) == searched.end()) {
        searched.push_back(std::move(folder));
    }
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock{folders().mutex};
    return folders().searched;
}

std::string resolve(std::string_view name) {
    if (isAbsolute(name)) return isFile(std::string{name}) ? std::string{name} : std::string{};

    const std::string package = packageRoot();
    for (std::string& path : searchPaths()) {
        // Changes a copy of the list. With the package "/app/", the search path "res/" and the
        // name "a.png", the candidate is "/app/res/a.png".
        if (!isAbsolute(path)) path.insert(0, package);
        path += name;
        if (isFile(path)) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !resolve(name).empty();
}

bool existsInPackage(std::string_view name) {
    return isFile(packageRoot().append(name));
}

std::optional<std::string> read(std::string_view name) {
    // For a missing file `resolve` answers an empty path, which `open` refuses, so both cases end
    // in the same check.
    const Descriptor file{::open(resolve(name).c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status{};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) return std::nullopt;

    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.number(), bytes.data() + filled, bytes.size() - filled);
        // The file became shorter after `fstat`; the final `resize` then cuts off the unfilled
        // rest. Bytes added after `fstat` are not read.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Access access) {
    if (path.empty()) return false;
    // The counter gives each call its own draft, even when two threads write the same path at
    // once.
    static std::atomic<unsigned> drafts = 0;
    // The process in the name tells `removeDrafts` which drafts are left over; see `isForeignDraft`.
    const std::string draft = formatText("%s.%d-%u.tmp", path, ::getpid(), drafts++);

    std::error_code ignored;
    // The error can be ignored because opening the draft fails when its folder is not there.
    std::filesystem::create_directories(std::filesystem::path{path}.parent_path(), ignored);
    // The draft lies in the same folder as the target, so the rename stays within one file system
    // and replaces the old file in one step.
    if (writeToDisk(draft, bytes, access) && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

void removeDrafts(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        // Separate from `error`, which ends the walk: a file that cannot be examined or deleted is
        // passed over.
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && isForeignDraft(entry->path().filename().string())) {
            fs::remove(entry->path(), ignored);
        }
    }
}

}  // namespace Tavin::Files
