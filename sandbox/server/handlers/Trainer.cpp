#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr Json::ArrayIndex kMostSkillsInBattle = 3;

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

}  // namespace

void addTrainerHandlers(Routes& routes) {
    routes.add("pet/upAll", saveLineup);
    routes.add("user/studyskill", studySkill);
    routes.add("user/upgradeskill", upgradeSkill);
    routes.add("user/forgetskill", forgetSkill);
    routes.add("user/upskill", takeSkillsIntoBattle);
}

}  // namespace Sandbox
