#pragma once

#include "game/social/friends/FriendHelpModel.h"

namespace Quillmoor {

/// Fetches the friends whose pets the lineup screen offers. The contacts are kept by `UserManager`.
class FriendManager : public Object, public Singleton<FriendManager> {
public:
    using HelpCallback =
        std::function<void(const RetainedVector<FriendHelpModel>& helpers, const std::string& message)>;

    /// Every helper has a pet, and a failure gives none. The server knows who asks, so the id is not sent.
    void downloadHelpInfo(const std::string& userId, HelpCallback callback);
};

}  // namespace Quillmoor
