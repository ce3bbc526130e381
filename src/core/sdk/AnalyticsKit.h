#pragma once

#include <optional>
#include <string>

#include "engine/base/Singleton.h"

// What the game needs of an analytics kit. This one keeps what it is told, and sends nothing anywhere.

namespace Quillmoor {

/// The player, as the analytics know one.
class TDCCAccount {
public:
    explicit TDCCAccount(std::string id) : id_(std::move(id)) {}

    void setGameServer(std::string serverId) { gameServer_ = std::move(serverId); }
    void setAccountName(std::string name) { accountName_ = std::move(name); }
    void setLevel(int level) { level_ = level; }

    const std::string& id() const { return id_; }
    const std::string& gameServer() const { return gameServer_; }
    const std::string& accountName() const { return accountName_; }
    int level() const { return level_; }

private:
    std::string id_;
    std::string gameServer_;
    std::string accountName_;
    int level_ = 0;
};

/// The kit itself. Main thread only, once the game has been launched.
class TDCCTalkingDataGA : public Tavin::Singleton<TDCCTalkingDataGA> {
public:
    /// The process's `JavaVM`.
    void setJavaVM(void* vm) { javaVM_ = vm; }
    void onStart(std::string appId, std::string channel) {
        appId_ = std::move(appId);
        channel_ = std::move(channel);
    }
    void setVerboseLogDisabled() { isVerbose_ = false; }
    /// Nothing is left of the account before it.
    void setAccount(std::string id) { account_.emplace(std::move(id)); }

    void* javaVM() const { return javaVM_; }
    const std::string& appId() const { return appId_; }
    const std::string& channel() const { return channel_; }
    bool isVerbose() const { return isVerbose_; }
    /// Null until one is set.
    TDCCAccount* account() { return account_ ? &*account_ : nullptr; }

private:
    void* javaVM_ = nullptr;
    std::string appId_;
    std::string channel_;
    bool isVerbose_ = true;
    std::optional<TDCCAccount> account_;
};

}  // namespace Quillmoor
