#include "server/Call.h"

namespace Sandbox {

namespace {

/// A pet place of more stars than this may be swept.
constexpr int kFewStars = 2;

/// The scan document's place of that kind whose member has that value; null for none.
const Json::Value* placeOfScan(Call& call, const char* kind, const Json::Value& value, const std::string& key) {
    return find(call.document("scan")["around"][kind], value, key);
}

/// A many-starred pet place is won without a battle, for the document's sweep reward.
void sweep(Call& call) {
    const Json::Value* place = placeOfScan(call, "petList", call.text("scanId"), "scanId");
    require(place != nullptr && text((*place)["aid"]) == call.text("aid"), "精靈已經離開");
    require(integer((*place)["star"]) > kFewStars, "這裡不能掃蕩");
    call.data["reward"] = call.player().grant(call.document("finds")["sweep"]);
}

/// A soul found on the map joins the player's own boss.
void addSoul(Call& call) {
    const Json::Value& soul = call.row("bosssoul", call.integer("soul"));
    Json::Value& boss = call.player()["private"]["boss"];
    require(!boss.isNull(), "還沒有召喚BOSS");
    require(text(boss["bossId"]) == text(soul["boss"]), "這個魂不屬於你的BOSS");
    Json::Value& held = boss["souls"][text(soul["id"])];
    add(held["num"], 1);
    held["poi"] = soul["poi"][0];
    call.data = boss;
}

/// A guild treasure is dug up once by each player.
void findTreasure(Call& call) {
    const std::string id = call.text("id");
    require(placeOfScan(call, "treasures", id, "id") != nullptr, "寶藏不存在");
    Json::Value& found = call.player()["private"]["map"]["treasuresFound"];
    require(!contains(found, id), "寶藏已經被挖走了");
    found.append(id);
    call.data["reward"] = call.player().grant(call.document("finds")["treasure"]);
}

}  // namespace

void addMapFindsHandlers(Routes& routes) {
    routes.add("scan/sweep", sweep);
    routes.add("boss/addSoul", addSoul);
    routes.add("union/findTreasure", findTreasure);
}

}  // namespace Sandbox
