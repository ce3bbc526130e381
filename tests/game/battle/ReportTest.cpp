/*
 * Finishes small fights without playing a round and checks what is drawn from them: the report for
 * the server, the star count, and the request, panel and script values of each mode. The finished
 * helper builds a fight whose ids are single distinct letters, settle posts it and waits, and the
 * tests then read the sent parameters or what the reply left in LuaManager. An answer or refusal
 * has to be queued before settle, because the request goes out inside it. Values in LuaManager
 * outlast a settlement, so the order of settlements within a test matters.
 */
#include "BattleTest.h"
#include "engine/io/Files.h"
#include "game/battle/report/FightReport.h"
#include "game/battle/report/FightRewardModel.h"
#include "game/battle/report/FightSettlement.h"
#include "support/Tables.h"

namespace Testing {
namespace {

class Report : public BattleTest {
protected:
    // No two ids share a letter, so a request that took its key from the wrong field shows up in
    // the comparison. The type is a plain int so that the table of cases can list bare numbers.
    static Fight* finished(int type, FightResult result = FightResult::Won) {
        // With 255 of 1000 HP left the defender has lost 74.5 percent, which the dojo's percent
        // shows as 74.
        FightConfigModel* config = configOf(side({pet("a")}), side({pet("d", R"("currentHp": 255)")}));
        config->set_fightType(FightType{type});
        config->set_fightId("F");
        config->set_cityId("C");
        config->set_activityId("A");
        config->set_enemyId("E");
        config->set_lastFightId("L");
        config->set_nestLevel(7);
        config->set_nestName("N");
        config->set_params(
            R"({"scanId": "S", "boss": "B", "friendId": "R", "unionId": "U", "url": "own/end", "ui": "own.Panel"})");
        Fight* fight = Fight::create(config);
        fight->finish(result);
        return fight;
    }

    // The callback has to run exactly once, also after a refusal, since the refused fights go
    // through here too. The counter is captured by reference, so the waiting must end before this
    // function returns.
    static void settle(Fight* fight) {
        int calls = 0;
        FightSettlement{fight}.post([&calls] { ++calls; });
        awaitReplies();
        EXPECT_EQ(calls, 1);
    }

    static LuaManager& scripts() { return *LuaManager::getInstance(); }
};

TEST_F(Report, ItHoldsTheOutcomeAndTheNumbersThatTheServerChecks) {
    const std::string buff = defineBuff({BuffType::Stun, 0.5, 2});
    const std::string skill = defineSkill(formatText(R"("bco": 3, "mppro": 4, "addbuff": [[1, 1, %s, 1]])", buff));
    const std::string trainers = defineTrainerSkill(R"("cd": 5)");
    FightConfigModel* config = configOf(side({pet("a", knowing({skill}))}), side({pet("d")}));
    config->attacker()->addUserSkill(trainers);
    config->set_friendId("pal");
    Fight* fight = Fight::create(config);
    // The shield of 50 lifts d to 1050 HP in the report's petlist, both as its current and its
    // full HP, while the snapshots still give 1000.
    give(fight->petById("d"), {BuffType::Shield, 0, 50});

    // The first result stands: the second finish returns false, and the report below still says -1
    // for a loss.
    EXPECT_TRUE(fight->finish(FightResult::Lost));
    EXPECT_FALSE(fight->finish(FightResult::Won));
    const char* stats = "[1000, 200, 200, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0]";
    const std::string snapshot = formatText(R"({"user": [{"id": "%s", "cd": 5, "a": 1.0, "b": 100.0}], "pets": {
        "attack": [{"id": "a", "property": %s, "skills": [{"id": "%s", "config": [1.0, 3.0, 100, 4, 100], "buffs": [["%s", 0.5, 2.0]]}]}],
        "defend": [{"id": "d", "property": %s, "skills": []}]}})",
                                            trainers, stats, skill, buff, stats);
    // The losing pet a is reported at 0.0 HP although no blow was struck. Both snapshots are equal
    // for the same reason: nothing happened between them.
    const Json::Value report =
        json(formatText(R"({"win": -1, "star": 0, "friend_id": "pal", "stateSnapshots": [%s, %s], "petlist": [
        [["a", "1001", 0.0, [1000, 200, 200, 100, 100, 100]]], [["d", "1001", 1050.0, [1050, 200, 200, 100, 100, 100]]]]})",
                        snapshot, snapshot));
    EXPECT_EQ(generateFightReport(*fight), report);
    // If the exported file can't be read, "0" parses to a number, which can't equal the report, so
    // the check fails instead of throwing.
    EXPECT_EQ(json(Files::read(exportReport(*fight)).value_or("0")), report);
    // The defenders' half of the report can be read back into a regiment, with the HP it had at
    // the end.
    EXPECT_EQ(createRegimentWithReportJson(report["petlist"][1])->petMap().at("d")->hp(), 1050);
}

TEST_F(Report, TheStarIsTheFirstRowThatReachesTheHpLeft) {
    // The two pets have 919 of 2000 HP left, 45.95 percent, cut to 45. The fallen pet counts with
    // its full HP in the total. A limit of 45 is therefore reached in the second case, and the
    // third, with no limit above 30, gives no star.
    Fight* fight = fightOf({pet("a", R"("currentHp": 919)"), pet("b", R"("currentHp": 0)")}, {pet("d")});
    fight->finish(FightResult::Won);
    const std::pair<const char*, int> cases[] = {
        {"[[0, 80], [0, 40], [0, 10]]", 1}, {"[[0, 44], [0, 45], [0, 100]]", 2}, {"[[0, 10], [0, 20], [0, 30]]", 0}};
    for (const auto& [rows, stars] : cases) {
        setSetting(10086, rows);
        EXPECT_EQ(starsOf(*fight), stars) << rows;
    }
}

TEST_F(Report, EachModePostsItsOwnKeysAndNamesItsPanel) {
    struct Case {
        int type;
        const char* path;
        std::map<std::string, std::string> keys;
        const char* panel = "gui.ui.fight.Win";
    };
    // In the last case the params' url becomes the path and the other params are posted, while url
    // itself reads back empty.
    const Case cases[] = {
        {1, "scan/grab", {{"aid", "F"}, {"scanId", "S"}}},
        {3, "nest/fightend", {{"id", "F"}, {"firstFight", "0"}}},
        {4, "shop/grab", {{"fid", "F"}, {"sid", "C"}, {"type", "7"}, {"eid", "L"}, {"pid", "N"}}},
        {11, "stage/finish", {{"cid", "C"}, {"fid", "F"}}},
        {21, "activity/oceanEnd", {{"id", "A"}, {"fid", "F"}}},
        {22, "activity/mountainsEnd", {{"id", "A"}, {"fid", "F"}}},
        {23, "war/fightresult", {{"fid", "F"}, {"id", "C"}}},
        {31, "arena/fightresult", {{"fid", "F"}}},
        {33, "arena/fightresult", {{"fid", "F"}, {"rid", "L"}}},
        {61, "boss/fightEnd", {{"fid", "F"}, {"boss", "B"}}, "gui.ui.lbs.boss.FightResult"},
        {62, "boss/friendEnd", {{"fid", "F"}, {"boss", "B"}, {"friend", "R"}}, "gui.ui.lbs.boss.FightResult"},
        {63, "union/bossFightEnd", {{"unionId", "U"}, {"fightId", "F"}}, "gui.ui.guild.BossResult"},
        {64, "union/monsterFightEnd", {{"unionId", "U"}, {"fightId", "F"}}, "gui.ui.guild.ShenShouResult"},
        {71, "friend/competeEnd", {{"fid", "F"}, {"friendId", "R"}}},
        {81, "dojo/fightEnd", {{"id", "N"}, {"petId", "E"}, {"owner", "A"}, {"fid", "F"}}, "gui.ui.lbs.DaoGuanResult"},
        {100, "own/end", {{"ui", "own.Panel"}, {"boss", "B"}, {"url", ""}}, "own.Panel"},
    };
    signInAsAdvanced();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        // One reply serves all modes. It holds the numbers that several of them look for, and the
        // modes ignore the rest.
        answerNext(each.path, R"({"old": 80, "new": 60, "friendship": 5, "bossHelp": 2})");
        // The fight is read again after the waiting in settle, so it is retained until the end of
        // the pass.
        const Retained fight = finished(each.type);
        settle(fight);
        for (const auto& [key, value] : each.keys) EXPECT_EQ(sent(each.path).parameter(key), value) << key;
        EXPECT_EQ(json(sent(each.path).parameter("fdata")), generateFightReport(*fight));
        EXPECT_EQ(FightSettlement{fight}.resultPanel(), each.panel);
    }
    // These are read after the loop and show what the replies of all the modes together have left:
    // 80, 60, 5 and 2 come from the reply, 1 and 74 from the fight.
    const std::pair<const char*, int> numbers[] = {{"[int]oldPercent", 80}, {"[int]newPercent", 60},
                                                   {"[int]friendship", 5},  {"[int]BossHelp", 2},
                                                   {"[DaoGuan]isWin", 1},   {"[DaoGuan]percent", 74}};
    for (const auto& [key, number] : numbers) EXPECT_EQ(scripts().getInt(key), number) << key;
    for (const char* key : {"[UnionBoss]ResultData", "[UnionMonster]ResultData", "[Fight]Response"}) {
        EXPECT_THAT(scripts().getString(key), ::testing::HasSubstr("bossHelp")) << key;
    }
    // The reply names no friend, so this R was taken from the fight's params.
    EXPECT_EQ(scripts().getString("[String]friendId"), "R");
    EXPECT_FALSE(FightSettlement{finished(41)}.hasRequest());
    EXPECT_EQ(FightSettlement{finished(11, FightResult::Lost)}.resultPanel(), "gui.ui.fight.Lose");
}

TEST_F(Report, AWinIsRewardedAndARefusalIsShown) {
    const UserModel* user = signInAsAdvanced(R"({"user": {"gold": 10}})");
    refuseNext("stage/finish", 9, "太遲了");
    settle(finished(11));
    EXPECT_EQ(toast(), "太遲了");
    // Neither the refused win before this nor the loss here may leave a reward, which the check
    // for null covers for both.
    settle(finished(11, FightResult::Lost));
    EXPECT_EQ(scripts().getObject("[model]FightReward"), nullptr);

    settle(finished(11));
    // Starting from 10, the player reaches 510, so 500 was credited once although three fights
    // were settled.
    EXPECT_EQ(user->getReputation(3), 510);
    EXPECT_EQ(lua<int>("return (...):rewards():size()", {scripts().getObject("[model]FightReward")}), 2);
}

TEST_F(Report, ANestHandsOnItsNextFloorUntilItIsFinished) {
    signInAsAdvanced();
    // The closing brace is left off so that the second reply can add its isFinished key to the
    // same floor.
    const std::string floor = R"({"defence": [)" + compactJson(recordOf("next")) + "]";
    answerNext("nest/fightend", floor + "}");
    settle(finished(3));
    const auto* next = dynamic_cast<FightPetRegiment*>(scripts().getObject("[model]LBSNestDefender"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->petMap().contains("next"));
    // The finished nest still sends a defence, but isFinished outweighs it and the defender handed
    // on before is cleared.
    answerNext("nest/fightend", floor + R"(, "isFinished": true})");
    settle(finished(3));
    EXPECT_EQ(scripts().getObject("[model]LBSNestDefender"), nullptr);
}

}  // namespace
}  // namespace Testing
