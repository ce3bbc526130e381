/*
 * Decides whether the player may write in a channel, and sends the message. `send` doesn't ask by
 * itself, so callers ask `admitsPlayer` first.
 */
#include "game/social/chat/ChatChannel.h"

#include "core/script/Tavin2d.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

bool ChatChannel::admitsPlayer() const {
    const UserModel* user = currentUser();
    if (!user) return false;
    if ((user->*isAllowed)()) return true;
    Utils::Tavin2d::showMessage(toastWhenBanned);
    return false;
}

void ChatChannel::send(RequestParams params) const {
    // The player may be gone when the reply comes, so the user is held weakly and the setter is
    // copied.
    const auto onReply = [allow = setAllowed, sender = Weak{currentUser()}](NetworkResponse* reply) {
        if (reply->code() <= Network::Code::kSuccess) return;
        Utils::Tavin2d::showMessage(reply->message());
        if (sender) (sender.get()->*allow)(false);
    };
    NetworkManager::getInstance()->get(path, std::move(params), onReply);
}

}  // namespace Quillmoor
