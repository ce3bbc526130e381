#pragma once

#include "server/Messages.h"

namespace Sandbox {

/// The files on offer, and what the update services say about them.
struct Downloads {
    static constexpr std::string_view kFolder = "files/";
    static constexpr std::string_view kUploads = "files/uploads/";

    struct Pack {
        std::string tag;
        std::string url;
        int size = 0;
    };

    /// Answers the request for a file, or for the part of it that a "Range" header names.
    Reply serve(const Request& request);
    /// Keeps the body of a POST under "files/uploads/", as a picture service would, and answers its address there.
    /// Nothing else can be written: packs and the app are the server's own.
    Reply keep(const Request& request, const std::string& serverUrl);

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
