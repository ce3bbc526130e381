/*
 * Unpacks a zip file entry by entry, with one entry in memory at a time, and reports the outcome
 * as a single bool. The same extraction runs either on the calling thread or on a detached worker
 * that posts its result to the main thread. Names are filtered and checked before the entry is
 * read, and the first failure ends the loop.
 */
#include "core/utils/Unzip.h"

#include <algorithm>
#include <thread>

#include "core/Engine.h"
#include "core/utils/Paths.h"
#include "core/utils/Text.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"

namespace Quillmoor::Utils::Encoding {
namespace {

/// An entry is held in memory, and a small archive can hold one that would fill it.
constexpr std::uint64_t kLargestEntry = std::uint64_t{128} * 1024 * 1024;

bool isSkipped(const ZipArchive::Entry& entry) {
    return entry.name.empty() || entry.name.starts_with('_') || entry.isFolder();
}

// Compares whole components, so "a/../b" is refused while "a..b/c" passes.
bool climbs(const std::string& name) {
    const std::vector<std::string> components = String::split(name, '/');
    return std::find(components.begin(), components.end(), "..") != components.end();
}

bool extractEntry(const ZipArchive& archive, const ZipArchive::Entry& entry, const std::string& target) {
    // Has to come before the read, which gathers the whole entry in memory.
    if (entry.size > kLargestEntry) {
        logLine("[Error][unzipFile] Entry too large: %s", entry.name);
        return false;
    }
    std::string bytes;
    const bool isWhole = archive.read(entry, [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    if (!isWhole || bytes.empty()) {
        logLine("[Error][unzipFile] Empty Data %s", entry.name);
        return false;
    }

    // Folder entries are skipped, so the parent folders of a file are made here from its own path.
    Path::ensurePathExist(target.substr(0, target.rfind('/')));
    if (Files::write(target, bytes)) return true;
    logLine("[Error][unzipFile] Open %s failed", target);
    return false;
}

bool extract(const std::string& zipFile, const std::string& folder, bool keepFirstComponent) {
    Path::ensurePathExist(folder);
    const std::optional<ZipArchive> archive = ZipArchive::open(zipFile);
    const auto entries = archive ? archive->entries() : std::vector<ZipArchive::Entry>{};
    // An archive that could not be opened also gives an empty list, so past this point `archive`
    // holds a value.
    if (entries.empty()) {
        logLine("[Error][unzipFile] Empty Zip File: %s", zipFile);
        return false;
    }

    for (const ZipArchive::Entry& entry : entries) {
        if (isSkipped(entry)) continue;
        // "pack/img/a.png" becomes "img/a.png". A name without a slash stays whole, as `npos + 1`
        // wraps round to 0.
        const std::string name = keepFirstComponent ? entry.name : entry.name.substr(entry.name.find('/') + 1);
        if (climbs(name)) {
            logLine("[Error][unzipFile] Entry outside the folder: %s", entry.name);
            return false;
        }
        if (!extractEntry(*archive, entry, Path::fixDoubleSlash(Path::fileIn(folder, name)))) return false;
    }
    return true;
}

}  // namespace

void unzip(const std::string& zipFile, const std::string& folder, bool async, std::function<void(bool)> callback,
           bool keepFirstComponent) {
    if (!async) {
        const bool success = extract(zipFile, folder, keepFirstComponent);
        if (callback) callback(success);
        return;
    }

    // The callback may hold objects, so the worker only passes it on: it is neither copied nor destroyed there.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(callback));
    // The strings are captured by value, because the caller may have returned before the worker
    // reads them.
    std::thread{[zipFile, folder, keepFirstComponent, done = std::move(done)]() mutable {
        const bool success = extract(zipFile, folder, keepFirstComponent);
        MainThread::post([success, done = std::move(done)] {
            if (*done) (*done)(success);
        });
    }}.detach();
}

}  // namespace Quillmoor::Utils::Encoding
