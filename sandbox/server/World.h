/*
 * Gathers the state that handlers and server controls share: content, accounts, downloads, port
 * and clock.
 */
#pragma once

#include <ctime>

#include "server/Accounts.h"
#include "server/Content.h"
#include "server/Downloads.h"

namespace Sandbox {

/// All that outlasts a request.
struct World {
    static constexpr const char* kHost = "127.0.0.1";

    // An empty data folder is passed on as it is, since joining it would give the relative path
    // "players".
    World(const std::filesystem::path& data, const std::filesystem::path& package,
          const std::filesystem::path& documents)
        : dataFolder(data), content(package, documents), accounts(data.empty() ? data : data / "players", content) {}

    std::time_t now() const { return stoppedTime.value_or(std::time(nullptr)); }
    std::string url() const { return std::string{"http://"} + kHost + ":" + std::to_string(port); }

    /// Empty when nothing is to be written.
    std::filesystem::path dataFolder;
    // Must stay declared before accounts, whose constructor is given it.
    Content content;
    Accounts accounts;
    Downloads downloads;
    int port = 0;
    std::optional<std::time_t> stoppedTime;
};

}  // namespace Sandbox
