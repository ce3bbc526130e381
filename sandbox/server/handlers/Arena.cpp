#include <algorithm>

#include "server/handlers/Battle.h"

namespace Sandbox {

namespace {

constexpr int kScoreForAWin = 15;
constexpr int kScoreForALoss = -10;
/// The opponents on offer stand this far above the player.
constexpr int kRanksAbove = 10;
constexpr int kDiamondsForARank = 2;

/// Every player starts from the document "arena" on the first fight.
Json::Value& arenaOf(Call& call) {
    Json::Value& arena = call.player()["private"]["arena"];
    if (arena.isNull()) arena = call.document("arena");
    return arena;
}

/// A new best rank earns diamonds for each rank climbed past the old best. They come by mail, as the weekly rewards
/// do; the fight's reply only announces them.
Json::Value rewardForBestRank(Call& call, Json::Value& arena, int rank) {
    const int best = integer(arena["maxRank"]);
    if (rank >= best) return array();
    arena["maxRank"] = rank;
    Json::Value reward = array({array({1, Resource::kDiamonds, (best - rank) * kDiamondsForARank})});
    call.player()["mail"].append(object({{"id", call.player().nextId()},
                                         {"time", static_cast<Json::Int64>(call.now())},
                                         {"from", "競技場"},
                                         {"title", "最高排名獎勵"},
                                         {"content", "你在競技場的排名創了新高，第" + std::to_string(rank) + "名。"},
                                         {"reward", reward}}));
    return reward;
}

/// A win takes the opponent's place, and the opponent takes the player's.
void settleArenaFight(Call& call) {
    Json::Value& arena = arenaOf(call);
    require(integer(arena["fightnum"]) > 0, "今日挑戰次數已用完");
    const bool won = integer(settleBattle(call)["win"]) == kWon;
    add(arena["fightnum"], -1);
    const int rank = integer(arena["rank"]);
    const int enemyRank = std::max(1, rank - kRanksAbove);
    const int change = won ? kScoreForAWin : kScoreForALoss;
    add(arena["score"], change);
    if (won) arena["rank"] = enemyRank;

    call.data["myrank"] = arena["rank"];
    call.data["mydiff"] = change;
    call.data["foediff"] = -change;
    call.data["enemyrank"] = won ? rank : enemyRank;
    call.data["newrankreward"] = rewardForBestRank(call, arena, integer(arena["rank"]));
    call.data["arena"] = object({{"score", arena["score"]},
                                 {"myrank", arena["rank"]},
                                 {"fightnum", arena["fightnum"]},
                                 {"maxRank", arena["maxRank"]}});
}

}  // namespace

void addArenaHandlers(Routes& routes) {
    routes.add("arena/fightresult", settleArenaFight);
}

}  // namespace Sandbox
