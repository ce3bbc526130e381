#include <algorithm>

#include "server/handlers/Battle.h"

namespace Sandbox {

namespace {

constexpr int kBossFightEndedPush = 10;
constexpr int kFriendshipForAHelp = 5;
constexpr int kHelpsForAFight = 1;

/// The player's own boss, or null when the player has summoned none.
Json::Value& ownBoss(Player& player) {
    return player["private"]["boss"];
}

/// The boss that a friend summoned, or null when the friend has none, or no account.
Json::Value* friendsBoss(Call& call, const std::string& friendId) {
    if (!call.world().accounts.all().contains(friendId)) return nullptr;
    Json::Value& boss = ownBoss(call.player(friendId));
    return boss.isNull() ? nullptr : &boss;
}

bool isAlive(const Json::Value& boss, const std::string& id) {
    return text(boss["id"]) == id && integer(boss["isDead"]) == 0;
}

/// What the pets of a report's side have left of their hit points, in percent.
int hpPercentOf(const Json::Value& side) {
    std::int64_t left = 0;
    std::int64_t full = 0;
    for (const Json::Value& pet : side) {
        left += std::max(0, integer(pet[2]));
        full += integer(pet[3][0]);
    }
    return full == 0 ? 0 : static_cast<int>(left * 100 / full);
}

Json::Value fighterOf(Player& player) {
    Json::Value fighter = object();
    for (const char* member : {"id", "name", "icon", "level", "vip"}) fighter[member] = player.user()[member];
    return fighter;
}

/// The boss pets keep the hit points that the report leaves the defending side, and the reply says where it stands.
void fight(Call& call, Json::Value& boss) {
    require(isAlive(boss, call.text("boss")), "BOSS已經消失");
    const Json::Value report = settleBattle(call);
    for (const Json::Value& fought : report["petlist"][1]) {
        if (Json::Value* pet = find(boss["petList"], fought[0])) (*pet)["currentHp"] = std::max(0, integer(fought[2]));
    }
    const int before = integer(boss["hpPercent"]);
    const int after = hpPercentOf(report["petlist"][1]);
    const Json::Value record = object({{"user", fighterOf(call.player())},
                                       {"old", before},
                                       {"new", after},
                                       {"time", static_cast<Json::Int64>(call.now())}});
    boss["hpPercent"] = after;
    boss["isDead"] = after == 0;
    add(boss["battleTimes"], 1);
    boss["records"].append(record);
    merge(call.data, object({{"old", before},
                             {"new", after},
                             {"isDead", after == 0},
                             {"petlist", boss["petList"]},
                             {"record", record}}));
}

void fightOwnBoss(Call& call) {
    fight(call, ownBoss(call.player()));
}

/// The summoner hears of the help at once.
void helpAFriend(Call& call) {
    const std::string friendId = call.text("friend");
    Json::Value* boss = friendsBoss(call, friendId);
    require(boss != nullptr, "BOSS已經消失");
    fight(call, *boss);
    if (!contains((*boss)["battledFriends"], call.player().uid()))
        (*boss)["battledFriends"].append(call.player().uid());
    merge(call.data,
          object({{"owner", (*boss)["owner"]}, {"friendship", kFriendshipForAHelp}, {"bossHelp", kHelpsForAFight}}));
    call.pushTo(friendId, kBossFightEndedPush, array({fighterOf(call.player()), *boss}));
}

void sendOwnBoss(Call& call) {
    const Json::Value& boss = ownBoss(call.player());
    // Without a boss there is nothing to send, and the client is told so by a reply without data.
    call.data = boss;
}

void checkLink(Call& call) {
    const std::string friendId = call.text("friend");
    const Json::Value* boss = friendsBoss(call, friendId);
    call.data["validate"] = boss != nullptr && isAlive(*boss, call.text("boss"));
}

}  // namespace

void addBossesHandlers(Routes& routes) {
    routes.add("boss/all", sendOwnBoss);
    routes.add("boss/validate", checkLink);
    routes.add("boss/fightEnd", fightOwnBoss);
    routes.add("boss/friendEnd", helpAFriend);
    // The lineup screen says so when the player leaves it without fighting. The sandbox holds no boss for a fight.
    routes.add("boss/exitBossFight", [](Call&) {});
}

}  // namespace Sandbox
