#include "core/utils/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/Engine.h"
#include "core/utils/Text.h"
#include "engine/java/Activity.h"

namespace Quillmoor::Utils {
namespace {

constexpr const char* kFallbackLibraryPath = "/mnt/sdcard/data/cn.orvelle/lib";
constexpr mode_t kOwnerOnly = 0700;

}  // namespace

bool File::saveData(std::string_view data, const std::string& path) {
    std::ofstream file{path, std::ios::binary};
    file << data;
    file.close();
    if (!file) logLine("[Error][File::saveData] File open faild: %s", path);
    return !file.fail();
}

std::int64_t File::getFileSize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

bool Path::deleteFilePath(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

bool Path::isFileExist(const std::string& path) {
    if (access(path.c_str(), R_OK) == 0) return true;
    logLine("Path not found file : %s", path);
    return false;
}

bool Path::ensurePathExist(const std::string& path) {
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), kOwnerOnly);
    }
    mkdir(path.c_str(), kOwnerOnly);
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

std::string Path::fileIn(const std::string& folder, const std::string& name) {
    return folder.empty() ? std::string{} : folder + '/' + name;
}

std::string Path::fixDoubleSlash(std::string path) {
    return String::replace(path, "//", "/");
}

std::pair<std::string, std::string> Path::splitFileExtension(const std::string& path) {
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::size_t dot = path.find('.', nameStart);
    if (dot == std::string::npos) return {path, {}};
    const bool leavesOnlyFolder = dot == nameStart && dot > 0;
    return {path.substr(0, leavesOnlyFolder ? dot - 1 : dot), path.substr(dot)};
}

std::string Path::getLibraryPath() {
    return Java::activity().callOr<std::string>(kFallbackLibraryPath, "getLibPath", "()Ljava/lang/String;");
}

std::string Path::getSDCardCachePath() {
    return Java::staticActivity().call<std::string>("getSDCardCachePath", "()Ljava/lang/String;");
}

bool Path::isPathExistInAndroidBundle(const std::string& path) {
    return Java::activity().call<bool>("isFileExist", "(Ljava/lang/String;)Z", path);
}

std::vector<std::string> Path::listFiles(const std::string& folder) {
    return Java::activity().call<Java::Texts>("getFiles", "(Ljava/lang/String;)[Ljava/lang/String;", folder);
}

}  // namespace Quillmoor::Utils
