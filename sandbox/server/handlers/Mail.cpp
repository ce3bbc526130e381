/*
 * Answers user/mail with the player's stored mail, or with an empty list when none is stored.
 */
#include "server/Call.h"

namespace Sandbox {

void addMailHandlers(Routes& routes) {
    routes.add("user/mail", [](Call& call) {
        const Json::Value& mails = call.player()["mail"];
        call.data["mail"] = mails.isNull() ? array() : mails;
    });
}

}  // namespace Sandbox
