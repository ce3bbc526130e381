#pragma once

#include <deque>

#include "core/Engine.h"

namespace Quillmoor {

/// Brings the configuration files and the resource packs up to date. Main thread only.
class AssetManager : public Singleton<AssetManager> {
public:
    using DoneCallback = std::function<void(bool succeeded, const std::string& message)>;
    using ProgressCallback = std::function<void(const std::string& address)>;

    /// The shared preference that holds the tag of the last resource update.
    static constexpr const char* kResourceVersionKey = "Assets_ResourceVersion";

    /// The tag of the resources that the app was packaged with.
    static std::string defaultResourceVersion();

    /// Goes back to the default tag when the app's version has changed.
    void checkBundleVersion();
    /// These two remove a folder only while it is empty, and leave the app's folders in place.
    void deleteUpdateDirectory();
    void deleteLibraryDirectory();

    /// Fetches and unpacks each configuration archive whose version has changed. Takes over from an earlier call,
    /// whose callback is then never called.
    void updateConfig(DoneCallback callback);
    void fetchNextConfig();

    /// Fetches and unpacks the addresses in `list`, one after another. The callbacks come in a later frame, except the
    /// refusal while another download runs.
    void downloadAssets(const Json::Value& list, DoneCallback done, ProgressCallback progress);
    void fetchNextDownload();

private:
    friend Singleton;

    struct ConfigArchive {
        std::string version;
        std::string url;
        std::string name;
    };

    AssetManager() = default;
    bool init();

    void queueChangedConfigs(JsonView entries);
    void unpackConfig(const ConfigArchive& archive, const std::string& bytes);
    void finishConfig(bool succeeded, const std::string& message);

    void unpackPack(const std::string& address, const std::string& bytes);
    void finishDownload(bool succeeded, const std::string& message);

    std::deque<ConfigArchive> configQueue_;
    DoneCallback configCallback_;
    /// Counts the calls of `updateConfig`, so that what is still under way for an earlier one can be told apart.
    int configRound_ = 0;

    std::deque<std::string> downloadQueue_;
    bool isBusy_ = false;
    DoneCallback done_;
    ProgressCallback progress_;
};

}  // namespace Quillmoor
