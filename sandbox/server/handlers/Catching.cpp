#include "server/handlers/Battle.h"

namespace Sandbox {

namespace {

constexpr int kPetReward = 6;

/// The wild group that a scan handed out under that id, or null.
const Json::Value* scannedGroup(Call& call, const std::string& scanId) {
    const Json::Value& scan = call.document("scan");
    return find(scan["around"]["petList"], scanId, "scanId");
}

/// A won fight catches the place's leading species, which joins the bag beside the usual prize.
void grab(Call& call) {
    const Json::Value* place = scannedGroup(call, call.text("scanId"));
    require(place != nullptr, "精靈已經跑掉了");
    const Json::Value report = settleBattle(call);
    if (integer(report["win"]) != kWon) return;
    for (const Json::Value& caught : call.player().grant(array({array({kPetReward, integer((*place)["mpid"]), 1})}))) {
        call.data["reward"].append(caught);
    }
}

}  // namespace

void addCatchingHandlers(Routes& routes) {
    routes.add("scan/grab", grab);
}

}  // namespace Sandbox
