/*
 * Runs two independent update chains, one for configuration archives and one for resource packs.
 * Each takes an entry off its queue, downloads it, saves it as a temporary archive, unpacks it and
 * then starts on the next; the first failure ends the chain. The configuration chain lets a newer
 * call replace an older one by means of `configRound_`, whereas the pack chain refuses a second
 * call while `isBusy_` is set. Leftover archives of earlier runs are removed in `init`.
 */
#include "net/updates/AssetManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <memory>

#include "core/config/Config.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "core/utils/Paths.h"
#include "core/utils/Random.h"
#include "core/utils/Unzip.h"
#include "engine/base/MainThread.h"
#include "engine/base/Scheduler.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

namespace {

constexpr const char* kBundleVersionKey = "Assets_BundleVersion";
constexpr const char* kSaveFailed = "更新失败";
// A downloaded archive waits in the cache folder under one of these names until it is unpacked; see
// `isTemporaryArchive`.
constexpr const char* kConfigArchive = "config_%d_%d.zip";
constexpr const char* kPackArchive = "zip_%d_%d.zip";

// The preference under which the version of an unpacked configuration archive is kept: "items"
// gives "ConfigVersionTag_items".
std::string versionKeyOf(const std::string& archiveName) {
    return formatText("%s_%s", "ConfigVersionTag", archiveName);
}

// Two random numbers make it unlikely that two archives share a file, as in "config_12_345.zip". A
// change to the patterns must keep `isTemporaryArchive` able to recognise them.
std::string temporaryArchive(const char* namePattern) {
    const int first = Utils::Random::randomInt(INT_MAX);
    const int second = Utils::Random::randomInt(INT_MAX);
    return Utils::Path::fileIn(DataManager::getInstance()->cachePath(), formatText(namePattern, first, second));
}

/// Whether the file's name is one that `temporaryArchive` gives: the pattern's text around its two numbers.
bool isTemporaryArchive(std::string_view name) {
    return std::ranges::any_of(std::array{kConfigArchive, kPackArchive}, [name](std::string_view pattern) {
        const std::string_view before = pattern.substr(0, pattern.find('%'));
        // Skips the two characters of the last "%d". For "config_%d_%d.zip" this leaves "config_"
        // and ".zip".
        const std::string_view after = pattern.substr(pattern.rfind('%') + 2);
        // The length test keeps the two parts from overlapping and asks for something between
        // them: "config_.zip" has 11 characters, exactly 7 + 4, and does not match.
        return name.size() > before.size() + after.size() && name.starts_with(before) && name.ends_with(after);
    });
}

/// A failed download counts as an empty archive, and so fails when it is unpacked.
void fetchArchive(const std::string& url, std::function<void(const std::string& bytes)> received) {
    NetworkManager::getInstance()->getRawFile(
        url, [received = std::move(received)](bool succeeded, const std::string& bytes) {
            succeeded ? received(bytes) : received({});
        });
}

void unpackAndDelete(const std::string& archive, const std::string& folder, std::function<void(bool)> done) {
    Utils::Encoding::unzip(archive, folder, /*async=*/true, [archive, done = std::move(done)](bool succeeded) {
        // The archive goes whether or not it could be unpacked, and before `done`, which may start
        // the next one.
        Utils::Path::deleteFilePath(archive);
        done(succeeded);
    });
}

void deliverLater(const char* key, std::function<void()> call) {
    // The shared pointer gives the function a fixed address to serve as the scheduler's target,
    // and the scheduled lambda holds it until the call is made.
    MainThread::post([key, call = std::make_shared<std::function<void()>>(std::move(call))] {
        // Each call is its own target, so that it does not replace one of the same key that is still waiting.
        Scheduler::getInstance()->once(call.get(), key, 0, [call] { (*call)(); });
    });
}

}  // namespace

bool AssetManager::init() {
    // An archive of an earlier run, which was killed before it was unpacked, would stay for good.
    std::error_code error;
    // With an error code, a cache folder that cannot be opened gives an empty loop instead of an
    // exception. A file that cannot be removed is likewise passed over.
    for (const auto& entry : std::filesystem::directory_iterator{DataManager::getInstance()->cachePath(), error}) {
        std::error_code ignored;
        if (isTemporaryArchive(entry.path().filename().string())) std::filesystem::remove(entry.path(), ignored);
    }
    return true;
}

void DataManager::updateAssets(std::function<void(bool, const std::string&)> done, bool /*flag*/) {
    // The archives are unpacked into this folder later, so it is made sure of first.
    Utils::Path::ensurePathExist(configPath());
    AssetManager::getInstance()->updateConfig(std::move(done));
}

std::string AssetManager::defaultResourceVersion() {
    return Config::Product::VersionTagPrefix() + Config::Product::Version();
}

void AssetManager::checkBundleVersion() {
    UserPreferences* preferences = UserPreferences::getInstance();
    // The stored version equals the running one after a completed reset, so later starts of the
    // same version stop here.
    if (preferences->getSharedString(kBundleVersionKey) == Config::Product::Version()) return;
    deleteUpdateDirectory();
    // In this order, an app that dies between the two resets the tag again at its next start.
    preferences->setSharedString(kResourceVersionKey, defaultResourceVersion());
    preferences->setSharedString(kBundleVersionKey, Config::Product::Version());
}

void AssetManager::deleteUpdateDirectory() {
    const std::string& folder = DataManager::getInstance()->resourcePath();
    Utils::Path::deleteFilePath(folder);
    Utils::Path::ensurePathExist(folder);
}

void AssetManager::deleteLibraryDirectory() {
    const DataManager* data = DataManager::getInstance();
    Utils::Path::deleteFilePath(data->libraryPath());
    for (const std::string& folder : {data->configPath(), data->resourcePath(), data->cachePath(), data->dbPath()}) {
        Utils::Path::ensurePathExist(folder);
    }
}

void AssetManager::updateConfig(DoneCallback callback) {
    configCallback_ = std::move(callback);
    configQueue_.clear();
    // Each call takes a new round number, and every later step compares its own with the current
    // one. If a second call comes while the first is downloading, `configRound_` goes from 1 to 2,
    // and the first chain, still carrying 1, stops at its next check.
    const auto takeList = [this, round = ++configRound_](NetworkResponse* reply) {
        if (round != configRound_) return;
        if (!reply->data().isArray()) return finishConfig(false, "配置格式出错");
        queueChangedConfigs(reply->data());
        configQueue_.empty() ? finishConfig(true, "无需更新") : fetchNextConfig();
    };
    NetworkManager::getInstance()->post("config/checkUpdateCDN", {{"version", "123"}}, takeList);
}

void AssetManager::queueChangedConfigs(JsonView entries) {
    for (const JsonView entry : entries) {
        ConfigArchive archive{entry["version"].text(), entry["url"].text(), entry["name"].text()};
        // An entry without a name or an address is skipped and does not fail the update.
        if (archive.name.empty() || archive.url.empty()) continue;
        if (UserPreferences::getInstance()->getSharedString(versionKeyOf(archive.name)) == archive.version) continue;
        configQueue_.push_back(std::move(archive));
    }
}

void AssetManager::fetchNextConfig() {
    // Reached once every queued archive has been unpacked; an update with nothing to fetch is
    // reported in `updateConfig` instead.
    if (configQueue_.empty()) return finishConfig(true, "配置更新成功");
    // Taken off the queue before the download starts, so the queue holds just what is still to
    // come. The callbacks carry their own copy.
    const ConfigArchive archive = std::move(configQueue_.front());
    configQueue_.pop_front();
    fetchArchive(archive.url, [this, archive, round = configRound_](const std::string& bytes) {
        if (round == configRound_) unpackConfig(archive, bytes);
    });
}

void AssetManager::unpackConfig(const ConfigArchive& archive, const std::string& bytes) {
    const std::string file = temporaryArchive(kConfigArchive);
    if (!Utils::File::saveData(bytes, file)) {
        logLine("[Error][AssetManager::fetchNextConfig] Save %s failed", file);
        return finishConfig(false, kSaveFailed);
    }
    unpackAndDelete(file, DataManager::getInstance()->configPath(),
                    [this, archive, round = configRound_](bool unpacked) {
                        // The files of an outdated round are already unpacked, but their version
                        // is not recorded and the chain goes no further.
                        if (round != configRound_) return;
                        if (!unpacked) return finishConfig(false, "压缩文件解压失败");
                        // Recorded only after unpacking has succeeded. If the third of five
                        // archives fails, the next update skips the first two, provided their
                        // versions are unchanged, and tries the third again.
                        UserPreferences::getInstance()->setSharedString(versionKeyOf(archive.name), archive.version);
                        logLine("[Info][AssetManager::Config] Updated %s", archive.name);
                        fetchNextConfig();
                    });
}

void AssetManager::finishConfig(bool succeeded, const std::string& message) {
    // The member is emptied before the call, because the callback may itself call `updateConfig`,
    // and clearing afterwards would wipe out the new callback. What a failure leaves in the queue
    // is cleared by the next `updateConfig`.
    if (const DoneCallback callback = std::exchange(configCallback_, nullptr)) callback(succeeded, message);
}

void AssetManager::downloadAssets(const Json::Value& list, DoneCallback done, ProgressCallback progress) {
    // The refusal goes straight to the new caller; the callbacks and the queue of the running
    // download are untouched.
    if (isBusy_) {
        if (done) done(false, "正在更新");
        return;
    }
    isBusy_ = true;
    done_ = std::move(done);
    progress_ = std::move(progress);
    for (const JsonView address : JsonView{list}) {
        // Entries that are not text are skipped. If none remain, `fetchNextDownload` reports
        // success at once.
        if (address.isText()) downloadQueue_.push_back(address.text());
    }
    fetchNextDownload();
}

void AssetManager::fetchNextDownload() {
    if (downloadQueue_.empty()) return finishDownload(true, "");
    const std::string address = std::move(downloadQueue_.front());
    downloadQueue_.pop_front();
    // No round number is needed here, since `isBusy_` keeps a second list out until this one has
    // ended.
    fetchArchive(address, [this, address](const std::string& bytes) { unpackPack(address, bytes); });
}

void AssetManager::unpackPack(const std::string& address, const std::string& bytes) {
    const std::string file = temporaryArchive(kPackArchive);
    if (!Utils::File::saveData(bytes, file)) {
        logLine("[Error][AssetManager::fetchNextDownload] Open %s failed", file);
        return finishDownload(false, kSaveFailed);
    }
    logLine("[Info][AssetManager::Resource] Updated %s", address);
    unpackAndDelete(file, DataManager::getInstance()->libraryPath(), [this, address](bool unpacked) {
        // One bad pack ends the whole download; packs unpacked before it stay in place.
        if (!unpacked) return finishDownload(false, "解压文件失败");
        // Binds copies of the callback and the address: after the last pack, `finishDownload`
        // empties `progress_` before the delivery takes place.
        if (progress_) deliverLater("update_asset_progress_callback", std::bind_front(progress_, address));
        fetchNextDownload();
    });
}

void AssetManager::finishDownload(bool succeeded, const std::string& message) {
    // `done_` is copied into the delivery before it is emptied below. As the call comes later,
    // `isBusy_` is already false by then, and the callback can start another download.
    if (done_) deliverLater("update_asset_callback", std::bind_front(done_, succeeded, message));
    downloadQueue_.clear();
    isBusy_ = false;
    done_ = nullptr;
    progress_ = nullptr;
}

}  // namespace Quillmoor
