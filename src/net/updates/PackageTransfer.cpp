#include "net/updates/PackageTransfer.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

#include "core/Engine.h"
#include "core/utils/Paths.h"

namespace Quillmoor {

namespace {

// A transfer that stays below this speed for this long has stalled.
constexpr long kLowestBytesPerSecond = 1;
constexpr long kStallSeconds = 5;

constexpr int kComplete = 100;

/// What libcurl's callbacks work with.
struct Receiver {
    CURL* curl;
    std::FILE* file;
    std::int64_t oldSize;
    const std::function<void(int)>& report;
};

/// Whatever comes with another status than one of the 200s is a web page, and ends the transfer.
bool isPackage(CURL* curl) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2;
}

size_t appendToFile(char* bytes, size_t /*one*/, size_t count, void* context) {
    const auto& receiver = *static_cast<Receiver*>(context);
    return isPackage(receiver.curl) ? std::fwrite(bytes, 1, count, receiver.file) : 0;
}

int progressFunc(void* context, curl_off_t totalToDownload, curl_off_t downloadedNow, curl_off_t /*totalToUpload*/,
                 curl_off_t /*uploadedNow*/) {
    const auto& receiver = *static_cast<Receiver*>(context);
    // Until the server has named the length of the rest, what is on disk would pass for the whole.
    if (totalToDownload <= 0 || !isPackage(receiver.curl)) return 0;
    const double downloaded = static_cast<double>(downloadedNow) + static_cast<double>(receiver.oldSize);
    const double total = static_cast<double>(totalToDownload) + static_cast<double>(receiver.oldSize);
    receiver.report(static_cast<int>(std::min(downloaded / total, 1.0) * kComplete));
    return 0;
}

void receive(const std::string& url, Receiver receiver) {
    CURL* curl = receiver.curl;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Connects directly, like every other request.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressFunc);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &receiver);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowestBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(receiver.oldSize));
    curl_easy_perform(curl);
}

void appendRest(const PackageTransfer& transfer, std::FILE* file, const std::function<void(int)>& report) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), curl_easy_cleanup};
    if (!curl) return logLine("can not init curl");
    receive(transfer.url, {curl.get(), file, transfer.oldSize, report});
}

}  // namespace

std::optional<UpdateAppErrorCode> PackageTransfer::run(const std::function<void(int)>& report) const {
    std::FILE* file = std::fopen(path.c_str(), "ab+");
    if (!file) {
        logLine("can not create file %s", path);
        return UpdateAppErrorCode::CreateFile;
    }
    const bool wasComplete = oldSize > 0 && oldSize == packageSize;
    if (!wasComplete) appendRest(*this, file, report);
    std::fclose(file);

    // The closed file decides, whatever the transfer made of it.
    const std::int64_t size = Utils::File::getFileSize(path);
    if (size == 0 || size != packageSize) {
        logLine("error when download package");
        // No resumed transfer could make it shorter.
        if (size > packageSize) Utils::Path::deleteFilePath(path);
        return UpdateAppErrorCode::Network;
    }
    report(kComplete);
    logLine("succeed downloading package %s", url);
    logLine("updateAppManager 下载完成 percent : %d, nowDownloaded : %f, packageSize : %d", kComplete,
            static_cast<double>(size), packageSize);
    return std::nullopt;
}

}  // namespace Quillmoor
