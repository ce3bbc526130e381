#pragma once

#include "server/Messages.h"

namespace Sandbox {

/// The files on offer, and what the update services say about them.
struct Downloads {
    static constexpr std::string_view kFolder = "files/";

    struct Pack {
        std::string tag;
        std::string url;
        int size = 0;
    };

    /// Answers the request for a file, or for the part of it that a "Range" header names.
    Reply serve(const Request& request);

    /// By path.
    std::map<std::string, std::string> files;
    std::optional<std::size_t> nextCut;

    /// The entry of each configuration archive, by name.
    std::map<std::string, Json::Value> configs;
    /// Oldest first.
    std::vector<Pack> packs;
    /// The members that login replies carry.
    Json::Value app{Json::objectValue};
};

}  // namespace Sandbox
