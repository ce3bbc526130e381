#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

namespace Sandbox {

/// What the server knows and never changes: the package's tables and its own documents, each read on first use.
class Content {
public:
    Content(std::filesystem::path packageFolder, std::filesystem::path contentFolder);

    /// The rows of a table of the package; null when there is no such table.
    const Json::Value& table(const std::string& stem);
    /// Refuses the request when there is no such row.
    const Json::Value& row(const std::string& stem, const Json::Value& id, const std::string& key = "id");
    /// The file of that name and ".json" in sandbox/content/server; null when there is none.
    const Json::Value& document(const std::string& name);

    bool hasStartingPlayer(const std::string& name) const;
    /// The state of a new player, and over it that of the starting player of that name, if there is one.
    Json::Value startingPlayer(const std::string& name);

private:
    const Json::Value& file(const std::filesystem::path& path);

    std::filesystem::path packageFolder_;
    std::filesystem::path contentFolder_;
    std::map<std::filesystem::path, Json::Value> files_;
};

}  // namespace Sandbox
