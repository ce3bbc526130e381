#include "server/Call.h"

namespace Sandbox {

namespace {

enum MissionPlace { kDelivery = 1, kGiver = 2 };
constexpr int kMissionFinished = 27;

Json::Value& missions(Call& call) {
    Json::Value& list = call.player()["task"];
    if (!list.isArray()) list = array();
    return list;
}

/// The giver that a scan hands out for the mission, with the count that it asks for.
const Json::Value& giver(Call& call, const std::string& missionId) {
    const Json::Value* place = find(call.document("scan")["around"]["task"], missionId);
    require(place != nullptr && integer((*place)["type"]) == kGiver, "這裡沒有這個任務");
    return *place;
}

/// A mission given at a place of the map starts with nothing done.
void accept(Call& call) {
    const std::string id = call.text("id");
    const Json::Value& place = giver(call, id);
    call.row("lbsmission", id);
    require(find(missions(call), id) == nullptr, "已經接過這個任務了");
    Json::Value mission = object({{"id", integer(id)},
                                  {"count", integer(place["count"], 1)},
                                  {"num", 0},
                                  {"poi", place["poi"]},
                                  {"poiname", place["poiname"]}});
    call.data["task"] = missions(call).append(std::move(mission));
}

/// Handing over at the receiver finishes the mission, pays its reward and ends it.
void deliver(Call& call) {
    const std::string id = call.text("id");
    require(find(missions(call), id) != nullptr, "沒有這個任務");
    call.data["reward"] = call.player().grant(call.row("lbsmission", id)["reward"]);
    erase(missions(call), id);
    call.event(kMissionFinished, object({{"id", call.integer("id")}}));
}

}  // namespace

void addMissionPlacesHandlers(Routes& routes) {
    routes.add("task/accept", accept);
    routes.add("task/deliver", deliver);
}

}  // namespace Sandbox
