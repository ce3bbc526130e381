/*
 * Posts a finished battle to the server and spreads the reply, both according to the FightType.
 * The constructor fixes the path, the parameters, the report and the stars; `post` sends them, and
 * a successful reply goes through `settle`. Results reach the scripts as named values in the
 * LuaManager, while bosses, arena and map are updated through their shared managers. `requestOf`,
 * `settle` and `resultPanel` each switch on the mode and have a default, so a new mode that is
 * left out of one of them compiles and takes that default.
 */
#include "game/battle/report/FightSettlement.h"

#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/report/FightReport.h"
#include "game/battle/report/FightRewardModel.h"
#include "game/map/MapManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetModel.h"
#include "game/social/arena/ArenaUserList.h"
#include "game/social/bosses/BossManager.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

constexpr const char* kWinPanel = "gui.ui.fight.Win";
constexpr const char* kLosePanel = "gui.ui.fight.Lose";
constexpr const char* kNestDefenderKey = "[model]LBSNestDefender";
constexpr const char* kRankRewardDialog = "gui.ui.dialogs.RankRewardDialog";
constexpr int kRankRewardZOrder = 1000;

// What a mode sends; the constructor adds the report to the parameters.
struct Request {
    std::string path;
    RequestParams params;
};

// The configuration itself names the address: "url" becomes the path and the other members are
// passed on. {"url": "x/end", "id": 5} posts id 5 to x/end.
Request scriptedRequest(JsonView params) {
    Request request{params["url"].text(), {}};
    for (const auto& [name, value] : params.members()) {
        if (name != "url") request.params[name] = value.json();
    }
    return request;
}

// No value means that the mode posts nothing, which makes `hasRequest()` false. The parameter
// names differ between modes even for the same value: the fight's id goes out as "aid", "id",
// "fid" or "fightId".
std::optional<Request> requestOf(const FightConfigModel& config) {
    const Json::Value params = config.getParamsInJson();
    const auto param = [&params](const char* name) { return JsonView{params}[name].text(); };
    const std::string& fid = config.fightId();
    switch (config.fightType()) {
        case FightType::ScanGrab: return Request{"scan/grab", {{"aid", fid}, {"scanId", param("scanId")}}};
        case FightType::Nest: return Request{"nest/fightend", {{"id", fid}, {"firstFight", 0}}};
        // This mode reuses fields named for nests: `nestLevel()` is sent as "type" and
        // `nestName()` as "pid".
        case FightType::ShopGrab:
            return Request{"shop/grab",
                           {{"fid", fid},
                            {"sid", config.cityId()},
                            {"type", config.nestLevel()},
                            {"eid", config.lastFightId()},
                            {"pid", config.nestName()}}};
        case FightType::Stage: return Request{"stage/finish", {{"cid", config.cityId()}, {"fid", fid}}};
        case FightType::Ocean: return Request{"activity/oceanEnd", {{"id", config.activityId()}, {"fid", fid}}};
        case FightType::Mountains: return Request{"activity/mountainsEnd", {{"id", config.activityId()}, {"fid", fid}}};
        case FightType::War: return Request{"war/fightresult", {{"fid", fid}, {"id", config.cityId()}}};
        case FightType::Arena: return Request{"arena/fightresult", {{"fid", fid}}};
        // Shares the path of Arena; the extra "rid" tells the two apart.
        case FightType::ArenaRevenge:
            return Request{"arena/fightresult", {{"fid", fid}, {"rid", config.lastFightId()}}};
        case FightType::WorldBoss: return Request{"boss/fightEnd", {{"fid", fid}, {"boss", param("boss")}}};
        case FightType::FriendBoss:
            return Request{"boss/friendEnd", {{"fid", fid}, {"boss", param("boss")}, {"friend", param("friendId")}}};
        case FightType::GuildBoss:
            return Request{"union/bossFightEnd", {{"unionId", param("unionId")}, {"fightId", fid}}};
        case FightType::GuildMonster:
            return Request{"union/monsterFightEnd", {{"unionId", param("unionId")}, {"fightId", fid}}};
        case FightType::FriendContest:
            return Request{"friend/competeEnd", {{"fid", fid}, {"friendId", param("friendId")}}};
        // `enemyId()` holds the pet that was sent. `settleDojo` reads it and `nestName()` again
        // when the dojo changes hands.
        case FightType::Dojo:
            return Request{
                "dojo/fightEnd",
                {{"id", config.nestName()}, {"petId", config.enemyId()}, {"owner", config.activityId()}, {"fid", fid}}};
        case FightType::Scripted: return scriptedRequest(params);
        default: return std::nullopt;
    }
}

LuaManager& scripts() {
    return *LuaManager::getInstance();
}

void receiveRewards(JsonView rewards) {
    FightRewardModel* model = FightRewardModel::createWithJson(rewards);
    // Pushed before the rewards are granted, so the scripts can already reach the model while that
    // happens.
    scripts().pushObject("[model]FightReward", model);
    model->applyReward();
}

/// A nest has several floors; the reply brings the defenders of the next.
void settleNest(const Fight& fight, JsonView data) {
    // After a defeat the defenders that the scripts hold stay as they are.
    if (fight.result() != FightResult::Won) return;
    if (data["defence"].isArray())
        scripts().pushObject(kNestDefenderKey, FightPetRegiment::createWithJson(data["defence"]));
    // Comes after the push, so that a finished nest leaves no defenders behind even when the reply
    // brought some.
    if (data["isFinished"].boolean()) scripts().popObject(kNestDefenderKey);
}

BossModel* currentBoss() {
    return BossManager::getInstance()->getBossById("");
}

/// The boss on the screen is the one fought. It may be gone, as after a new download; the scripts still learn the
/// outcome.
void settleBoss(JsonView data) {
    scripts().pushInt("[int]oldPercent", data["old"].integer());
    scripts().pushInt("[int]newPercent", data["new"].integer());
    BossModel* boss = currentBoss();
    if (!boss) return;
    boss->set_boss(PetManager::getInstance()->getPetListFormJson(data["petlist"]));
    boss->addFightRecordJson(data["record"]);
    boss->set_isDead(data["isDead"].boolean());
    boss->set_hpPercent(data["new"].integer());
}

// Hands over what a friend's boss has in addition, then leaves the percentages and the boss itself
// to `settleBoss`. The friend's id comes from the battle's parameters, not from the reply.
void settleFriendBoss(const Fight& fight, JsonView data) {
    const Json::Value params = fight.config()->getParamsInJson();
    scripts().pushInt("[int]friendship", data["friendship"].integer());
    scripts().pushString("[String]friendId", JsonView{params}["friendId"].text());
    scripts().pushInt("[int]BossHelp", data["bossHelp"].integer());
    if (BossModel* boss = currentBoss()) boss->set_bossOwnerName(data["owner"].text());
    settleBoss(data);
}

void showRankReward(JsonView reward) {
    // Stored before the dialog is loaded, so that code which runs during loading can read it. It
    // stays stored when there is no dialog or no running scene.
    ArenaUserList::getInstance()->set_rewardStr(styledJson(reward));
    Node* dialog = scripts().loadNodeFromFile(kRankRewardDialog);
    Node* scene = Stage::getInstance()->runningScene();
    if (dialog && scene) scene->addChild(dialog, kRankRewardZOrder);
}

/// The opponent is the one that the arena screens chose, if they chose one.
void settleArena(JsonView data) {
    ArenaUserList* arena = ArenaUserList::getInstance();
    arena->set_myRank(data["myrank"].integer());
    arena->set_scoreChange(data["mydiff"].integer());
    if (ArenaUserModel* enemy = arena->enemy()) {
        enemy->set_scoreChange(data["foediff"].integer());
        enemy->set_rank(data["enemyrank"].integer());
    }
    arena->initWithJson(data["arena"]);
    if (!data["newrankreward"].empty()) showRankReward(data["newrankreward"]);
}

// Works from the fight alone, not from the reply. The first pet of the defender's map stands for
// the guard.
void settleDojo(const Fight& fight) {
    const auto& guards = fight.defender()->petMap();
    const FightPetModel* guard = guards.empty() ? nullptr : guards.begin()->second.get();
    scripts().pushInt("[DaoGuan]isWin", fight.result() == FightResult::Won ? 1 : 0);
    // The share of hp that the guard lost: with 30 of 120 left, 100 - 25 gives 75. Without a guard
    // it is 0.
    scripts().pushInt("[DaoGuan]percent", guard ? truncated(100 - guard->hp() * 100 / guard->originHp()) : 0);
    // The pet that was sent takes the dojo over.
    const FightConfigModel& config = *fight.config();
    if (fight.result() == FightResult::Won)
        MapManager::getInstance()->setDaoguanForPet(config.enemyId(), config.nestName());
}

// Rewards are received first and in every mode, before the mode's own results. The configuration
// can be used unchecked because a fight without one never gets a request, and `post` then sends
// nothing.
void settle(const Fight& fight, const NetworkResponse& reply) {
    const JsonView data = reply.data();
    if (data.has("reward")) receiveRewards(data["reward"]);
    switch (fight.config()->fightType()) {
        case FightType::Scripted: return scripts().pushString("[Fight]Response", reply.responseString());
        case FightType::Nest: return settleNest(fight, data);
        case FightType::WorldBoss: return settleBoss(data);
        case FightType::FriendBoss: return settleFriendBoss(fight, data);
        case FightType::GuildBoss: return scripts().pushString("[UnionBoss]ResultData", styledJson(data));
        case FightType::GuildMonster: return scripts().pushString("[UnionMonster]ResultData", styledJson(data));
        case FightType::Arena:
        case FightType::ArenaRevenge: return settleArena(data);
        case FightType::Dojo: return settleDojo(fight);
        default: return;
    }
}

}  // namespace

// The stars are set even when there is no request, because the panel needs them for every mode.
FightSettlement::FightSettlement(Fight* fight) : fight_(fight), star_(starsOf(*fight)) {
    std::optional<Request> request = fight->config() ? requestOf(*fight->config()) : std::nullopt;
    if (!request) return;
    // The report travels as a text inside the parameters. It is set after `requestOf`, so it
    // replaces an "fdata" that a scripted configuration may bring.
    request->params["fdata"] = compactJson(generateFightReport(*fight));
    hasRequest_ = true;
    path_ = request->path;
    params_ = request->params.json();
}

void FightSettlement::post(std::function<void()> onSettled) const {
    // `onSettled` is not called in this case, so a caller that waits for it must ask
    // `hasRequest()` first.
    if (!hasRequest_) return;
    // Holds its own reference to the fight and owns the callback instead of capturing `this`, so
    // the settlement may be gone when the reply arrives.
    const auto onReply = [fight = fight_, onSettled = std::move(onSettled)](NetworkResponse* reply) {
        reply->succeeded() ? settle(*fight, *reply) : Utils::Tavin2d::showMessage(reply->message());
        // Runs last, so the values for the scripts are in place when the callback opens a panel.
        if (onSettled) onSettled();
    };
    NetworkManager::getInstance()->post(path_, params_, onReply);
}

// Boss, guild and dojo modes have one panel for both outcomes. A scripted battle names its own in
// "ui", with the win panel as the fallback whatever the result. A fight without a configuration
// counts as `None` and goes by the result.
std::string FightSettlement::resultPanel() const {
    const FightConfigModel* config = fight_->config();
    switch (config ? config->fightType() : FightType::None) {
        case FightType::WorldBoss:
        case FightType::FriendBoss: return "gui.ui.lbs.boss.FightResult";
        case FightType::GuildBoss: return "gui.ui.guild.BossResult";
        case FightType::GuildMonster: return "gui.ui.guild.ShenShouResult";
        case FightType::Dojo: return "gui.ui.lbs.DaoGuanResult";
        case FightType::Scripted: return JsonView{config->getParamsInJson()}["ui"].text(kWinPanel);
        default: return fight_->result() == FightResult::Won ? kWinPanel : kLosePanel;
    }
}

}  // namespace Quillmoor
