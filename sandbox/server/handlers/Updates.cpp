/*
 * Answers the client's update checks from the world's lists of downloads, either with the config
 * entries or with the resource packs it lacks.
 */
#include "server/Call.h"

namespace Sandbox {

namespace {

void listConfigs(Call& call) {
    call.data = array();
    for (const auto& [name, entry] : call.world().downloads.configs) call.data.append(entry);
}

/// The packs published after the last one that has the client's tag.
void listPacks(Call& call) {
    const Json::Value upToDate = object({{"resource", array()}, {"info", array()}, {"tag", call.text("tag")}});
    call.data = upToDate;
    for (const Downloads::Pack& pack : call.world().downloads.packs) {
        call.data["resource"].append(pack.url);
        call.data["info"].append(array({pack.url, pack.size}));
        call.data["tag"] = pack.tag;
        // Meeting the client's tag drops what was gathered so far: of packs a, b, c, tag b leaves
        // c. An unknown tag gets them all.
        if (pack.tag == call.text("tag")) call.data = upToDate;
    }
}

}  // namespace

void addUpdatesHandlers(Routes& routes) {
    routes.addOpen("config/checkUpdateCDN", listConfigs);
    routes.addOpen("updateresource", listPacks);
}

}  // namespace Sandbox
