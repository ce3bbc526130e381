#include "server/handlers/Battle.h"

namespace Sandbox {

Json::Value settleBattle(Call& call) {
    Json::Value report = call.json("fdata");
    require(report.isObject() && report["petlist"].isArray() && !report["stateSnapshots"].empty(), "戰報無效");
    if (integer(report["win"]) != kWon) return report;
    const Json::Value& prize = call.document("battle");
    call.data["reward"] = call.player().grant(prize["reward"]);
    call.gainExperience(integer(prize["experience"]));
    return report;
}

namespace {

/// A pet that nobody owns.
void inventPet(Call& call) {
    Content& content = call.world().content;
    Player nobody{content.startingPlayer("new"), content};
    Json::Value pet = call.document("pet");
    merge(pet, object({{"id", nobody.nextId()}, {"level", call.integer("level", 1)}}));
    nobody.setSpecies(pet, call.text("pid"));
    call.data["petList"] = array({pet});
}

}  // namespace

void addBattleHandlers(Routes& routes) {
    for (const char* path : {"shop/grab", "stage/finish", "activity/oceanEnd", "activity/mountainsEnd",
                             "war/fightresult", "union/bossFightEnd", "union/monsterFightEnd", "friend/competeEnd"}) {
        routes.add(path, [](Call& call) { settleBattle(call); });
    }
    // The game asks for this one in the name of user 1, so its token cannot be checked.
    routes.addOpen("pet/random", inventPet);
}

}  // namespace Sandbox
