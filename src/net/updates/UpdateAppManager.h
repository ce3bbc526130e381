#pragma once

#include "core/Engine.h"
#include "net/updates/PackageTransfer.h"

namespace Quillmoor {

/// Knows the app version that the login service announced, downloads its package and hands it to the installer.
/// Main thread only; the transfer runs on a thread of its own, with copies of what it needs.
class UpdateAppManager : public Object, public Singleton<UpdateAppManager> {
public:
    /// Posted with the percent in decimal.
    static constexpr const char* kProgress = "DownloadAPP_Progress";
    static constexpr const char* kFailed = "DownloadAPP_Failed";

    /// Takes the data of a login reply.
    void initNewAppInfoWithJson(const Json::Value& data);
    /// Whether the installed app is older than the announced one.
    bool checkUpdate() const;

    void showUpdateTip() const;
    void showDownloadProgress() const;

    /// Goes on from what an earlier transfer of that version has left. Ignored while a transfer runs.
    void download();
    /// Where the package is kept.
    std::string getTmpFileName() const;

    const std::string& targetVersion() const { return targetVersion_; }
    const std::string& updateUrl() const { return updateUrl_; }
    const std::string& updateDes() const { return updateDes_; }
    const std::string& updateTip() const { return updateTip_; }
    const std::string& md5() const { return md5_; }
    int packageSize() const { return packageSize_; }
    bool forceUpdate() const { return forceUpdate_; }
    /// The bytes that were on disk when the latest transfer began.
    int oldSize() const { return oldSize_; }

private:
    void downloadInThread(const PackageTransfer& transfer, const std::string& digest);
    void onProgress(int percent) const;
    void onError(UpdateAppErrorCode code) const;
    void onSuccess(const std::string& path, const std::string& digest) const;

    std::string targetVersion_;
    std::string updateUrl_;
    std::string updateDes_;
    std::string updateTip_;
    std::string md5_;
    int packageSize_ = 0;
    bool forceUpdate_ = false;
    int oldSize_ = 0;
    bool isDownloading_ = false;
    /// Belongs to the running transfer's thread.
    int lastPercent_ = 0;
};

}  // namespace Quillmoor
