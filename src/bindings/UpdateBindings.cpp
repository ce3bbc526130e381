#include "bindings/Areas.h"
#include "net/updates/AssetManager.h"
#include "net/updates/UpdateAppManager.h"

namespace Quillmoor {

void bindUpdates(Module& qm) {
    qm.add<AssetManager>("AssetManager")
        .singleton()
        .function("defaultResourceVersion", &AssetManager::defaultResourceVersion)
        .method("checkBundleVersion", &AssetManager::checkBundleVersion)
        .method("deleteUpdateDirectory", &AssetManager::deleteUpdateDirectory)
        .method("deleteLibraryDirectory", &AssetManager::deleteLibraryDirectory)
        .method("updateConfig", &AssetManager::updateConfig)
        .method("fetchNextConfig", &AssetManager::fetchNextConfig)
        .method("downloadAssets", &AssetManager::downloadAssets)
        .method("fetchNextDownload", &AssetManager::fetchNextDownload);

    qm.add<UpdateAppManager>("UpdateAppManager")
        .singleton()
        .method("initNewAppInfoWithJson", &UpdateAppManager::initNewAppInfoWithJson)
        .method("checkUpdate", &UpdateAppManager::checkUpdate)
        .method("showUpdateTip", &UpdateAppManager::showUpdateTip)
        .method("showDownloadProgress", &UpdateAppManager::showDownloadProgress)
        .method("download", &UpdateAppManager::download)
        .method("getTmpFileName", &UpdateAppManager::getTmpFileName)
        .method("targetVersion", &UpdateAppManager::targetVersion)
        .method("updateUrl", &UpdateAppManager::updateUrl)
        .method("updateDes", &UpdateAppManager::updateDes)
        .method("updateTip", &UpdateAppManager::updateTip)
        .method("md5", &UpdateAppManager::md5)
        .method("packageSize", &UpdateAppManager::packageSize)
        .method("forceUpdate", &UpdateAppManager::forceUpdate)
        .method("oldSize", &UpdateAppManager::oldSize);
}

}  // namespace Quillmoor
