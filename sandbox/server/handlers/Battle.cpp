#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr int kWon = 1;

/// The device's word is taken for the result, as the real server takes it. Every mode pays the same for a win.
void settleBattle(Call& call) {
    const Json::Value report = call.json("fdata");
    require(report.isObject() && report["petlist"].isArray() && !report["stateSnapshots"].empty(), "戰報無效");
    if (integer(report["win"]) != kWon) return;
    const Json::Value& prize = call.document("battle");
    call.data["reward"] = call.player().grant(prize["reward"]);
    call.gainExperience(integer(prize["experience"]));
}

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
    for (const char* path :
         {"scan/grab", "nest/fightend", "shop/grab", "stage/finish", "activity/oceanEnd", "activity/mountainsEnd",
          "war/fightresult", "arena/fightresult", "boss/fightEnd", "boss/friendEnd", "union/bossFightEnd",
          "union/monsterFightEnd", "friend/competeEnd", "dojo/fightEnd"}) {
        routes.add(path, settleBattle);
    }
    // The game asks for this one in the name of user 1, so its token cannot be checked.
    routes.addOpen("pet/random", inventPet);
}

}  // namespace Sandbox
