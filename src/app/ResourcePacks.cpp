/*
 * Sends the stored and the built-in resource versions to the update service, then either finishes
 * the loading step or downloads the packs that the reply lists. The reply callback hands the data
 * to download(), whose progress callback adds to a Tally and writes its text to the step. The new
 * tag is stored after a successful download, which makes it the version sent with the next
 * request.
 */
#include "app/ResourcePacks.h"

#include <map>
#include <memory>

#include "core/config/Config.h"
#include "core/loading/LoadingTask.h"
#include "core/script/Tavin2d.h"
#include "core/storage/UserPreferences.h"
#include "net/NetworkManager.h"
#include "net/updates/AssetManager.h"

namespace Quillmoor {
namespace {

// Units are decimal: 350000 bytes give "350K" and 2500000 give "2.50M".
std::string sizeText(double bytes) {
    constexpr double kKilobyte = 1e3;
    constexpr double kMegabyte = 1e6;
    return bytes < kMegabyte ? formatText("%.0fK", bytes / kKilobyte) : formatText("%.2fM", bytes / kMegabyte);
}

/// How much of an update has arrived, by the sizes that the service announced.
class Tally {
public:
    explicit Tally(JsonView update) {
        int index = 0;
        // The two arrays run in parallel: row i of info belongs to pack i of resource and holds
        // its size at position 1, so index has to advance once per pack.
        for (const JsonView pack : update["resource"]) {
            const int size = update["info"][index++][1].integer();
            sizes_[pack.text()] = size;
            total_ += size;
        }
    }

    // A pack that was not announced counts as 0 bytes, because the map creates a zero entry for an
    // unknown name.
    void count(const std::string& pack) { downloaded_ += sizes_[pack]; }
    std::string status() const { return formatText("正在下載更新%s/%s", sizeText(downloaded_), sizeText(total_)); }

private:
    std::map<std::string, int> sizes_;
    double downloaded_ = 0;
    double total_ = 0;
};

void download(JsonView update, const Retained<LoadingTask>& step) {
    // Shared ownership keeps the tally alive inside onPack after this function has returned.
    const auto tally = std::make_shared<Tally>(update);
    step->setStatus(tally->status());

    const auto onPack = [step, tally](const std::string& pack) {
        tally->count(pack);
        step->setStatus(tally->status());
    };
    const auto onDone = [step, tag = update["tag"].text()](bool succeeded, const std::string& message) {
        if (succeeded) {
            // Stored on success alone: after a failure the old tag stays, so the next request
            // still names the old version.
            UserPreferences::getInstance()->setSharedString(AssetManager::kResourceVersionKey, tag);
        } else {
            Utils::Tavin2d::showMessage(message);
        }
        step->setFinished();
    };
    AssetManager::getInstance()->downloadAssets(update["resource"], onDone, onPack);
}

}  // namespace

void updateResourcePacks(LoadingTask* step) {
    const auto onReply = [step = Retained{step}](NetworkResponse* reply) {
        if (!reply->succeeded()) {
            step->setFinished();
            logLine("[Error][UpdateAssetScene::checkUpdate] %s", reply->message());
        } else if (reply->data()["resource"].empty()) {
            step->setFinished();
        } else {
            download(reply->data(), step);
        }
    };
    const RequestParams versions{
        {"tag", UserPreferences::getInstance()->getSharedString(AssetManager::kResourceVersionKey)},
        {"basetag", AssetManager::defaultResourceVersion()}};
    NetworkManager::getInstance()->get(Config::Product::UpdateUrl + "/updateresource", versions, onReply);
}

}  // namespace Quillmoor
