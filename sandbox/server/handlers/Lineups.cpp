/*
 * Keeps the player's lineups by type and then by id, with the last one saved under a pair
 * replacing the one before. A lineup of the default type also moves the pets, by writing their
 * positions into "up".
 */
#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr const char* kDefaultType = "default";
constexpr const char* kNoPet = "NONE";

Json::Value& lineups(Player& player) {
    Json::Value& all = player["formation"];
    if (!all.isObject()) all = object();
    return all;
}

/// The client sends "NONE" for an empty position; the lineups it is sent have nulls there.
Json::Value storedPets(const Json::Value& sent) {
    Json::Value pids = array();
    for (const Json::Value& id : sent) pids.append(text(id) == kNoPet ? Json::Value{} : id);
    return pids;
}

/// The default lineup is where the pets stand.
void placeThePets(Player& player, const Json::Value& pids) {
    // Cleared first, so that pets left out of the lineup end at 0. Positions count from 1: [a,
    // null, b] gives a 1 and b 3.
    for (Json::Value& pet : player["petList"]) pet["up"] = 0;
    for (Json::Value::ArrayIndex position = 0; position < pids.size(); ++position) {
        if (!pids[position].isNull()) player.pet(pids[position])["up"] = static_cast<int>(position) + 1;
    }
}

void saveLineup(Call& call) {
    const std::string type = call.text("type");
    const std::string id = call.text("id", "1");
    require(!type.empty(), "陣容類型錯誤");
    const Json::Value pids = storedPets(call.json("pids"));
    // Looks the pets up before anything is written, so that an id which pet() refuses leaves the
    // old lineup in place.
    for (const Json::Value& petId : pids) {
        if (!petId.isNull()) call.player().pet(petId);
    }
    Json::Value lineup = object({{"id", id}, {"type", type}, {"pids", pids}, {"masterSkill", call.json("sids")}});
    if (type == kDefaultType) placeThePets(call.player(), pids);
    lineups(call.player())[type][id] = lineup;
    call.data["formation"] = lineup;
}

}  // namespace

void addLineupsHandlers(Routes& routes) {
    routes.add("formation/all", [](Call& call) { call.data = lineups(call.player()); });
    routes.add("formation/set", saveLineup);
}

}  // namespace Sandbox
