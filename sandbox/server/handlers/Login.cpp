/*
 * Lists the servers, logs players in and moves them between servers. Registering is a login that
 * first insists on an unused name. Login and switching both record the choice through moveToServer
 * in the player's "private" member, where the next login finds it as the default.
 */
#include "server/Call.h"

namespace Sandbox {

namespace {

/// Every server of the list is this one, and a player is the same on all of them.
void listServers(Call& call) {
    const World& world = call.world();
    call.data = call.document("servers");
    for (Json::Value& server : call.data["serverlist"]) {
        server["server_host"] = server["websocket_host"] = World::kHost;
        server["server_port"] = server["websocket_port"] = world.port;
    }
    for (const char* service : {"login", "region", "game", "serverlist"}) call.data["urls"][service] = world.url();
}

void moveToServer(Player& player, const std::string& serverId) {
    Json::Value& account = player["private"];
    account["serverId"] = serverId;
    // Added once, so returning to a server does not repeat it in the history.
    if (!contains(account["history"], serverId)) account["history"].append(serverId);
}

void logIn(Call& call) {
    Accounts& accounts = call.world().accounts;
    require(!call.text("username").empty(), "請輸入賬號");
    // signUp comes here with a name that has no uid yet, so open has to give a uid for new names
    // too.
    const std::string uid = accounts.open(call.text("username"));
    require(accounts.tryPassword(uid, call.text("password")), "賬號或密碼錯誤");

    Player& player = call.player(uid);
    // A reference, so "current" and "history" below already include what moveToServer writes next.
    const Json::Value& account = player["private"];
    moveToServer(player, text(account.get("serverId", call.document("servers")["current"])));
    // Assigned before the merge, because it replaces the whole answer and would wipe the login
    // members.
    call.data = call.world().downloads.app;
    merge(call.data, object({{"uid", uid},
                             {"token", accounts.tokenOf(uid)},
                             {"isnew", integer(account["hasRole"]) != 0 ? 0 : 1},
                             {"static_url", call.world().url() + "/files"},
                             {"current", account["serverId"]},
                             {"history", written(account["history"])}}));
}

void signUp(Call& call) {
    require(call.world().accounts.uidOf(call.text("username")).empty(), "賬號已存在");
    logIn(call);
}

void switchServer(Call& call) {
    const Json::Value* server = find(call.document("servers")["serverlist"], call.text("serverId"));
    // A server that the list does not have is refused like a closed one.
    require(server != nullptr && integer((*server)["closed"]) == 0, "服務器未開放");
    moveToServer(call.player(), call.text("serverId"));
    call.data["currentserver"] = call.text("serverId");
}

}  // namespace

void addLoginHandlers(Routes& routes) {
    routes.addOpen("login/main/serverlist", listServers);
    routes.addOpen("login/main/login", logIn);
    routes.addOpen("login/main/register", signUp);
    routes.add("login/main/setServerId", switchServer);
    routes.addOpen("notify", [](Call& call) { call.data["notify"] = call.document("notice"); });
}

}  // namespace Sandbox
