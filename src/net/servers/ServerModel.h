#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// One game server of the server list.
class ServerModel : public Record<ServerModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// By host name on Wi-Fi, by IP address on a mobile network.
    std::string getRawHttpUrl() const;
    /// The base address of the game's API.
    std::string getHttpUrl() const;
    std::string getWebsocketUrl() const;

    /// Whether the server is meant for this build. Only scripts filter the list by these.
    bool isVersionSupport() const;
    bool isChannelSupport() const;

    const std::string& httpHost() const { return httpHost_; }
    void set_httpHost(std::string value) { httpHost_ = std::move(value); }
    int httpPort() const { return httpPort_; }
    void set_httpPort(int value) { httpPort_ = value; }
    const std::string& httpIP() const { return httpIP_; }
    void set_httpIP(std::string value) { httpIP_ = std::move(value); }
    int httpIPPort() const { return httpIPPort_; }
    void set_httpIPPort(int value) { httpIPPort_ = value; }
    const std::string& socketHost() const { return socketHost_; }
    void set_socketHost(std::string value) { socketHost_ = std::move(value); }
    int socketPort() const { return socketPort_; }
    void set_socketPort(int value) { socketPort_ = value; }
    int regionId() const { return regionId_; }
    void set_regionId(int value) { regionId_ = value; }
    bool isNew() const { return isNew_; }
    void set_isNew(bool value) { isNew_ = value; }
    bool recommend() const { return recommend_; }
    void set_recommend(bool value) { recommend_ = value; }
    bool closed() const { return closed_; }
    void set_closed(bool value) { closed_ = value; }
    bool inner() const { return inner_; }
    void set_inner(bool value) { inner_ = value; }
    bool full() const { return full_; }
    void set_full(bool value) { full_ = value; }
    bool cdkey() const { return cdkey_; }
    void set_cdkey(bool value) { cdkey_ = value; }
    bool os() const { return os_; }
    void set_os(bool value) { os_ = value; }

private:
    std::string httpHost_;
    int httpPort_ = 0;
    std::string httpIP_;
    int httpIPPort_ = 0;
    std::string socketHost_;
    int socketPort_ = 0;
    int regionId_ = 1;
    bool isNew_ = false;
    bool recommend_ = false;
    bool closed_ = false;
    bool inner_ = false;
    bool full_ = false;
    bool cdkey_ = false;
    bool os_ = false;
    /// Each is [lowest] or [lowest, first one too new].
    std::vector<std::vector<std::string>> versionRanges_;
    std::vector<std::string> channelBlacklist_;
    std::vector<std::string> channelWhitelist_;
};

}  // namespace Quillmoor
