/*
 * Changes the player's pieces of equipment and answers with their new state. Apart from listing,
 * buying and moving, a handler finds its piece through the request's "eid", and the limits on
 * stairs come from the piece's template. Refining takes two requests, since its result waits on
 * the piece until equipment/trainsave.
 */
#include "server/Call.h"

namespace Sandbox {

namespace {

/// The plainest template of type 1 is one more.
constexpr int kPlainTemplates = 200010;
/// From a template to the same of the next quality that the sample has.
constexpr int kEvolutionStep = 20;
constexpr int kPrice = 100;

Json::Value& pieceOf(Call& call) {
    return call.player().equipment(call.text("eid"));
}

// A piece's own "eid" is the id of its template, unlike the request's "eid", which picks out the
// piece.
const Json::Value& templateOf(Call& call, const Json::Value& piece) {
    return call.row("equipment", piece["eid"]);
}

void answerWithPiece(Call& call) {
    call.player().growEquipment(pieceOf(call));
    call.data["equipment"] = pieceOf(call);
}

void answerWithAll(Call& call) {
    call.data["equipments"] = call.player()["equipments"];
}

int priceOfUpgrade(Call& call) {
    return integer(call.row("equipintensify", pieceOf(call)["clevel"])["cost"][0][3]);
}

bool isBelowPlayer(Call& call) {
    return integer(pieceOf(call)["clevel"]) < call.player().level();
}

void upgrade(Call& call) {
    require(isBelowPlayer(call), "裝備等級不能超過訓練師");
    call.player().spend(Resource::kGold, priceOfUpgrade(call));
    // Reported before the level goes up, because priceOfUpgrade reads the current level and would
    // give the next price afterwards.
    add(call.data["gold"], priceOfUpgrade(call));
    add(pieceOf(call)["clevel"], 1);
    answerWithPiece(call);
}

void upgradeAll(Call& call) {
    // The first upgrade is made outside the loop, so that a piece already at the player's level is
    // refused instead of quietly left alone.
    upgrade(call);
    while (isBelowPlayer(call) && call.player().amount(Resource::kGold) >= priceOfUpgrade(call)) upgrade(call);
}

void advance(Call& call) {
    Json::Value& piece = pieceOf(call);
    const Json::Value& row = templateOf(call, piece);
    require(integer(piece["stair"]) < integer(row["star"]), "已經是最高階");
    call.player().pay(call.row("equipstar", integer(row["quality"]) * 100 + add(piece["stair"], 1))["evolutioncost"]);
    answerWithPiece(call);
}

void evolve(Call& call) {
    Json::Value& piece = pieceOf(call);
    require(integer(piece["stair"]) == integer(templateOf(call, piece)["star"]), "滿階裝備才可進化");
    merge(piece, object({{"eid", integer(piece["eid"]) + kEvolutionStep}, {"stair", 0}}));
    answerWithPiece(call);
}

/// Each refining gets halfway to the most that the stair allows.
void refine(Call& call) {
    call.player().pay(call.row("equipextractcost", call.text("type"))["extractcost"]);
    Json::Value& piece = pieceOf(call);
    const Json::Value& most = call.row("equipextract", integer(piece["stair"]) + 1);
    // With 20 now and a most of 100 the result is 60, and 80 after keeping that and refining
    // again; the division rounds down, so 99 stays 99.
    for (const std::string stat : {"hp", "att", "def"}) {
        call.data["xiLian"][stat] =
            (integer(std::as_const(piece)["xiLian"][stat]) + integer(most[stat + "extract"])) / 2;
    }
    // Held apart from "xiLian", so refining again without saving starts from the kept values, not
    // from this result.
    piece["tmpXiLian"] = call.data["xiLian"];
}

void keepRefining(Call& call) {
    Json::Value& piece = pieceOf(call);
    // removeMember moves the result into "xiLian" and returns false when there is none, so a
    // second save is refused.
    require(piece.removeMember("tmpXiLian", &piece["xiLian"]), "沒有洗練結果");
    answerWithPiece(call);
}

void wear(Call& call, Json::Value& piece, int position) {
    for (Json::Value& other : call.player()["equipments"]) {
        const bool isInTheWay = integer(other["fightPosition"]) == position &&
                                templateOf(call, other)["type"] == templateOf(call, piece)["type"];
        // The piece itself may be cleared here if it already holds the position, so its own
        // position is set after the loop.
        if (isInTheWay) other["fightPosition"] = 0;
    }
    piece["fightPosition"] = position;
}

void dress(Call& call) {
    wear(call, pieceOf(call), integer(call.player().pet(call.text("pid"))["up"]));
    answerWithAll(call);
}

void drop(Call& call) {
    pieceOf(call)["fightPosition"] = 0;
    answerWithAll(call);
}

void buy(Call& call) {
    call.player().spend(Resource::kGold, kPrice);
    // A type of 12 is cut to 9 and buys 200019.
    Json::Value& piece = call.player().addEquipment(kPlainTemplates + std::clamp(call.integer("type"), 0, 9));
    wear(call, piece, call.integer("position"));
    call.data["equipment"] = piece;
}

void move(Call& call) {
    for (const Json::Value& change : call.json("changeList"))
        call.player().equipment(change[0])["fightPosition"] = integer(change[1]);
}

}  // namespace

void addEquipmentHandlers(Routes& routes) {
    routes.add("equipment/all", answerWithAll);
    routes.add("equipment/upgrade", upgrade);
    routes.add("equipment/upgradeall", upgradeAll);
    routes.add("equipment/advance", advance);
    routes.add("equipment/evolution", evolve);
    routes.add("equipment/train", refine);
    routes.add("equipment/trainsave", keepRefining);
    routes.add("equipment/dress", dress);
    routes.add("equipment/drop", drop);
    routes.add("equipment/buy", buy);
    routes.add("equipment/positionChange", move);
}

}  // namespace Sandbox
