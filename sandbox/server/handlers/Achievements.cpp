#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr int kFinished = 1;
constexpr int kReceived = 2;
constexpr int kNewAchievement = 7;
/// The sample complete conditions all keep their count fourth.
constexpr int kCountInCondition = 3;

void sendAll(Call& call) {
    const Json::Value& achievements = call.player()["achievement"];
    call.data["achievement"] = achievements.isNull() ? array() : achievements;
}

/// The record with which the next achievement of the chain starts, or null at the chain's end.
Json::Value nextOfChain(Call& call, const Json::Value& achievement) {
    const Json::Value nextId = integer(achievement["id"]) + 1;
    if (!find(call.table("achievement"), nextId)) return Json::nullValue;
    const Json::Value& next = call.row("achievement", nextId);
    const int count = integer(next["completecondition"][0][kCountInCondition]);
    // The progress carries over, so the next one may be finished already.
    const int stat = integer(achievement["num"]) >= count ? kFinished : 0;
    return object({{"id", nextId}, {"s", stat}, {"num", achievement["num"]}, {"count", count}});
}

void collectReward(Call& call) {
    Json::Value& achievements = call.player()["achievement"];
    Json::Value* achievement = find(achievements, call.text("id"));
    require(achievement != nullptr, "成就不存在");
    require(integer((*achievement)["s"]) == kFinished, "成就尚未完成");
    const Json::Value& row = call.row("achievement", (*achievement)["id"]);
    call.data["reward"] = call.player().grant(row["reward"]);

    (*achievement)["s"] = kReceived;
    // The next of the chain takes the place of a received one.
    const Json::Value next = nextOfChain(call, *achievement);
    if (next.isNull()) return;
    const Json::Value id = (*achievement)["id"];
    erase(achievements, id);
    achievements.append(next);
    call.event(kNewAchievement, next);
}

}  // namespace

void addAchievementsHandlers(Routes& routes) {
    routes.add("achievement/all", sendAll);
    routes.add("achievement/reward", collectReward);
}

}  // namespace Sandbox
