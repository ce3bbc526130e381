#include "core/tables/DataManager.h"

#include <atomic>
#include <cstdio>
#include <sstream>

#include "core/config/Config.h"
#include "core/tables/ResourceModel.h"
#include "core/utils/Paths.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"
#include "engine/widgets/LayoutReader.h"

namespace Quillmoor {
namespace {

using Utils::Path::fileIn;
using Utils::Path::fixDoubleSlash;

std::atomic<bool> beingCreated = false;

void makeFolder(std::string& path, const char* failure) {
    if (Utils::Path::ensurePathExist(path)) return;
    Log::write(failure);
    path.clear();
}

std::string firstWordOf(const std::string& file) {
    std::string word;
    std::istringstream{Files::read(file).value_or("")} >> word;
    return word;
}

}  // namespace

bool DataManager::isBeingCreated() {
    return beingCreated;
}

bool DataManager::init() {
    beingCreated = true;
    locateFolders();
    std::printf("[Info][DataManager::init] Library path: %s\n", libraryPath_.c_str());
    makeFolders();
    // What a killed run was writing when it died would otherwise stay for good.
    Files::removeDrafts(libraryPath_);
    adoptVersion();
    copyChecksumList();
    beingCreated = false;
    return true;
}

void DataManager::locateFolders() {
    appPath_ = Utils::Path::getAppPath();
    libraryPath_ = Utils::Path::getLibraryPath();
    configPath_ = formatText("%s/Config", libraryPath_);
    resourcePath_ = formatText("%s/Resources", libraryPath_);
    cachePath_ = formatText("%s/Cache", libraryPath_);
    dbPath_ = formatText("%s/DB", libraryPath_);
    sdcardCachePath_ = Utils::Path::getSDCardCachePath();
}

void DataManager::makeFolders() {
    makeFolder(configPath_, "[ERROR] create lib configPath failed!");
    makeFolder(resourcePath_, "[ERROR] create lib resourcePath failed!");
    makeFolder(cachePath_, "[ERROR] create lib cachePath failed!");
    makeFolder(dbPath_, "[ERROR] create lib dbPath failed!");
}

void DataManager::adoptVersion() const {
    const std::string versionFile = fileIn(configPath_, "version.txt");
    if (firstWordOf(versionFile) == Config::Product::Version()) return;

    // Only an empty folder can be removed, so the preferences, the database and the downloads live on.
    for (const std::string& folder : {configPath_, resourcePath_, cachePath_, dbPath_}) {
        Utils::Path::deleteFilePath(folder);
        Utils::Path::ensurePathExist(folder);
    }
    if (!Files::write(versionFile, Config::Product::Version())) {
        logLine("[ERROR][DataManager::init] open version file failed");
    }
}

void DataManager::copyChecksumList() const {
    const std::string copy = fileIn(configPath_, "md5.json");
    if (Files::exists(copy)) return;
    // In one step, since a copy cut short by a kill would never be replaced.
    if (!Files::write(copy, Files::read("Config/md5.json").value_or("")))
        return logLine("[Error] copy md5.json failed");
    std::puts("[Info] copy md5.json from bundle to lib");
}

ConfigTable& DataManager::addTable(std::string stem, ConfigTable::RowFactory makeRow) {
    return *tables_.emplace_back(std::make_unique<ConfigTable>(std::move(stem), makeRow));
}

void DataManager::resetConfig() {
    for (const auto& table : tables_) table->purge();
}

std::string DataManager::readConfigContent(const std::string& stem) const {
    if (auto downloaded = readDownloadedConfig(stem, [](const Json::Value&) { return true; })) {
        return std::move(downloaded->first);
    }
    return readPackagedConfig(stem);
}

std::optional<Json::Value> DataManager::readConfigRows(const std::string& stem) const {
    const auto areRows = [](const Json::Value& value) { return value.isArray(); };
    if (auto downloaded = readDownloadedConfig(stem, areRows)) return std::move(downloaded->second);

    auto packaged = parseJson(readPackagedConfig(stem));
    if (!packaged || !areRows(*packaged)) return std::nullopt;
    return packaged;
}

std::optional<std::pair<std::string, Json::Value>> DataManager::readDownloadedConfig(
    const std::string& stem, bool (*fits)(const Json::Value&)) const {
    const std::string file = fileIn(configPath_, stem + ".json");
    auto text = Files::read(file);
    if (!text) return std::nullopt;

    auto value = parseJson(*text);
    if (value && fits(*value)) return std::pair{std::move(*text), std::move(*value)};
    // A download damaged on its way would otherwise hide the packaged rows until the next update replaces it.
    logLine("[Error] config (%s) is damaged, the packaged one is read.", file);
    return std::nullopt;
}

std::string DataManager::readPackagedConfig(const std::string& stem) const {
    const std::string packagedFile = formatText("Config/%s.json", stem);
    if (auto packaged = Files::read(packagedFile)) return std::move(*packaged);

    logLine("[ERROR] config (%s) not found.", packagedFile);
    return {};
}

void DataManager::saveConfigToFile(std::string name, const std::string& text) const {
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] += 'a' - 'A';
    const std::string file = fileIn(configPath_, name + ".json");
    if (!Files::write(file, text)) logLine("open %s failed!", file);
}

std::map<std::string, std::string> DataManager::getLocalConfigFileList() const {
    const std::string text = Files::read(fileIn(configPath_, "files.json")).value_or("");
    const auto list = parseJson(text);
    if (!list) {
        Log::write(text.empty() ? "Empty Config/files.json" : "Cannot parse Config/files.json");
        return {};
    }

    std::map<std::string, std::string> files;
    for (const JsonView file : JsonView{*list}) files[file["k"].text()] = file["v"].text();
    return files;
}

std::string DataManager::getResourceInLibraryAndBundle(ResourceKind kind, const std::string& name) {
    if (name.empty()) return {};

    std::string relative = fixDoubleSlash(kind > ResourceKind::None ? getResourceInBundle(kind, name) : name);
    for (const std::string& root : {resourcePath_, appPath_}) {
        std::string file = fixDoubleSlash(formatText("%s/%s", root, relative));
        if (Files::exists(file)) return file;
    }
    if (Utils::Path::isPathExistInAndroidBundle(relative)) return relative;

    logLine("[Error] %s not found", relative);
    return {};
}

std::string DataManager::getResourceInBundle(ResourceKind kind, const std::string& name) {
    const ResourceModel* folder = getById<ResourceModel>(kind);
    return folder ? fixDoubleSlash(folder->path() + '/' + name) : name;
}

Widget* DataManager::getWidget(const std::string& layoutFile) const {
    return LayoutReader::readLayout(layoutFile);
}

std::string findResource(ResourceKind kind, const std::string& name) {
    return DataManager::getInstance()->getResourceInLibraryAndBundle(kind, name);
}

}  // namespace Quillmoor
