/*
 * Teaches, removes and trains a pet's skills, which sit in its "skill" object under their skill
 * ids. Each handler edits that object in place and answers with the whole pet. Taking a skill out
 * is the shared step: forgetting ends there, while training puts it back under the id it has
 * reached.
 */
#include "server/Call.h"

namespace Sandbox {

namespace {

constexpr int kSkillUpgradedEvent = 5;
constexpr int kTalentSlot = 1;

Json::Value& skillsOfPet(Call& call) {
    return call.player().pet(call.text("pid"))["skill"];
}

void answerWithPet(Call& call) {
    call.data["pet"] = call.player().pet(call.text("pid"));
}

void study(Call& call) {
    Json::Value& skills = skillsOfPet(call);
    for (const Json::Value& skill : skills)
        require(integer(skill["index"]) != call.integer("index"), "這個位置已經有技能");
    call.player().spendItem(call.text("bid"));
    skills[text(call.row("skillbook", call.text("bid"))["skillid"])] =
        object({{"exp", 0}, {"index", call.integer("index")}});
    answerWithPet(call);
}

Json::Value takeSkill(Call& call) {
    Json::Value skill;
    require(skillsOfPet(call).removeMember(call.text("sid"), &skill), "精靈沒有這個技能");
    return skill;
}

void forget(Call& call) {
    require(integer(takeSkill(call)["index"]) != kTalentSlot, "天賦技能不能遺忘");
    answerWithPet(call);
}

void feedExperience(Call& call) {
    Json::Value skill = takeSkill(call);
    add(skill["exp"], call.player().useExperienceItems(call.text("id"), call.integer("number")));

    const Json::Value& table = call.table(call.text("sid").starts_with('1') ? "skill" : "passive");
    int id = call.integer("sid");
    // The id's last three digits are the skill's level, and it stays at or below the pet's. With
    // costs of 100 and then 200, skill 1001 holding 250 becomes 1002 with 150 left and stops
    // there.
    for (; find(table, id + 1) && id % 1000 < integer(call.player().pet(call.text("pid"))["level"]); ++id) {
        const int needed = integer(call.row("skilllevelup", id % 1000)["petexp"]);
        if (integer(skill["exp"]) < needed) break;
        add(skill["exp"], -needed);
    }
    if (id != call.integer("sid"))
        call.event(kSkillUpgradedEvent, object({{"oid", call.text("sid")}, {"nid", text(id)}}));
    skillsOfPet(call)[text(id)] = skill;
    answerWithPet(call);
}

}  // namespace

void addSkillsHandlers(Routes& routes) {
    routes.add("pet/studyskill", study);
    routes.add("pet/forgetskill", forget);
    routes.add("pet/addskillexpbytool", feedExperience);
}

}  // namespace Sandbox
