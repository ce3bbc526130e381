/*
 * Takes in the description of an app package, downloads the package on a worker thread and hands
 * the finished file to the shell for installation. `initNewAppInfoWithJson` has to fill the fields
 * before the other methods use them. The worker posts progress and the outcome to the main thread,
 * where observers are told. One transfer runs at a time, guarded by `isDownloading_`.
 */
#include "net/updates/UpdateAppManager.h"

#include <strings.h>

#include <fstream>
#include <thread>

#include "core/config/Config.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/seams/Shell.h"
#include "core/tables/DataManager.h"
#include "core/utils/MD5.h"
#include "core/utils/Paths.h"
#include "core/utils/Text.h"
#include "engine/base/MainThread.h"

namespace Quillmoor {

namespace {

constexpr std::size_t kDigestBlockSize = 65536;

bool hasDigest(const std::string& path, const std::string& digest) {
    MD5 sum;
    std::vector<char> block(kDigestBlockSize);
    // The last read usually fails for want of a full block, yet `gcount()` still tells how much
    // came: 100000 bytes are summed as 65536 and then 34464. A file that cannot be opened gives
    // the digest of no bytes.
    for (std::ifstream file{path, std::ios::binary}; file;) {
        file.read(block.data(), std::ssize(block));
        sum.update(block.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Ignores case, since hex digits may come in either.
    return strcasecmp(sum.finalize().hexdigest().c_str(), digest.c_str()) == 0;
}

// The version becomes part of a path, and a slash or ".." could lead out of the cache folder.
// "1.2.3" passes, "../1" does not.
bool fitsInFileName(const std::string& version) {
    return version.find('/') == std::string::npos && version.find("..") == std::string::npos;
}

}  // namespace

void UpdateAppManager::initNewAppInfoWithJson(const Json::Value& data) {
    const JsonView info{data};
    targetVersion_ = info["version"].text("0.0.0");
    updateUrl_ = info["cdn"].text();
    forceUpdate_ = info["force_update"].integer() == 1;
    updateDes_ = info["update_des"].text();
    updateTip_ = info["update_tip"].text();
    md5_ = info["md5"].text();
    // Has to be the exact size in bytes, since `PackageTransfer::run` reports an error for a file
    // of any other size.
    packageSize_ = info["package_size"].integer();
}

bool UpdateAppManager::checkUpdate() const {
    return !Utils::String::compareVersion(Config::Product::Version(), targetVersion_);
}

void UpdateAppManager::showUpdateTip() const {
    LuaManager::getInstance()->engine()->run("require('gui.ui.dialogs.UpdateAppDialog'); qm.updateapp.android();");
}

void UpdateAppManager::showDownloadProgress() const {
    LuaManager::getInstance()->engine()->run("require('gui.ui.dialogs.UpdateProgressDialog').create():show()");
}

std::string UpdateAppManager::getTmpFileName() const {
    return Utils::Path::fileIn(DataManager::getInstance()->sdcardCachePath(), "orvelle-" + targetVersion_ + ".apk");
}

void UpdateAppManager::download() {
    if (isDownloading_) return;
    if (!fitsInFileName(targetVersion_)) {
        // Later, like every other outcome, so that a dialog opened after this call still hears of it.
        return MainThread::post([this] { onError(UpdateAppErrorCode::CreateFile); });
    }
    isDownloading_ = true;
    const std::string path = getTmpFileName();
    // The present size of the file is where the transfer resumes.
    const PackageTransfer transfer{updateUrl_, path, Utils::File::getFileSize(path), packageSize_};
    oldSize_ = saturated(transfer.oldSize);
    // The thread gets copies of the transfer and the digest, so new app info does not alter a
    // running download. It is detached and uses `this`, which must outlive it.
    std::thread{&UpdateAppManager::downloadInThread, this, transfer, md5_}.detach();
}

void UpdateAppManager::downloadInThread(const PackageTransfer& transfer, const std::string& digest) {
    const auto error = transfer.run([this](int percent) {
        // Passes on changes only: reports of 41, 41 and 42 lead to two posts.
        if (std::exchange(lastPercent_, percent) == percent) return;
        MainThread::post([this, percent] { onProgress(percent); });
        logLine("downloading... %d%%", percent);
    });
    MainThread::post([this, error, path = transfer.path, digest] {
        // Cleared before the outcome is announced, so that an observer of the failure can call
        // `download()` again at once.
        isDownloading_ = false;
        error ? onError(*error) : onSuccess(path, digest);
    });
}

void UpdateAppManager::onProgress(int percent) const {
    logLine("DownloadAPP_Progress %d", percent);
    ObserverManager::postMessage(kProgress, std::to_string(percent));
}

// Every error code leads to the same message and the same notification.
void UpdateAppManager::onError(UpdateAppErrorCode /*code*/) const {
    Utils::Tavin2d::showMessage("下载新版本失败");
    ObserverManager::postMessage(kFailed);
}

void UpdateAppManager::onSuccess(const std::string& path, const std::string& digest) const {
    logLine("安装新APP");
    // An empty digest leaves nothing to compare; the size checked by the transfer then decides
    // alone.
    if (!digest.empty() && !hasDigest(path, digest)) {
        // Or every later try would find the damaged file complete.
        Utils::Path::deleteFilePath(path);
        return onError(UpdateAppErrorCode::Network);
    }
    Shell::get().installApp(path);
}

}  // namespace Quillmoor
