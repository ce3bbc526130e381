#include "server/Call.h"

namespace Sandbox {

namespace {

/// Seconds that a stay somewhere else lasts.
constexpr int kStay = 1800;
/// The cost that a client names for a plane ticket.
constexpr int kPlaneTicket = -1;
constexpr const char* kPlaneTicketItem = "304004";

/// The client prices the trip; the server charges what it names.
void travel(Call& call) {
    const int gold = call.integer("gold");
    require(gold >= kPlaneTicket, "旅費不對");
    if (gold == kPlaneTicket) {
        call.player().spendItem(kPlaneTicketItem);
    } else {
        call.player().spend(Resource::kGold, gold);
    }
    const Json::Int64 due = call.now() + kStay;
    call.player()["travel"] =
        object({{"lat", call.real("lat")}, {"lng", call.real("lng")}, {"cd", due}, {"gold", gold}});
    call.data["cd"] = due;
}

void cancelTravel(Call& call) {
    call.player()["travel"]["cd"] = 0;
}

/// The picture is noted on the favourite place that the map uploaded it for.
void noteFavoriteIcon(Call& call) {
    Json::Value* place = find(call.player()["private"]["map"]["favoriteList"], call.text("id"));
    require(place != nullptr, "沒有這個收藏");
    (*place)["icon"] = call.text("icon");
}

}  // namespace

void addTravelHandlers(Routes& routes) {
    routes.add("scan/travel", travel);
    routes.add("scan/travelcancel", cancelTravel);
    routes.add("favorite/icon", noteFavoriteIcon);
}

}  // namespace Sandbox
