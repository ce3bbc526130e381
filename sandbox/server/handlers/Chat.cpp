/*
 * Delivers chat in two ways: a push to whoever should see the message, or, for a friend without a
 * token, an entry in that friend's stored list, which chat/message later hands over. World
 * messages take the push alone and are not stored.
 */
#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr int kWorldMessagePush = 2;
constexpr int kPrivateMessagePush = 3;

Json::Value messageOf(Call& call) {
    Json::Value sender = object();
    for (const char* member : {"id", "name", "icon", "level", "vip", "sex"})
        sender[member] = call.player().user()[member];
    return object({{"msg", call.text("msg")}, {"time", call.now()}, {"sender", sender}});
}

void writeToFriend(Call& call) {
    const std::string friendId = call.text("fid");
    const Accounts& accounts = call.world().accounts;
    // The sample friends have no accounts, and never answer.
    if (!accounts.all().contains(friendId)) return;
    Json::Value message = messageOf(call);
    message["receiver"] = friendId;
    if (accounts.hasToken(friendId)) {
        call.pushTo(friendId, kPrivateMessagePush, message);
    } else {
        call.player(friendId)["message"].append(message);
    }
}

void writeToWorld(Call& call) {
    call.pushToAll(kWorldMessagePush, messageOf(call));
}

void handOverMessages(Call& call) {
    // std::exchange gives back the stored list and leaves an empty array in its place, so a
    // message is handed over once.
    call.data["message"] = std::exchange(call.player()["message"], array());
}

}  // namespace

void addChatHandlers(Routes& routes) {
    routes.add("chat/friend", writeToFriend);
    routes.add("chat/world", writeToWorld);
    routes.add("chat/message", handOverMessages);
}

}  // namespace Sandbox
