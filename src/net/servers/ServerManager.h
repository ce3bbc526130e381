#pragma once

#include <map>
#include <mutex>

#include "net/servers/ServerModel.h"

namespace Quillmoor {

class LoadingTask;

/// The list of game servers, the one in use, and the addresses that the transports take from it.
class ServerManager : public Object, public Singleton<ServerManager> {
public:
    using ListCallback = std::function<void(bool succeeded, const std::string& message)>;
    using SwitchCallback = std::function<void(bool succeeded)>;

    /// Posted with the id of the server that the service has chosen.
    static constexpr const char* kUpdateServerName = "updateServerName";

    /// Answers at once while `isReady()`.
    void downloadServers(ListCallback callback);
    /// Applies the data of a server-list reply.
    bool initWithJson(const Json::Value& data);
    /// Applies the server part of a login reply.
    void updateUserDefaultServerWithJson(const Json::Value& reply);

    /// Takes up the addresses of the current server; for any other id the service is first asked to move the player.
    void setServer(const std::string& id);
    /// Asks the service to move the player. Before a login it shows a toast and never calls back.
    void upload(const std::string& id, SwitchCallback callback);

    ServerModel* getServer(const std::string& id) const;
    ServerModel* getCurrentServer() const { return getServer(currentServerId_); }
    /// A server that is not in the list counts as closed.
    bool isClosed() const;

    /// The HTTP addresses depend on the kind of network.
    void reloadHttpUrl();
    /// Each takes up the current server first when its address is still empty.
    std::string getHttpUrl() { return settled(currentHttpUrl_); }
    std::string getWebsocketUrl() { return settled(currentSocketUrl_); }
    std::string getRawHttpUrl() { return settled(currentRawHttpUrl_); }

    const RetainedVector<ServerModel>& servers() const { return servers_; }
    /// The ids of the servers on which the player has played.
    const std::vector<std::string>& history() const { return history_; }
    /// The list is loaded and the chosen server is confirmed.
    bool isReady() const { return isReady_; }
    void set_isReady(bool ready) { isReady_ = ready; }

    const std::string& loginUrl() const { return loginUrl_; }
    void set_loginUrl(std::string url) { loginUrl_ = std::move(url); }
    const std::string& regionUrl() const { return regionUrl_; }
    void set_regionUrl(std::string url) { regionUrl_ = std::move(url); }
    const std::string& gameUrl() const { return gameUrl_; }
    void set_gameUrl(std::string url) { gameUrl_ = std::move(url); }
    const std::string& serverListUrl() const { return serverListUrl_; }
    void set_serverListUrl(std::string url) { serverListUrl_ = std::move(url); }
    const std::string& currentHttpUrl() const { return currentHttpUrl_; }
    void set_currentHttpUrl(std::string url);
    const std::string& currentSocketUrl() const { return currentSocketUrl_; }
    void set_currentSocketUrl(std::string url) { currentSocketUrl_ = std::move(url); }
    const std::string& currentRawHttpUrl() const { return currentRawHttpUrl_; }
    void set_currentRawHttpUrl(std::string url) { currentRawHttpUrl_ = std::move(url); }
    const std::string& currentServerId() const { return currentServerId_; }
    void set_currentServerId(std::string id);
    const std::map<std::string, std::string>& otherUrls() const { return otherUrls_; }
    void set_otherUrls(std::map<std::string, std::string> urls) { otherUrls_ = std::move(urls); }

    // All that another thread may ask.
    std::string copyOfCurrentHttpUrl() const;
    std::string copyOfCurrentServerId() const;

private:
    void readServers(JsonView records);
    void readServiceUrls(JsonView urls);
    void adoptServer(const std::string& id);
    void switchServer(const std::string& id);
    void requestSwitch(const std::string& id, LoadingTask* step, const SwitchCallback& callback);
    void useCurrentServer();
    void takeCurrentAddresses();
    std::string settled(const std::string& address);

    std::string loginUrl_;
    std::string regionUrl_;
    std::string gameUrl_;
    std::string serverListUrl_;
    std::string currentHttpUrl_;
    std::string currentSocketUrl_;
    std::string currentRawHttpUrl_;
    std::string currentServerId_;
    std::map<std::string, std::string> otherUrls_;
    RetainedVector<ServerModel> servers_;
    std::vector<std::string> history_;
    bool isReady_ = false;
    /// Held while `currentHttpUrl_` or `currentServerId_` is set, or copied for another thread.
    mutable std::mutex mutex_;
};

}  // namespace Quillmoor
