#pragma once

#include "server/Data.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/Routes.h"
#include "server/World.h"

namespace Sandbox {

/// One request in the hands of its handler. Nothing is saved or pushed until the handler has returned.
class Call {
public:
    Call(const Request& request, World& world) : request_(request), world_(world) {}

    // Parameters; one that is missing or unreadable gives the fallback.

    bool has(std::string_view name) const { return request_.parameters.contains(name); }
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    int integer(std::string_view name, int fallback = 0) const;
    double real(std::string_view name, double fallback = 0) const;
    /// A parameter that holds JSON text; null when it does not.
    Json::Value json(std::string_view name) const;

    /// Who is asking.
    Player& player();
    /// Anyone with an account; `world().accounts.all()` lists them.
    Player& player(const std::string& uid);

    const Json::Value& table(const std::string& stem) { return world_.content.table(stem); }
    /// Refuses the request when there is no such row.
    const Json::Value& row(const std::string& stem, const Json::Value& id, const std::string& key = "id") {
        return world_.content.row(stem, id, key);
    }
    /// The file of that name and ".json" in sandbox/content/server.
    const Json::Value& document(const std::string& name) { return world_.content.document(name); }
    /// In seconds.
    Json::Int64 now() const { return world_.now(); }
    World& world() { return world_; }
    /// The address at which the server offers a pet head of the package as a player's picture, as a picture service
    /// would: players' pictures reach the client as addresses.
    std::string avatarAddress(const std::string& name);

    /// The reply's "data".
    Json::Value data{Json::objectValue};
    /// Adds to the reply's "event".
    void event(int type, Json::Value params);
    /// Gives the asking player experience, with the events of that and of each level that it fills.
    void gainExperience(int amount);

    /// To the asking player's sockets.
    void push(int code, Json::Value payload) { pushTo(player().uid(), code, std::move(payload)); }
    void pushTo(const std::string& uid, int code, Json::Value payload);
    void pushToAll(int code, Json::Value payload) { pushTo({}, code, std::move(payload)); }

private:
    friend class Routes;

    Outcome finish();

    const Request& request_;
    World& world_;
    std::map<std::string, Player> players_;
    Json::Value events_{Json::arrayValue};
    std::vector<Push> pushes_;
};

}  // namespace Sandbox
