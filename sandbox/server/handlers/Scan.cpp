#include "server/Call.h"
#include "server/Wire.h"
#include "server/handlers/Missions.h"
#include "server/handlers/Nests.h"

namespace Sandbox {

namespace {

/// Where the player stands: the travelled place while its stay lasts, else the device's last position.
std::pair<double, double> standpoint(Call& call) {
    Player& player = call.player();
    const Json::Value& travel = player["travel"];
    if (integer(travel["cd"]) > call.now()) return {real(travel["lat"]), real(travel["lng"])};
    const Json::Value& last = player.user()["lastPosition"];
    return {real(last["lat"]), real(last["lng"])};
}

/// The places of the document "scan", moved to lie around the point, each leaving the map after the document's
/// lifetime.
Json::Value placesAround(Call& call, double latitude, double longitude) {
    const Json::Value& scan = call.document("scan");
    const Json::Int64 leaves = call.now() + integer(scan["lifetime"]);
    Json::Value places = object();
    for (const std::string& kind : scan["around"].getMemberNames()) {
        Json::Value& list = places[kind] = array();
        for (Json::Value place : scan["around"][kind]) {
            // A market's place is the "data" of its entry.
            Json::Value& point = place.isMember("data") ? place["data"] : place;
            point["lat"] = latitude + real(point["dlat"]);
            point["lng"] = longitude + real(point["dlng"]);
            point.removeMember("dlat");
            point.removeMember("dlng");
            point["time"] = leaves;
            list.append(place);
        }
    }
    return places;
}

/// "sparam" as the client builds it: the scan's JSON in a XOR envelope, percent-encoded, which the form's own
/// encoding has wrapped once more.
Json::Value scanParameters(Call& call) {
    const std::optional<std::string> envelope = Wire::percentDecoded(call.text("sparam"));
    require(envelope.has_value(), "掃描參數無效");
    const std::optional<std::string> text = Wire::openEnvelope(*envelope);
    require(text.has_value(), "掃描參數無效");
    std::optional<Json::Value> params = parse(*text);
    require(params.has_value() && params->isObject(), "掃描參數無效");
    return *params;
}

}  // namespace

void addScanHandlers(Routes& routes) {
    // Everything the map shows when it opens.
    routes.add("scan/all", [](Call& call) {
        Player& player = call.player();
        const auto [latitude, longitude] = standpoint(call);
        const Json::Value& map = player["private"]["map"];
        Json::Value places = placesAround(call, latitude, longitude);
        call.data["shopList"] = places["shopList"];
        call.data["scanList"] = std::move(places);
        for (const char* member : {"favoriteList", "nestcount", "wish"}) call.data[member] = map[member];
        call.data["nest"] = nestsOf(player);
        call.data["daoguan"] = dojosOf(call);
        call.data["market"] = marketOf(call);
        call.data["boss"] = player["private"]["boss"];
        call.data["task"] = missionsOf(call);
    });

    // The places around where the enciphered parameters say the player looks.
    routes.add("scan/event", [](Call& call) {
        const Json::Value params = scanParameters(call);
        merge(call.data, placesAround(call, real(params["lat"]), real(params["lng"])));
    });
}

}  // namespace Sandbox
