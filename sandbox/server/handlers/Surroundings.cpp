#include <set>

#include "server/Call.h"

namespace Sandbox {

namespace {

/// The point asked about, else where the player last stood.
std::pair<double, double> pointOf(Call& call) {
    const Json::Value& last = call.player().user()["lastPosition"];
    return {call.real("lat", real(last["lat"])), call.real("lng", real(last["lng"]))};
}

/// Where the scan's places lie around: the travelled place while its stay lasts, else the device's last position.
std::pair<double, double> standpoint(Call& call) {
    const Json::Value& travel = call.player()["travel"];
    if (integer(travel["cd"]) > call.now()) return {real(travel["lat"]), real(travel["lng"])};
    const Json::Value& last = call.player().user()["lastPosition"];
    return {real(last["lat"]), real(last["lng"])};
}

bool inside(double value, double low, double high) {
    return low <= value && value <= high;
}

}  // namespace

void addSurroundingsHandlers(Routes& routes) {
    // The players of the document "near", around the point.
    routes.add("friend/near", [](Call& call) {
        const auto [latitude, longitude] = pointOf(call);
        Json::Value near = array();
        for (const Json::Value& player : call.document("near")["players"]) {
            near.append(object({{"id", player["id"]},
                                {"name", player["name"]},
                                {"sex", player["sex"]},
                                {"icon", call.avatarAddress(text(player["avatar"]))},
                                {"lastPosition", object({{"lat", latitude + real(player["dlat"])},
                                                         {"lng", longitude + real(player["dlng"])}})}}));
        }
        call.data["near"] = std::move(near);
    });

    // The place types of the scan's places that lie within the bounds, once each, around where the player stands.
    routes.add("scan/poiinfo", [](Call& call) {
        const auto [latitude, longitude] = standpoint(call);
        Json::Value ids = array();
        std::set<int> seen;
        const Json::Value& around = call.document("scan")["around"];
        for (const std::string& kind : around.getMemberNames()) {
            for (const Json::Value& place : around[kind]) {
                const bool within = inside(latitude + real(place["dlat"]), call.real("minlat"), call.real("maxlat")) &&
                                    inside(longitude + real(place["dlng"]), call.real("minlng"), call.real("maxlng"));
                if (within && seen.insert(integer(place["poi"])).second) ids.append(integer(place["poi"]));
            }
        }
        call.data["poiIds"] = std::move(ids);
    });
}

}  // namespace Sandbox
