#pragma once

#include "core/Engine.h"
#include "core/seams/Account.h"

namespace Quillmoor {

class CountDownTimer;
class FriendModel;
class UserModel;
enum class ChatType;

/// Signs the player in, downloads the player's record and keeps it. See CurrentUser.h for the short way to it.
class UserManager : public Object, public Singleton<UserManager>, public Account {
public:
    using Callback = std::function<void(bool succeeded)>;
    /// The user is null when the download failed.
    using DownloadCallback = std::function<void(UserModel* user, const std::string& message)>;

    /// Posted when a new record is in place.
    static constexpr const char* kRefreshAllButtons = "RefreshAllButtons";

    // A failure has been shown as a toast by the time that it is reported.
    void login(const std::string& account, const std::string& password, Callback callback);
    void regist(const std::string& account, const std::string& password, Callback callback);
    void downloadUserInfo(DownloadCallback callback);

    /// Makes the role that the role-creation screen has described, if the account has none yet.
    void createUser(Callback callback);
    /// Opens the WebSocket and keeps it open until it is closed on purpose.
    void connectWebsocket();
    /// Logging out is the application's work.
    bool logout() { return true; }

    /// Null until the first download. It outlasts a logout, until the next download replaces it.
    UserModel* user() const { return user_; }

    bool needLogin() const { return needLogin_; }
    void set_needLogin(bool needLogin) { needLogin_ = needLogin; }
    std::string userId() const override { return userId_; }
    void set_userId(std::string id) { userId_ = std::move(id); }

    // Contacts: the players met in a chat. The private ones are also kept in the local database.

    /// Adds the stored contacts, after dropping those of another player.
    void loadFriends();
    FriendModel* getFriend(const std::string& id) const;
    /// The latest chat first.
    RetainedVector<FriendModel> getFriendList(ChatType type) const;
    /// False when the contact is known already, or could not be stored.
    bool addFriend(FriendModel* contact);
    /// Adds the contact, or brings the known one up to date. False when it has no id, or could not be stored.
    bool updateFriend(FriendModel* contact, bool persist);
    void updateSessionTime(const std::string& id, int time);

    /// A place as the player reads it: the province's name and the city.
    static std::string getLocationInfo(const std::string& provinceId, const std::string& city);

    std::optional<std::string> playerId() const override;
    std::optional<int> playerLevel() const override;
    void requireLogin() override { needLogin_ = true; }

private:
    void adoptAccount(JsonView data, const std::string& account, const std::string& password);
    void adoptUser(JsonView data, JsonView events, int code);

    Retained<UserModel> user_;
    bool needLogin_ = true;
    std::string userId_;
    Weak<CountDownTimer> keepAlive_;
    RetainedMap<std::string, FriendModel> friends_;
    std::string friendsOwner_;
};

}  // namespace Quillmoor
