#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr Json::ArrayIndex kMostSkillsInBattle = 3;

// Training the trainer's lines.
constexpr int kNewMasterSkillEvent = 3;
constexpr int kMasterSkillUpgradeEvent = 4;
constexpr int kTrainingLevelEvent = 11;
constexpr int kTrainingExpEvent = 12;
constexpr int kIdsPerLevel = 100;
constexpr int kWholeChance = 100;

void saveLineup(Call& call) {
    Player& player = call.player();
    for (Json::Value& pet : player["petList"]) pet["up"] = 0;
    int position = 0;
    for (const Json::Value& id : call.json("pids")) {
        ++position;
        if (text(id) != "NONE") player.pet(id)["up"] = position;
    }
    call.data["petList"] = player["petList"];
}

void requireLearned(const Json::Value& user, const Json::Value& id) {
    require(contains(user["masterSkill"], id), "尚未學會該技能");
}

void studySkill(Call& call) {
    Json::Value& user = call.player().user();
    const int id = integer(call.row("masterskill", call.text("sid"))["id"]);
    require(!contains(user["masterSkill"], id), "已經學會該技能");
    user["masterSkill"].append(id);
    call.data["user"] = user;
}

void upgradeSkill(Call& call) {
    Json::Value& user = call.player().user();
    const int id = call.integer("sid");
    requireLearned(user, id);
    require(find(call.table("masterskill"), id + 1) != nullptr, "技能已達最高等級");
    for (const char* list : {"masterSkill", "upMasterSkill"}) {
        for (Json::Value& skill : user[list]) {
            if (integer(skill) == id) skill = id + 1;
        }
    }
    call.data["user"] = user;
}

void forgetSkill(Call& call) {
    Json::Value& user = call.player().user();
    const int id = call.integer("sid");
    requireLearned(user, id);
    erase(user["masterSkill"], id);
    erase(user["upMasterSkill"], id);
    call.data["user"] = user;
}

void takeSkillsIntoBattle(Call& call) {
    Json::Value& user = call.player().user();
    const Json::Value ids = call.json("sids");
    require(ids.size() <= kMostSkillsInBattle, "最多上陣三個技能");
    user["upMasterSkill"] = array();
    for (const Json::Value& id : ids) {
        requireLearned(user, id);
        user["upMasterSkill"].append(integer(id));
    }
    call.data["user"] = user;
}

/// Whether the player's next training is critical. The sandbox spreads them evenly: with a chance of 10 %, every tenth.
bool isCritical(Player& player, int chance) {
    const int trainings = add(player["private"]["trainings"], 1);
    return chance > 0 && trainings % std::max(1, kWholeChance / chance) == 0;
}

/// The stored lineups field a raised skill in place of the old one, as the game's own copy of them does.
void fieldInLineups(Player& player, int old, int id) {
    if (!player.state().isMember("formation")) return;
    for (Json::Value& lineups : player["formation"]) {
        for (Json::Value& lineup : lineups) {
            if (!lineup.isObject() || !lineup.isMember("masterSkill") || !lineup["masterSkill"].isArray()) continue;
            for (Json::Value& fielded : lineup["masterSkill"]) {
                if (integer(fielded) == old) fielded = id;
            }
        }
    }
}

/// Learns the skill that a level unlocks, or raises the one of its line that the player has.
void unlockSkill(Call& call, const Json::Value& skillId) {
    if (skillId.isNull()) return;
    Json::Value& user = call.player().user();
    const int id = integer(skillId);
    const int line = id / kIdsPerLevel;
    for (Json::Value& learned : user["masterSkill"]) {
        const int old = integer(learned);
        if (old / kIdsPerLevel != line) continue;
        if (old >= id) return;
        learned = id;
        for (Json::Value& fielded : user["upMasterSkill"]) {
            if (integer(fielded) == old) fielded = id;
        }
        fieldInLineups(call.player(), old, id);
        call.event(kMasterSkillUpgradeEvent, object({{"id", std::to_string(id)}, {"osid", std::to_string(old)}}));
        return;
    }
    user["masterSkill"].append(id);
    call.event(kNewMasterSkillEvent, object({{"id", std::to_string(id)}}));
}

/// One training of a line at its current level: it costs the level's points and gives its experience, more when it is
/// critical; a full bar passes to the next level with what is left over. The data has the trainer's skills and lines
/// at its top, and the level passed to as "nid".
void train(Call& call) {
    Player& player = call.player();
    Json::Value& lines = player.user()["skillLearn"];
    const std::string id = call.text("sid");
    require(lines.isMember(id), "沒有這個訓練");
    const Json::Value& level = call.row("masterskilllearn", id);
    const Json::Value next = integer(level["next"]) != 0 ? level["next"] : Json::Value{integer(level["id"]) + 1};
    const Json::Value* nextLevel = find(call.table("masterskilllearn"), next);
    require(nextLevel != nullptr || integer(lines[id]) < integer(level["totalexp"]), "已達最高等級");
    player.pay(level["cost"]);

    const bool critical = isCritical(player, integer(level["critprob"]));
    const int gained = integer(level["experience"]) * (critical ? integer(level["crittimes"]) : 1);
    const int exp = add(lines[id], gained);
    call.event(kTrainingExpEvent, object({{"id", id}, {"exp", exp}, {"crit", critical ? 1 : 0}}));
    call.data["nid"] = "";
    if (nextLevel && exp >= integer(level["totalexp"])) {
        const std::string reached = text((*nextLevel)["id"]);
        const int left = exp - integer(level["totalexp"]);
        lines.removeMember(id);
        lines[reached] = left;
        call.event(kTrainingLevelEvent, object({{"nid", object({{reached, left}})}, {"crit", critical ? 1 : 0}}));
        unlockSkill(call, (*nextLevel)["masterskill"]);
        call.data["nid"] = reached;
    }
    for (const char* member : {"masterSkill", "upMasterSkill", "skillLearn"}) call.data[member] = player.user()[member];
}

}  // namespace

void addTrainerHandlers(Routes& routes) {
    routes.add("pet/upAll", saveLineup);
    routes.add("user/studyskill", studySkill);
    routes.add("user/upgradeskill", upgradeSkill);
    routes.add("user/forgetskill", forgetSkill);
    routes.add("user/upskill", takeSkillsIntoBattle);
    routes.add("user/skilllearn", train);
}

}  // namespace Sandbox
