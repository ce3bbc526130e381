#include <algorithm>

#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr int kRewardEvent = 36;
/// The family whose free draws are limited a day.
constexpr int kDailyFreeFamily = 1;

/// Each kind's counters under "draw", and under "login"."draw" the free draws made today.
Json::Value drawState(Player& player) {
    const Json::Value& kinds = player["draw"];
    const Json::Value& today = player["login"]["draw"];
    return object({{"draw", kinds.isNull() ? object() : kinds},
                   {"login", object({{"draw", today.isNull() ? object() : today}})}});
}

/// As the client tells it: a single draw whose free one has come, within the day's allowance for the daily family.
bool isFreeDrawDue(const Json::Value& kind, const Json::Value& counters, const Json::Value& freeToday,
                   Json::Int64 now) {
    const Json::Int64 due = integer(counters["cd"]);
    const bool allowed = integer(kind["pid"]) != kDailyFreeFamily || integer(freeToday) < integer(kind["freetimes"]);
    return integer(kind["opentimes"]) <= 1 && due > 0 && due <= now && allowed;
}

/// The kind's prizes in turn, so that a replay gives the same.
Json::Value prizesOf(Call& call, const std::string& kindId, int draws, int drawnBefore) {
    const Json::Value& pool = call.document("draw")[kindId];
    require(pool.isArray() && !pool.empty(), "抽獎未開放");
    Json::Value prizes = array();
    for (int draw = 0; draw < draws; ++draw) prizes.append(pool[(drawnBefore + draw) % pool.size()]);
    return prizes;
}

void drawOnce(Call& call) {
    const Json::Value& kind = call.row("drawmall", call.text("id"));
    const std::string kindId = text(kind["id"]);
    Player& player = call.player();
    Json::Value& counters = player["draw"][kindId];
    Json::Value& freeToday = player["login"]["draw"][kindId];

    if (isFreeDrawDue(kind, counters, freeToday, call.now())) {
        add(freeToday, 1);
        counters["cd"] = call.now() + integer(kind["interval"]);
    } else {
        player.pay(kind["cost"]);
    }
    const int draws = std::max(1, integer(kind["opentimes"]));
    const Json::Value prizes = prizesOf(call, kindId, draws, integer(counters["totalNum"]));
    add(counters["totalNum"], draws);
    if (draws == 1) add(counters["num"], 1);
    counters["first"] = 1;

    const Json::Value granted = player.grant(prizes);
    call.event(kRewardEvent, object({{"reward", granted}}));
    call.data = drawState(player);
    call.data["reward"] = granted;
}

}  // namespace

void addLotteryHandlers(Routes& routes) {
    routes.add("draw/info", [](Call& call) { call.data = drawState(call.player()); });
    routes.add("draw/single", drawOnce);
}

}  // namespace Sandbox
