/*
 * Reads one row of the server list and derives from it the addresses to connect to and whether
 * this build's version and channel fit. HTTP addresses are built anew on each call, since they
 * depend on the network at that moment, which is why `ServerManager` has to reload its copies.
 */
#include "net/servers/ServerModel.h"

#include <algorithm>

#include "core/config/Config.h"
#include "core/seams/Shell.h"
#include "core/utils/Text.h"

namespace Quillmoor {

namespace {

constexpr int kUsualHttpPort = 80;

std::string httpAddress(const std::string& host, int port) {
    return port == kUsualHttpPort ? "http://" + host : formatText("http://%s:%d", host, port);
}

std::vector<std::string> channelIds(JsonView list) {
    std::vector<std::string> ids;
    for (const JsonView channel : list) ids.push_back(channel.id());
    return ids;
}

// The upper bound is excluded: ["1.2.0", "1.5.0"] takes 1.2.0 and 1.4.9 but not 1.5.0. A range
// with no bounds, or more than two, matches nothing.
bool holdsOurVersion(const std::vector<std::string>& range) {
    const auto isAtLeast = [version = Config::Product::AppVersion()](const std::string& bound) {
        return Utils::String::compareVersion(version, bound);
    };
    if (range.size() == 1) return isAtLeast(range[0]);
    return range.size() == 2 && isAtLeast(range[0]) && !isAtLeast(range[1]);
}

bool holdsOurChannel(const std::vector<std::string>& channels) {
    return std::ranges::find(channels, Config::Product::Channel) != channels.end();
}

}  // namespace

bool ServerModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    httpHost_ = row["server_host"].text();
    httpPort_ = row["server_port"].integer();
    socketHost_ = row["websocket_host"].text();
    socketPort_ = row["websocket_port"].integer();
    // Without an "ip" the host name and its port stand in, so both kinds of network use the same
    // address. "port" counts only together with "ip".
    const bool hasIP = !row["ip"].isNull();
    httpIP_ = hasIP ? row["ip"].text() : httpHost_;
    httpIPPort_ = hasIP ? row["port"].integer(kUsualHttpPort) : httpPort_;

    isNew_ = row["isnew"].boolean();
    recommend_ = row["recommend"].boolean();
    closed_ = row["closed"].boolean();
    inner_ = row["inner"].boolean();
    full_ = row["full"].boolean();
    cdkey_ = row["cdkey"].integer() != 0;
    os_ = row["os"].integer() != 0;
    regionId_ = row["region"].integer(1);

    // The ranges are appended one by one, so reading a second row into the same object would
    // otherwise keep the old ones.
    versionRanges_.clear();
    for (const JsonView range : row["app_version"]) versionRanges_.push_back(range.texts());
    channelBlacklist_ = channelIds(row["channel_blacklist"]);
    channelWhitelist_ = channelIds(row["channel_whitelist"]);
    return true;
}

std::string ServerModel::getRawHttpUrl() const {
    return Shell::get().isWifiConnected() ? httpAddress(httpHost_, httpPort_) : httpAddress(httpIP_, httpIPPort_);
}

std::string ServerModel::getHttpUrl() const {
    return getRawHttpUrl() + "/api";
}

std::string ServerModel::getWebsocketUrl() const {
    return formatText("ws://%s:%d", socketHost_, socketPort_);
}

// No ranges means that every version fits. Otherwise one matching range is enough.
bool ServerModel::isVersionSupport() const {
    return versionRanges_.empty() || std::ranges::any_of(versionRanges_, holdsOurVersion);
}

bool ServerModel::isChannelSupport() const {
    // A whitelist with entries decides alone, and the blacklist is not looked at. A channel on
    // both lists is therefore supported.
    return channelWhitelist_.empty() ? !holdsOurChannel(channelBlacklist_) : holdsOurChannel(channelWhitelist_);
}

}  // namespace Quillmoor
