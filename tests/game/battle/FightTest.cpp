/*
 * Plays whole fights step by step and compares their records, mostly as one line of text. A fight
 * is built from two sides, buffs are given to its pets by id, and stepping then runs entries,
 * turns, buffs and trainer skills until a result. Random draws stay at their averages, so each
 * story is exact. The last tests cover how a fight is created and how stored records are read.
 */
#include "BattleTest.h"
#include "game/battle/TrainerSkill.h"
#include "game/skills/UserSkillModel.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using enum BuffType;
using Kind = FightStep::Kind;

class Rounds : public BattleTest {
protected:
    static Fight* trainersWith(const std::vector<std::string>& players, const std::vector<std::string>& opponents) {
        // With 9000 hp neither pet falls to trainer skills of 100 while a test counts rounds.
        FightConfigModel* config = configOf(side({pet("a", R"("hp": 9000)")}), side({pet("d", R"("hp": 9000)")}));
        for (const std::string& id : players) config->attacker()->addUserSkill(id);
        for (const std::string& id : opponents) config->defender()->addUserSkill(id);
        return Fight::create(config);
    }
};

TEST_F(Rounds, TheFastestActsFirstAndASubstituteEntersNextRound) {
    FightPetModel* substitute = pet("e", R"("hp": 100, "speed": 200)");
    // Position 3 is the place behind slot 0, so this pet follows d there.
    substitute->set_position(3);
    Fight* fight = fightOf({pet("a"), pet("b")}, {pet("d", R"("hp": 100)"), substitute});
    playOut(fight);
    // In round 1 the blow from a leaves no enemy, so b has no record. In round 2 e comes first
    // with its speed of 200.
    EXPECT_EQ(storyOf(fight->records()),
              "enter a, enter b, enter d, hit a>d, dead d, enter e, hit e>a, hit a>e, dead e, result 1");
    EXPECT_EQ(jsonOf(fight->records()[5]), json(R"([2, "e", true, 0])"));
    EXPECT_EQ(fight->round(), 2);
    EXPECT_TRUE(fight->step().records.empty());
}

TEST_F(Rounds, TheLimitIsALoss) {
    setSetting(10067, "[3]");
    Fight* fight = fightOf({pet("a")}, {pet("d")});
    EXPECT_EQ(storyOf(stepTo(fight, Kind::RoundLimit).records), "result -1");
    // A limit of 3 lets two full rounds be played; the third brings the result.
    EXPECT_EQ(storyOf(fight->records()), "enter a, enter d, hit a>d, hit d>a, hit a>d, hit d>a, result -1");
}

TEST_F(Rounds, BuffsShapeTheTurns) {
    struct Case {
        BuffRow buff;
        std::string skill;
        const char* story;
    };
    // A buff given for 2 rounds shapes the first turn alone. Bound stops normal attacks but not a
    // ready skill: with 50 anger a must skip, and 50 more readies the skill in round 2. A combo
    // chance of 24 succeeds with the average draw and 23 does not. One point less speed lets d go
    // first, and a skill of hurttype 10 costs its user the next turn.
    const Case cases[] = {
        {{Stun}, "", "skip a, hit d>a, skill a, hit d>a"},
        {{Sleep}, "", "skip a, hit d>a, skill a, hit d>a"},
        {{Silence}, "", "hit a>d, hit d>a, skill a, hit d>a"},
        {{Bound}, R"("mpinti": 50, "mppro": 50)", "skip a, hit d>a, skill a, hit d>a"},
        {{Bound}, "", "skill a, hit d>a, hit a>d, hit d>a"},
        {{Combo, 0, 24}, "", "skill a, skill a, hit d>a, hit a>d, hit d>a"},
        {{Combo, 0, 23}, "", "skill a, hit d>a, hit a>d, hit d>a"},
        {{Property, 0, -1, 6}, "", "hit d>a, skill a, hit a>d, hit d>a"},
        {{None}, R"("hurttype": 10)", "skill a, hit d>a, skip a, hit d>a"},
    };
    setSetting(10067, "[3]");
    for (const Case& each : cases) {
        Fight* fight = fightOf({pet("a", knowing({defineSkill(each.skill)}))}, {pet("d")});
        give(fight->petById("a"), each.buff, 2);
        playOut(fight);
        EXPECT_EQ(storyOf(fight->records()), formatText("enter a, enter d, %s, result -1", each.story))
            << &each - cases;
    }
}

TEST_F(Rounds, AComboHasItsAngerAgainAndASpentShieldGoes) {
    Fight* fight = fightOf({pet("a", knowing({defineSkill(R"("mpinti": 150)")}))}, {pet("d")});
    give(fight->petById("a"), {Combo, 0, 100});
    stepTo(fight, Kind::Turn);
    // 150 anger makes the skill take 150, and the combo repeats it at full strength: 1000 - 2 *
    // 150 = 700.
    EXPECT_NEAR(fight->petById("d")->hp(), 700, 1e-6);
    give(fight->petById("a"), {Shield, 0, 100});
    stepTo(fight, Kind::Turn);
    EXPECT_EQ(fight->petById("a")->hp(), 1000);
    EXPECT_FALSE(fight->petById("a")->hasBuff(Shield));
}

TEST_F(Rounds, ABlowAllowsARebirthAndPoisonDoesNot) {
    Fight* fight = fightOf({pet("a")}, {pet("d", R"("hp": 100)")});
    give(fight->petById("d"), {Rebirth, 1, 100});
    EXPECT_EQ(storyOf(stepTo(fight, Kind::Aftermath).records), "reborn d");
    // Given anew so that the death by poison can't be put down to a missing rebirth buff. The pet
    // came back with 100 hp, which the poison takes exactly.
    give(fight->petById("d"), {Rebirth, 1, 100});
    give(fight->petById("d"), {HpEachRound, 0, 100});
    EXPECT_EQ(storyOf(stepTo(fight, Kind::Buffs).records), "buff d, dead d, result 1");
}

TEST_F(Rounds, EachTrainerCoolsDownHisOwnSkill) {
    const std::string skill = defineTrainerSkill(R"("cd": 2)");
    Fight* fight = trainersWith({skill}, {skill});
    const TrainerSkill* players = fight->trainerSkills()[0];
    const TrainerSkill* opponents = fight->trainerSkills()[1];
    std::string rounds;
    for (int round = 1; round <= 6; ++round) {
        const FightStep step = stepTo(fight, Kind::TrainerSkills);
        // The opponents' skill shows 2 and 1 rounds left and fires in the third, then starts over.
        // The player's stays ready from round 3 because it waits for a tap, so round 6 readies one
        // skill instead of two.
        rounds += step.records.empty() ? std::to_string(opponents->roundsLeft()) : "!";
        EXPECT_EQ(players->isReady(), round >= 3);
        EXPECT_EQ(step.readied.size(), round == 3 ? 2 : round == 6);
    }
    EXPECT_EQ(rounds, "21!21!");
    EXPECT_EQ(jsonOf(fight->records().back()),
              json(formatText(R"([5, "", "%s", 2, [["a", 0, 0.0, -100.0, 0.0, false, false, []]], true])", skill)));

    fight->set_isAuto(true);
    // In automatic play a tap does nothing, and the skill stays ready for the automatic fire.
    EXPECT_TRUE(fight->tapUserSkill(fight->trainerSkills()[0]).records.empty());
    EXPECT_EQ(storyOf(fight->autoFireUserSkill().records), "pause, trainer");
    EXPECT_FALSE(players->isReady());
}

TEST_F(Rounds, ATapMeetsNoResistanceIsNotKeptAndCannotBeRepeated) {
    const std::string skill = defineTrainerSkill(formatText(R"("addbuff": [[100, 2, %s, 2]])", defineBuff({Stun})));
    Fight* fight = trainersWith({skill, skill, defineTrainerSkill(R"("object": [7, 2, [1, 1, 1]])"), skill}, {});
    const RetainedVector<TrainerSkill>& skills = fight->trainerSkills();
    // Four skills were given but three are taken; the two with the same id stay separate entries.
    ASSERT_EQ(skills.size(), 3);
    give(fight->petById("d"), {Resistance, 0, 100, static_cast<int>(Stun)});
    EXPECT_TRUE(fight->tapUserSkill(skills[0]).records.empty());
    stepTo(fight, Kind::TrainerSkills);

    // The stun lands although d resists it fully, and the tap's record is not added to the fight's
    // own.
    EXPECT_EQ(storyOf(fight->tapUserSkill(skills[0]).records), "trainer");
    EXPECT_TRUE(fight->petById("d")->hasBuff(Stun));
    // The refused skill is used up as well. This text is in traditional characters and the
    // automatic one below in simplified, so they are two different strings.
    EXPECT_EQ(fight->tapUserSkill(skills[1]).refusal, "請不要重複釋放技能");
    EXPECT_FALSE(skills[1]->isReady());
    EXPECT_TRUE(fight->tapUserSkill(skills[2]).records.empty());
    EXPECT_EQ(storyOf(fight->records()), "enter a, enter d");

    fight->set_isAuto(true);
    const FightStep volley = stepTo(fight, Kind::TrainerSkills);
    EXPECT_EQ(volley.refusal, "请不要重复释放技能");
    ASSERT_EQ(storyOf(volley.records), "pause, trainer");
    // Fired automatically, the same skill meets the resistance and adds no buff.
    EXPECT_TRUE(static_cast<FightSkillAttackRecord*>(volley.records[1].get())->results()[0].addedBuffs.empty());
}

TEST_F(Rounds, ASideMustBeThereUnlessItIsTheTestBattle) {
    EXPECT_EQ(Fight::create(configOf(side({pet("a")}), nullptr)), nullptr);
    // The fixture empties this table, and the test battle's single trainer skill needs its row.
    addRows<UserSkillModel>(R"({"id": 4020104})");
    const Fight* fight = Fight::create(nullptr);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->defender()->waitingPets().size(), 6);
    EXPECT_EQ(fight->trainerSkills().size(), 1);
}

TEST_F(Rounds, StoredRecordsAreReadBack) {
    const Json::Value kept =
        json(R"([[1, "", 0.5], [2, "p", true, 2], [3, "p"], [4, "a", ["b", -120, 2], null, 0, 0, false],
        [4, "a", ["b", -1, 3], [-2, 2], -3, 4, true, [-5, 2]], [6, "p", -7], [7, "", 1],
        [5, "a", "s", 1, [["b", 2, -35.0, 4.0, -5.0, true, false, [["v", 6]]]], true]])");
    Json::Value report;
    report["records"] = kept;
    // Reading drops the fraction, so -35.6 comes back as the kept -35.
    report["records"][7][4][0][2] = -35.6;
    // None of these entries yields a record, and they don't stop the valid ones from loading.
    for (const char* dropped : {R"([8, "p"])", R"([9, "p", true])", R"([0, "p"])", R"([6, "p"])", "7"})
        report["records"].append(json(dropped));

    Fight* fight = fightOf({pet("a")}, {pet("d")});
    fight->loadRecords(report);
    Json::Value written;
    for (const FightRecordBase* record : fight->records()) written.append(jsonOf(record));
    EXPECT_EQ(written, kept);
}

}  // namespace
}  // namespace Testing
