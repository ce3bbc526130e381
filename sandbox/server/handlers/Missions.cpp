/*
 * Reads the player's missions and mission shop goods without changing the state, and puts an empty
 * array where a list is missing, so both members are arrays.
 */
#include "server/handlers/Missions.h"

namespace Sandbox {

Json::Value missionsOf(Call& call) {
    const Json::Value& state = call.player().state();
    const Json::Value& missions = state["task"];
    const Json::Value& goods = state["taskMallIds"];
    return object({{"task", missions.isArray() ? missions : array()}, {"ids", goods.isArray() ? goods : array()}});
}

void addMissionsHandlers(Routes& routes) {
    routes.add("task/all", [](Call& call) { call.data["task"] = missionsOf(call); });
}

}  // namespace Sandbox
