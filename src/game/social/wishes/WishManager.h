#pragma once

#include "game/social/wishes/WishModels.h"

namespace Quillmoor {

/// The player's own wish, the wishes of friends nearby, and whose wishes the player has answered today.
class WishManager : public Object, public Singleton<WishManager> {
public:
    /// What `initWithJson` takes its input for.
    enum class Reading { OwnWish = 1, NearFriends = 2 };

    static constexpr const char* kUpdateMyWish = "updateMyWish";

    Reading type() const { return type_; }
    void set_type(Reading type) { type_ = type; }
    bool initWithJson(const Json::Value& value);
    /// False, with nothing changed, when the text is not JSON.
    bool initWithString(const std::string& text, Reading type);
    /// Reads the member "wish" whatever `type` says, which is what the reply to a scan needs.
    void readOwnWish(JsonView data);

    /// Null when the player has none.
    WishModel* myWish() const { return myWish_; }
    void deleteWish() { myWish_.reset(); }
    /// Takes the push that tells of a blessing or a donation.
    void addMyWishRecordJson(const Json::Value& value);
    /// Everything that can be wished for.
    static RetainedVector<WishConfigModel> getAllMyWishModel();

    /// Each reading adds to it.
    RetainedVector<WishNearFriendModel> friendWishList() const { return friendWishList_; }

    // The ids of the players who have had a blessing or a donation today.

    /// Replaces both lists with those of the "login" object.
    void initWishJson(const Json::Value& login);
    std::vector<std::string> wishBless() const { return wishBless_; }
    std::vector<std::string> wishBestow() const { return wishBestow_; }
    int blessPlayerCount() const { return static_cast<int>(wishBless_.size()); }
    bool isHaveBlessPlayerId(const std::string& id) const;
    bool isHaveBestowPlayerId(const std::string& id) const;
    void pushBlessPlayerId(std::string id) { wishBless_.push_back(std::move(id)); }
    void pushBestowPlayerId(std::string id) { wishBestow_.push_back(std::move(id)); }

    /// Forgets all of the player who is logging out.
    void clear();

private:
    void readNearFriends(JsonView friends);

    Reading type_ = Reading::OwnWish;
    Retained<WishModel> myWish_;
    RetainedVector<WishNearFriendModel> friendWishList_;
    std::vector<std::string> wishBless_;
    std::vector<std::string> wishBestow_;
};

}  // namespace Quillmoor
