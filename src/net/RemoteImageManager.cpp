/*
 * Turns a picture's address into a local file, trying the cheapest source first: the paths
 * remembered in memory, then the cache folder, then a download. The cache file's name is a hash of
 * the address, so a picture stored by an earlier run is found again without any index. A path is
 * remembered only once its file is known to exist, so a failed download is tried again on the next
 * request.
 */
#include "net/RemoteImageManager.h"

#include "core/tables/DataManager.h"
#include "core/utils/Paths.h"
#include "engine/io/Files.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

namespace {

// The first byte becomes the lowest: "ab" gives 0x6261. Takes at most four bytes, since a fifth
// would shift by the full width of the word. The cast to `unsigned char` keeps bytes above 127
// from spreading their sign over the higher bits.
std::uint32_t littleEndianWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (size_t at = 0; at < bytes.size(); ++at) word |= std::uint32_t{static_cast<unsigned char>(bytes[at])} << 8 * at;
    return word;
}

/// The 32-bit MurmurHash2, by which the pictures already in players' caches are named.
std::uint32_t murmurHash2(std::string_view bytes) {
    constexpr std::uint32_t kSeed = 0xc70f6907;
    constexpr std::uint32_t kMix = 0x5bd1e995;
    constexpr size_t kWordSize = 4;

    std::uint32_t hash = kSeed ^ static_cast<std::uint32_t>(bytes.size());
    for (; bytes.size() >= kWordSize; bytes.remove_prefix(kWordSize)) {
        const std::uint32_t word = littleEndianWord(bytes.substr(0, kWordSize)) * kMix;
        hash = (hash * kMix) ^ ((word ^ word >> 24) * kMix);
    }
    // One to three bytes are left here. With none left the step must be skipped, because the
    // multiplication alone would change the hash and so the file name.
    if (!bytes.empty()) hash = (hash ^ littleEndianWord(bytes)) * kMix;
    hash = (hash ^ hash >> 13) * kMix;
    return hash ^ hash >> 15;
}

std::string cacheFileOf(const std::string& url) {
    return Utils::Path::fileIn(DataManager::getInstance()->cachePath(), formatText("%lu.jpg", murmurHash2(url)));
}

bool storePicture(const std::string& path, const std::string& bytes) {
    // The picture service tells of an error in JSON, under a status of success.
    if (bytes.empty() || bytes.starts_with('{')) {
        logLine("[Error] Image format error: %s ", bytes);
        return false;
    }
    if (Files::write(path, bytes)) return true;
    logLine("[Error] Open %s failed", path);
    return false;
}

}  // namespace

void RemoteImageManager::loadImage(const std::string& url, Callback callback) {
    // Lets every branch below, and `download`, call back without a check.
    if (!callback) callback = [](const std::string&) {};

    if (url.find("http") == std::string::npos) {
        callback(Files::exists(url) ? url : "");
    } else if (const auto known = pathsByUrl_.find(url); known != pathsByUrl_.end()) {
        callback(known->second);
    } else if (const std::string path = cacheFileOf(url); Files::exists(path)) {
        pathsByUrl_[url] = path;
        callback(path);
    } else {
        download(url, path, std::move(callback));
    }
}

void RemoteImageManager::download(const std::string& url, const std::string& path, Callback callback) {
    // Holds its own copies of the address and path, since the caller's references may be gone when
    // the download ends.
    auto finish = [this, url, path, callback = std::move(callback)](bool succeeded, const std::string& bytes) {
        // On failure `bytes` is logged as the error, and the `&&` below keeps it from being
        // written as a picture.
        if (!succeeded) logLine("[Error] %s", bytes);
        const bool stored = succeeded && storePicture(path, bytes);
        if (stored) pathsByUrl_[url] = path;
        callback(stored ? path : "");
    };
    NetworkManager::getInstance()->getRawFile(url, std::move(finish));
}

}  // namespace Quillmoor
