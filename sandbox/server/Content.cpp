/*
 * Looks up JSON documents under two folders, the package's and the server's own. Tables, rows,
 * documents and starting players all pass through file, which keeps what it has parsed in files_
 * for the life of the object. Changes on disk after the first read are therefore not seen, and
 * returned references stay valid because the map does not move its elements.
 */
#include "server/Content.h"

#include <algorithm>
#include <set>

#include "server/Data.h"
#include "server/Refusal.h"

namespace Sandbox {

namespace {

constexpr const char* kNewPlayer = "new";

/// In the order of their names; none when the folder is missing.
std::set<std::filesystem::path> entriesOf(const std::filesystem::path& folder) {
    std::error_code ignored;
    return {std::filesystem::directory_iterator{folder, ignored}, std::filesystem::directory_iterator{}};
}

}  // namespace

Content::Content(std::filesystem::path packageFolder, std::filesystem::path contentFolder)
    : packageFolder_(std::move(packageFolder)), contentFolder_(std::move(contentFolder)) {}

const Json::Value& Content::table(const std::string& stem) {
    return file(packageFolder_ / "Config" / (stem + ".json"));
}

const Json::Value& Content::row(const std::string& stem, const Json::Value& id, const std::string& key) {
    const Json::Value* found = find(table(stem), id, key);
    require(found != nullptr, "the table " + stem + " has no row " + text(id));
    return *found;
}

const Json::Value& Content::document(const std::string& name) {
    return file(contentFolder_ / (name + ".json"));
}

// The name comes from outside, so it is compared with the folders' names and never made into a path.
bool Content::hasStartingPlayer(const std::string& name) const {
    const auto isNamed = [&](const std::filesystem::path& folder) { return folder.filename().string() == name; };
    // The base state that every player gets is not a starting player itself.
    return name != kNewPlayer && std::ranges::any_of(entriesOf(contentFolder_ / "players"), isNamed);
}

Json::Value Content::startingPlayer(const std::string& name) {
    Json::Value state = object();
    const auto layOver = [&](const std::string& folder) {
        // Pieces are merged in the order of their names, so where two set the same member the
        // later file wins.
        for (const auto& piece : entriesOf(contentFolder_ / "players" / folder)) merge(state, file(piece));
    };
    layOver(kNewPlayer);
    if (hasStartingPlayer(name)) layOver(name);
    return state;
}

const Json::Value& Content::file(const std::filesystem::path& path) {
    const auto found = files_.find(path);
    // A missing file is kept as null and not looked for again. One that is not JSON throws before
    // it is stored, so the next call reads it anew.
    return found != files_.end() ? found->second : files_.emplace(path, readJsonFile(path)).first->second;
}

}  // namespace Sandbox
