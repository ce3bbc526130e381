#include "server/handlers/Nests.h"

#include "server/handlers/Battle.h"

namespace Sandbox {

namespace {

/// The members that the server keeps for itself.
constexpr const char* kFloorsMember = "floors";
constexpr int kLevelsAFloor = 10;
constexpr int kStrengthAFloor = 50;
/// A new offer's prices wander with the hour.
constexpr int kSecondsAPriceStep = 3600;

Json::Value& storedNests(Player& player) {
    return player["private"]["nests"];
}

/// The defenders of a floor, as a battle reads them: the floor's species, stronger the higher the floor.
Json::Value defendersOf(const Json::Value& nest, int floor) {
    Json::Value defenders = array();
    int position = 0;
    for (const Json::Value& pet : nest["pets"][1]) {
        const int hp = integer(pet["hp"]) + floor * kStrengthAFloor * 2;
        const int strength = 100 + floor * kStrengthAFloor;
        defenders.append(
            object({{"id", text(nest["id"]) + "-" + std::to_string(floor) + "-" + std::to_string(++position)},
                    {"pid", pet["pid"]},
                    {"isMonster", 1},
                    {"level", floor * kLevelsAFloor},
                    {"hp", hp},
                    {"att", strength},
                    {"def", strength},
                    {"speatt", strength},
                    {"spedef", strength},
                    {"speed", strength}}));
    }
    return defenders;
}

/// The fight's "id" names the nest. A won floor opens the next, until the last.
void endNestFight(Call& call) {
    const Json::Value report = settleBattle(call);
    Json::Value* nest = find(storedNests(call.player()), call.text("id"));
    if (nest == nullptr) return;
    (*nest)["isBattled"] = true;
    if (integer(report["win"]) != kWon) return;
    const int next = integer((*nest)["floor"], 1) + 1;
    if (next > integer((*nest)[kFloorsMember], 1)) {
        (*nest)["end"] = true;
        call.data["isFinished"] = true;
        return;
    }
    (*nest)["floor"] = next;
    for (Json::Value& pet : (*nest)["pets"][1]) pet["currentHp"] = pet["hp"];
    call.data["defence"] = defendersOf(*nest, next);
    call.data["isFinished"] = false;
}

/// The fight's "id" names the dojo and "petId" the pet that the player sent, which holds the dojo after a win.
void endDojoFight(Call& call) {
    const Json::Value report = settleBattle(call);
    Json::Value* dojo = find(call.player()["private"]["dojos"], call.text("id"));
    require(dojo != nullptr, "道館不存在");
    (*dojo)["isBattled"] = true;
    if (integer(report["win"]) != kWon) return;
    Player& player = call.player();
    (*dojo)["owner"] = object({{"icon", player.user()["icon"]}, {"sex", player.user()["sex"]}, {"id", player.uid()}});
    if (Json::Value* pet = find(player["petList"], call.text("petId"))) (*pet)["daoguan"] = (*dojo)["id"];
}

/// Between a minimum and a maximum, moving with the hour and the row.
int priceOf(const Json::Value& goods, Json::Int64 now) {
    const int low = integer(goods["price"][0]);
    const int span = std::max(1, integer(goods["price"][1]) - low + 1);
    const Json::Int64 rowStep = Json::Int64{integer(goods["id"])} * 37;
    return low + static_cast<int>((now / kSecondsAPriceStep + rowStep) % span);
}

}  // namespace

Json::Value nestsOf(Player& player) {
    Json::Value nests = array();
    for (Json::Value nest : storedNests(player)) {
        nest.removeMember(kFloorsMember);
        nests.append(nest);
    }
    return nests;
}

Json::Value dojosOf(Call& call) {
    Json::Value dojos = call.player()["private"]["dojos"];
    if (!dojos.isArray()) return array();
    for (Json::Value& dojo : dojos) {
        // A pet head's name, as the player record keeps it, goes out as an address; a path or address as it is.
        Json::Value& icon = dojo["owner"]["icon"];
        const std::string name = text(icon);
        if (!name.empty() && name.find('/') == std::string::npos) icon = call.avatarAddress(name);
    }
    return dojos;
}

Json::Value renewMarket(Call& call) {
    Json::Value& market = call.player()["private"]["market"];
    require(market.isObject(), "附近沒有市集");
    require(call.now() >= integer(market["refreshAt"]), "市集還沒有新貨，請稍後再來");
    market["refreshAt"] = call.now() + integer(market["refresh"]);
    market["closesAt"] = call.now() + integer(market["open"]);
    Json::Value& goods = market["offer"] = array();
    for (const Json::Value& row : call.table("market")) {
        const int price = priceOf(row, call.now());
        const int middle = (integer(row["price"][0]) + integer(row["price"][1])) / 2;
        goods.append(object({{"id", row["id"]},
                             {"price", price},
                             {"number", 0},
                             {"buyprice", 0},
                             {"up", price >= middle ? 1 : 0},
                             {"buycd", 0},
                             {"sellcd", 0}}));
    }
    return marketOf(call);
}

Json::Value marketOf(Call& call) {
    const Json::Value& market = call.player().state()["private"]["market"];
    const Json::Int64 left = integer(market["closesAt"]) - call.now();
    if (!market["offer"].isArray() || left <= 0) return Json::Value{};
    return object({{"cd", left},
                   {"refreshCd", std::max<Json::Int64>(0, integer(market["refreshAt"]) - call.now())},
                   {"poiname", market["poiname"]},
                   {"province", market["province"]},
                   {"goods", market["offer"]}});
}

void addNestsHandlers(Routes& routes) {
    routes.add("nest/all", [](Call& call) { call.data["nest"] = nestsOf(call.player()); });
    routes.add("dojo/all", [](Call& call) { call.data["list"] = dojosOf(call); });
    routes.add("scan/setmarket", [](Call& call) { call.data["market"] = renewMarket(call); });
    routes.add("nest/fightend", endNestFight);
    routes.add("dojo/fightEnd", endDojoFight);
}

}  // namespace Sandbox
