#pragma once

#include "net/RequestParams.h"

namespace Quillmoor {

class UserModel;

/// The player's way into one of the two chats, which the server may close.
struct ChatChannel {
    const char* path;
    const char* toastWhenBanned;
    bool (UserModel::*isAllowed)() const;
    void (UserModel::*setAllowed)(bool);

    /// Tells a player who is banned. False too with nobody signed in.
    bool admitsPlayer() const;
    /// Any refusal bans the player until the next login.
    void send(RequestParams params) const;
};

}  // namespace Quillmoor
