#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

namespace Sandbox {

class Content;

/// Every player's state by uid, kept in a file each, and the tokens given out in this run.
/// The account itself is in the state's "private" member: "username", "password", "hasRole", "serverId", "history".
class Accounts {
public:
    /// With an empty folder nothing is read or written.
    Accounts(std::filesystem::path folder, Content& content);

    /// Empty when there is no such account.
    std::string uidOf(const std::string& username) const;
    /// Makes the account, without a password, unless it exists; answers its uid.
    std::string open(const std::string& username);
    /// The first password offered to an account becomes its own.
    bool tryPassword(const std::string& uid, const std::string& password);

    const std::string& tokenOf(const std::string& uid);
    /// The player has logged in since the server started.
    bool hasToken(const std::string& uid) const { return tokens_.contains(uid); }
    bool isToken(const std::string& uid, const std::string& token) const;

    const std::map<std::string, Json::Value>& all() const { return states_; }
    /// Refuses the request when there is no such player.
    const Json::Value& state(const std::string& uid) const;
    void save(const std::string& uid, Json::Value state);

private:
    std::filesystem::path folder_;
    Content& content_;
    std::map<std::string, Json::Value> states_;
    std::map<std::string, std::string> tokens_;
};

}  // namespace Sandbox
