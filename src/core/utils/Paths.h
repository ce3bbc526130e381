#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// These take paths of the file system; `Files` is what knows the search paths. Any thread may call them.

namespace Quillmoor::Utils::File {

/// Creates or truncates the file. False, with a log line, when it cannot be written.
bool saveData(std::string_view data, const std::string& path);

/// 0 when there is no such file.
std::int64_t getFileSize(const std::string& path);

/// Does nothing on this platform: `Path::deleteFilePath` is what deletes.
inline bool deleteFile(const std::string& /*path*/) {
    return true;
}

}  // namespace Quillmoor::Utils::File

namespace Quillmoor::Utils::Path {

/// Removes a file or an empty folder, and says whether it did.
bool deleteFilePath(const std::string& path);
/// Logs a line when it does not.
bool isFileExist(const std::string& path);
/// Makes the folder and those above it, for the owner only. True when it exists afterwards.
bool ensurePathExist(const std::string& path);

/// The path of a file in one of `DataManager`'s folders. It is empty, and so opens nothing, when the folder's is.
std::string fileIn(const std::string& folder, const std::string& name);
/// Reduces every run of slashes to one.
std::string fixDoubleSlash(std::string path);
/// Cuts at the first dot of the file's name: "a/b.c.d" gives "a/b" and ".c.d".
std::pair<std::string, std::string> splitFileExtension(const std::string& path);

/// The app's own files lie in its package, which has no path on this platform.
inline std::string getRootPath() {
    return {};
}
inline std::string getAppPath() {
    return {};
}

// These ask the Java activity.

/// The app's private folder.
std::string getLibraryPath();
/// The external cache folder.
std::string getSDCardCachePath();
bool isPathExistInAndroidBundle(const std::string& path);
/// The names of the files in a folder.
std::vector<std::string> listFiles(const std::string& folder);

}  // namespace Quillmoor::Utils::Path
