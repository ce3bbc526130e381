/*
 * Answers friend/help with the "friends" document as it stands, reading no player state.
 */
#include "server/Call.h"

namespace Sandbox {

void addFriendsHandlers(Routes& routes) {
    routes.add("friend/help", [](Call& call) { call.data["friendList"] = call.document("friends"); });
}

}  // namespace Sandbox
