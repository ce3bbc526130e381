#pragma once

#include <map>
#include <memory>
#include <type_traits>

#include "core/containers/ObjectVector.h"
#include "core/tables/ConfigTable.h"
#include "core/tables/Resources.h"

namespace Tavin {
class Widget;
}

namespace Quillmoor {

/// The one entry to the app's private folders, its configuration tables and its resource files.
///
/// The paths are fixed at creation and any thread may read them; everything else belongs to the main thread.
/// A configuration class is a `Record` that names its file:
///
///     static std::string getModelCacheFileName() { return "font"; }
///
/// Lookups hand out the table's own records, in no particular order. They live until the table is purged.
class DataManager : public Singleton<DataManager> {
public:
    /// For the run log, which must not ask for the instance meanwhile.
    static bool isBeingCreated();

    // A folder that could not be made has the empty path.

    const std::string& appPath() const { return appPath_; }
    const std::string& libraryPath() const { return libraryPath_; }
    const std::string& configPath() const { return configPath_; }
    const std::string& resourcePath() const { return resourcePath_; }
    const std::string& cachePath() const { return cachePath_; }
    const std::string& dbPath() const { return dbPath_; }
    const std::string& sdcardCachePath() const { return sdcardCachePath_; }

    // Tables

    /// Null when the table lacks the id.
    template <class T>
    T* getById(const std::string& id) {
        return static_cast<T*>(table<T>().find(id));
    }

    /// A number or an enumerator stands for its decimal text.
    template <class T, class Number>
        requires(std::is_integral_v<Number> || std::is_enum_v<Number>)
    T* getById(Number id) {
        return getById<T>(std::to_string(static_cast<std::int64_t>(id)));
    }

    template <class T>
    RetainedVector<T> getAll() {
        RetainedVector<T> all;
        for (const auto& [id, row] : table<T>().rows()) all.emplace_back(static_cast<T*>(row.get()));
        return all;
    }

    /// `accept` takes a `const T&`.
    template <class T, class Filter>
    ObjectVector* getByFilter(Filter accept) {
        return table<T>().filter([&accept](const BasicModel& row) { return accept(static_cast<const T&>(row)); });
    }

    /// Null when the table is empty.
    template <class T>
    T* getRandomModel() {
        return static_cast<T*>(table<T>().random());
    }

    /// Reads the table's file again now.
    template <class T>
    void loadCache() {
        table<T>().load();
    }

    /// Drops the table's records; the next lookup reads the file again.
    template <class T>
    void purgeCache() {
        table<T>().purge();
    }

    /// Purges every table.
    void resetConfig();

    // Configuration files

    /// The downloaded file of that stem, else the packaged one, else the empty text and a log line. A download that
    /// does not parse is passed over for the packaged file, with a log line that names it.
    std::string readConfigContent(const std::string& stem) const;
    /// The rows of the table of that stem, from the file that `readConfigContent` reads, except that a download must
    /// hold an array too. Null when that file holds none.
    std::optional<Json::Value> readConfigRows(const std::string& stem) const;
    /// Writes a downloaded file. A capital at the start of the name becomes a small letter.
    void saveConfigToFile(std::string name, const std::string& text) const;
    template <std::same_as<Json::Value> Value>
    void saveConfigToFile(const std::string& name, const Value& value) const {
        saveConfigToFile(name, compactJson(value));
    }
    /// What "files.json" lists.
    std::map<std::string, std::string> getLocalConfigFileList() const;

    /// Downloads newer configuration files; the flag means nothing. Defined beside `AssetManager`.
    void updateAssets(std::function<void(bool success, const std::string& message)> done, bool flag);

    // Resources

    /// The path of the downloaded file, else of the packaged one, else the empty text and a log line.
    std::string getResourceInLibraryAndBundle(ResourceKind kind, const std::string& name);
    /// The path that the file has in the package, whether it exists or not.
    std::string getResourceInBundle(ResourceKind kind, const std::string& name);
    /// The widget tree of a layout file; null when that cannot be read.
    Widget* getWidget(const std::string& layoutFile) const;

private:
    friend Singleton;

    DataManager() = default;
    bool init();
    void locateFolders();
    void makeFolders();
    void adoptVersion() const;
    void copyChecksumList() const;
    /// The download of that stem and its value, when it parses to a value that `fits`. A download that does not is
    /// logged.
    std::optional<std::pair<std::string, Json::Value>> readDownloadedConfig(const std::string& stem,
                                                                            bool (*fits)(const Json::Value&)) const;
    std::string readPackagedConfig(const std::string& stem) const;

    template <class T>
    ConfigTable& table() {
        static ConfigTable& table = addTable(
            T::getModelCacheFileName(), [](const Json::Value& row) -> BasicModel* { return T::createWithJson(row); });
        static_assert(std::is_same_v<decltype(T::createWithJson({})), T*>, "Derive the class through Record<>");
        return table;
    }
    ConfigTable& addTable(std::string stem, ConfigTable::RowFactory makeRow);

    std::string appPath_;
    std::string libraryPath_;
    std::string configPath_;
    std::string resourcePath_;
    std::string cachePath_;
    std::string dbPath_;
    std::string sdcardCachePath_;
    std::vector<std::unique_ptr<ConfigTable>> tables_;
};

/// Short for `DataManager::getById`: `findRow<RaceModel>(raceId)`.
template <class T, class Id>
T* findRow(const Id& id) {
    return DataManager::getInstance()->getById<T>(id);
}

/// The rows of those ids, in their order. An id that the table lacks is skipped.
template <class T, class Ids>
RetainedVector<T> findRows(const Ids& ids) {
    RetainedVector<T> rows;
    for (const auto& id : ids) {
        if (T* row = findRow<T>(id)) rows.emplace_back(row);
    }
    return rows;
}

}  // namespace Quillmoor
