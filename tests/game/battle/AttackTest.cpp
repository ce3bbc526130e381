/*
 * Checks what attacks and skills do to health, anger and buffs, and in which order they roll the
 * dice. A test names the rolls in advance with expectDraws, lets the rules run, and compares the
 * record and the pets with numbers worked out by hand. The order of the rolls is thus part of what
 * is tested: a rule that rolls earlier, later or once more changes the outcome.
 */
#include "BattleTest.h"
#include "game/battle/rules/Faction.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/battle/tables/SkillTargetModel.h"
#include "game/skills/SkillModel.h"

namespace Testing {
namespace {

using enum BuffType;

class Attack : public BattleTest {
protected:
    // Uses the pet's first skill, so the caster must know at least one. The result is null when
    // the effect gives another kind of record.
    static FightSkillAttackRecord* cast(FightPetModel* caster, const FightPets& targets) {
        return dynamic_cast<FightSkillAttackRecord*>(caster->skills().front()->takeEffect(caster, targets));
    }
};

TEST_F(Attack, ANormalAttackFollowsItsFormula) {
    struct Case {
        const char* attacker;
        const char* defender;
        std::vector<int> draws;
        const char* hit;
    };
    // The rolls are hit, critical and spread, in that order, and a miss stops after the first.
    // With 200 for attack and defence the damage fits 200 * 200 / (200 + 200) = 100. An attack of
    // 300 gives 180, and the lowest spread takes off 5 percent, which leaves 171. Bonuses add up
    // and do not multiply: a faction factor of 1.5 and a critical half make 200. With a faction
    // factor of 0 the lowest spread alone remains, hence the 5 above zero.
    const Case cases[] = {
        {"", "", {89, kOrdinary, kNoSpread}, R"(["d", -100, 0])"},
        {"", "", {90}, R"(["d", 0, 1])"},
        {R"("speed": 0)", "", {}, R"(["d", 0, 1])"},
        {"", R"("speed": 10000)", {29, kOrdinary, kNoSpread}, R"(["d", -100, 0])"},
        {"", R"("speed": 10000)", {30}, R"(["d", 0, 1])"},
        {R"("extra": [200])", "", {99, kOrdinary, kNoSpread}, R"(["d", -100, 0])"},
        {"", R"("extra": [0, 1000])", {45}, R"(["d", 0, 1])"},
        {"", "", {kHits, kCritical, kNoSpread}, R"(["d", -150, 2])"},
        {R"("att": 300)", "", {kHits, kOrdinary, 0}, R"(["d", -171, 0])"},
        {R"("extra": [0, 0, 20, 25, 0, 0, 10, 99, 5])", "", {kHits, 30, kNoSpread}, R"(["d", -190, 2])"},
        {R"("faction": 2)", "", {kHits, kOrdinary, kNoSpread}, R"(["d", -150, 3])"},
        {R"("faction": 2)", "", {kHits, kCritical, kNoSpread}, R"(["d", -200, 2])"},
        {R"("faction": 99)", "", {kHits, kOrdinary, kNoSpread}, R"(["d", -200, 3])"},
        {R"("faction": 7)", "", {kHits, kOrdinary, 0}, R"(["d", 5, 0])"},
        {R"("att": 0)", R"("def": 0)", {kHits, kOrdinary, kNoSpread}, R"(["d", 0, 0])"},
    };
    for (const Case& each : cases) {
        expectDraws(each.draws);
        const auto* record = SkillFightModel::normalAttack(pet("a", each.attacker), pet("d", each.defender));
        // Element 2 of the record is the blow itself: the target, the change of health and the
        // effect, where 1 is a miss, 2 a critical hit and 3 a faction bonus. A critical hit hides
        // the faction bonus.
        EXPECT_EQ(jsonOf(record)[2], json(each.hit)) << each.attacker << " on " << each.defender;
    }
    // Comes after the cases because they need the factions to count. The same pairing gave 1.5
    // above.
    Faction::setDisabled(true);
    EXPECT_EQ(Faction::attackFactor(2, 1), 1);
}

TEST_F(Attack, EveryBuffOfANormalAttackDrawsInItsTurn) {
    FightPetModel* attacker = pet("a");
    FightPetModel* defender = pet("d");
    const int mark = std::stoi(defineBuff({Bound}));
    // The chances differ from buff to buff, so a roll in the list below can be matched to the buff
    // that asked for it.
    give(attacker, {DoubleAttack, 0.5, 40});
    give(attacker, {Lifesteal, 0.25});
    give(attacker, {BuffTargetOnHit, 2, 31, mark});
    give(attacker, {Resistance, 0, 33, static_cast<int>(Bound)});
    give(defender, {Rebound, 0.5, 38});
    give(defender, {FightBack, 0.5, 37});
    // The closing 2 limits this cut to another kind of attack. If it applied here, the first blow
    // would fall far below 75.
    give(defender, {DamageCut, 0.9, 100, 2});
    give(defender, {DamageCut, 0.25, 36});
    give(defender, {BuffAttackerWhenHit, 2, 32, mark});
    give(defender, {BuffSelfWhenHit, 3, 34, std::stoi(defineBuff({Silence}))});
    give(defender, {Sleep});

    // After the blow's own three rolls come the buff for the target (31), the one for the attacker
    // (32) and its resistance (33), the defender's own buff (34), the damage cut (35), the counter
    // (36) with its critical and spread, the rebound (37) and the second blow (39). The first four
    // rolls equal their chances and still succeed.
    expectDraws({kHits, kOrdinary, kNoSpread, 31, 32, 33, 34, 35, 36, kCritical, kNoSpread, 37, 39, kCritical});
    const auto* record = SkillFightModel::normalAttack(attacker, defender);

    // The first blow is 100 less a quarter, so 75. The counter and the second blow are critical,
    // 150 at half strength. The rebound returns half of 75 and the life steal a quarter, both
    // rounded down to 37 and 18.
    EXPECT_EQ(jsonOf(record), json(R"([4, "a", ["d", -75, 0], [-75, 2], -37, 18, true, [-75, 2]])"));
    EXPECT_NEAR(attacker->hp(), 1000 - 75 - 37 + 18, 1e-6);
    EXPECT_EQ(defender->hp(), 850);
    ASSERT_EQ(record->buffs().size(), 2);
    EXPECT_EQ(record->buffs()[0].buff, (BuffMark{std::to_string(mark - 1), Bound}));
    EXPECT_FALSE(attacker->hasBuff(Bound));
    EXPECT_TRUE(defender->isSilence());
    EXPECT_EQ(defender->buffs().back()->duration(), 3);
    // Being hit wakes the defender.
    EXPECT_FALSE(defender->hasBuff(Sleep));
}

TEST_F(Attack, AKillingBlowLeavesRoomForTheDyingCounterAlone) {
    FightPetModel* attacker = pet("a", R"("currentHp": 250)");
    FightPetModel* defender = pet("d", R"("currentHp": 40, "faction": 2)");
    give(attacker, {Lifesteal, 1});
    give(defender, {Rebound, 1, 100});
    give(defender, {DyingCounter, 2, 50});
    give(defender, {DyingCounter, 9, 100});

    // Rebound and life steal do not roll once the target is dead. The first dying counter succeeds
    // at 49 of 50, and the second one is not asked although its chance is 100.
    expectDraws({kHits, kCritical, kNoSpread, 49, kCritical, kNoSpread});
    const auto* record = SkillFightModel::normalAttack(attacker, defender);

    EXPECT_EQ(jsonOf(record), json(R"([4, "a", ["d", -50, 2], null, 0, 0, false])"));
    // A critical 150 doubled by the buff, more than the 250 the attacker had left.
    EXPECT_EQ(record->deadAttackHp(), -300);
    EXPECT_EQ(record->deadAttackEffect(), FightAttackEffect::Critical);
    EXPECT_TRUE(record->isAttackerDead() && attacker->isDead() && defender->isDead());
}

TEST_F(Attack, EachHurtTypeDoesItsOwnThing) {
    struct Case {
        const char* skill;
        double targetHp, casterHp, anger;
    };
    // The fourth type takes a share of full health with "bco" as its upper limit: 0.25 of 1000 is
    // 250, which 999 lets through and 70 cuts to 70. The fifth gives the caster 40 percent of the
    // damage, 40 for each of two targets.
    const Case cases[] = {
        {R"("bco": 100)", -180, 0, 0},
        {R"("mpinti": 150, "faction": 2)", -200, 0, 0},
        {R"("hurttype": 2, "aco": 0.5, "bco": 10, "mpinti": 200)", 240, 0, 0},
        {R"("hurttype": 3, "bco": 30)", -100, 0, -30},
        {R"("hurttype": 4, "aco": 0.25, "bco": 999)", -250, 0, 0},
        {R"("hurttype": 4, "aco": 0.25, "bco": 70)", -70, 0, 0},
        {R"("hurttype": 5, "bco": 40)", -100, 80, 0},
        {R"("hurttype": 7, "bco": 1)", -180, -250, 0},
        {R"("hurttype": 8, "bco": 1)", -180, 0, 0},
        {R"("hurttype": 9, "bco": 25)", 0, 0, -25},
        {R"("hurttype": 10, "bco": 100)", -180, 0, 0},
        {R"("hurttype": 13)", 0, 0, 0},
        {R"("mpRelease": 0)", 0, 0, 0},
        {R"("hurttype": 2, "mpRelease": 0)", 0, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.skill);
        const std::string skill = defineSkill(each.skill);
        FightPetModel* caster = pet("a", R"("currentHp": 500, )" + knowing({skill}));
        // Half health leaves room for the change to go either way without reaching zero or the
        // maximum.
        FightPetModel* second = pet("e", R"("currentHp": 500)");
        const auto results = cast(caster, {pet("d"), second})->results();
        // One result for each of the two targets, then one for the caster.
        ASSERT_EQ(results.size(), 3);
        EXPECT_NEAR(second->hp(), 500 + each.targetHp, 1e-6);
        EXPECT_NEAR(caster->hp(), 500 + each.casterHp, 1e-6);
        EXPECT_EQ(results[1].anger, each.anger);
        EXPECT_TRUE(results[2].isCaster);
        // The skill uses up its anger even in the cases where it has no effect.
        EXPECT_EQ(caster->getAngerOfSkill(skill), 0);
        EXPECT_EQ(caster->isSkipNextAttack(), caster->skills().front()->fight()->hurtType() == 10);
    }
}

TEST_F(Attack, ASkillMeetsTheBuffsOfEachTargetAndThenGivesItsOwn) {
    const std::string shield = defineBuff({Shield, 0.2, 50, 1});
    const std::string stun = defineBuff({Stun});
    FightPetModel* caster =
        pet("a", knowing({defineSkill(formatText(R"("addbuff": [[60, 1, %s, 2], [100, 2, %s, 2]])", stun, shield))}));
    FightPetModel* guarded = pet("d");
    FightPetModel* frail = pet("e", R"("currentHp": 59)");
    give(caster, {FactionDamage, 2, 1});
    give(caster, {FactionDamage, 7, 2});
    give(caster, {Lifesteal, 0.1});
    give(guarded, {DamageCut, 0.9, 100, 1});
    give(guarded, {Frozen, 0.25, 50});
    give(guarded, {Resistance, 0, 20, static_cast<int>(Stun)});
    give(frail, {Rebound, 1, 50});

    // A skill does not roll to hit. Each target takes its critical, spread and buff rolls in turn.
    // The added buffs follow after both targets: 59 and 20 for the guarded pet, which resists, 59
    // for the frail one and 99 for the shield.
    expectDraws({kCritical, kNoSpread, 49, kOrdinary, kNoSpread, 49, 59, 20, 59, 99});
    const auto results = cast(caster, {guarded, frail})->results();

    EXPECT_NEAR(results[0].hp, -225, 1e-6);
    EXPECT_EQ(results[0].effect, FightAttackEffect::Critical);
    EXPECT_NEAR(results[1].hp, -200, 1e-6);
    // The caster steals 22 from the 225. The frail pet had 59 left, so its rebound and the life
    // stolen from it come to 60 and 6 and do not follow the full 200.
    EXPECT_EQ(results[2].extraHp, 22 - 60 + 6);
    EXPECT_TRUE(results[0].addedBuffs.empty());
    EXPECT_TRUE(frail->hasBuff(Stun));
    EXPECT_EQ(caster->hp(), 968 + 250);
}

TEST_F(Attack, ADispelTakesOneCategoryAndATrainerCannotStrike) {
    FightPetModel* target = pet("d");
    give(target, {Stun});
    const BuffModel* raise = give(target, {Property, 0.5, 0, 2});
    // A null caster stands for the trainer, who is no pet. He can still dispel, as this takes no
    // attack value.
    const auto* dispel =
        SkillFightModel::createWithString(R"({"hurttype": 11, "aco": 1})")->skillAttack(nullptr, {target});
    // The raised attack goes and the stun stays, so the two belong to different categories.
    EXPECT_EQ(dispel->results().at(0).removedBuffs, std::vector{raise->mark()});
    EXPECT_EQ(target->getPropertyOfField(PropertyField::Attack), 200);
    EXPECT_TRUE(target->hasBuff(Stun));

    // The skill has a damage of its own in "bco", yet without a pet to strike, the target keeps
    // its full health.
    SkillFightModel::createWithString(R"({"hurttype": 1, "aco": 1, "bco": 50})")->skillAttack(nullptr, {target});
    EXPECT_EQ(target->hp(), 1000);
}

TEST_F(Attack, EachTargetRuleFindsItsPets) {
    FightPetModel* actor = pet("a");
    actor->set_position(2);
    FightPetRegiment* own = side({actor});
    FightPetRegiment* enemy = side(
        {pet("x", R"("hp": 400, "att": 300)"), pet("y", R"("def": 50, "att": 300)"), pet("z", R"("currentHp": 500)")});
    own->checkEmpty();
    enemy->checkEmpty();
    // A rule holds its kind, the side (1 own, 2 enemy) and a weight for each position. With
    // weights 60, 0 and 40 a roll of 59 falls to x and 60 to z. A position with weight 0 or none
    // is passed over, so [0, 1] leaves y alone. When all weights are 0, one pet is picked by a
    // roll: 4 modulo 3 is 1, which is y.
    const std::tuple<const char*, std::vector<int>, const char*> cases[] = {
        {"[1, 2, [60, 0, 40]]", {59}, "x"}, {"[1, 2, [60, 0, 40]]", {60}, "z"}, {"[2, 2, [1, 0, 1]]", {}, "xz"},
        {"[3, 2, [1, 1, 1]]", {}, "x"},     {"[4, 2, [1, 1, 1]]", {}, "y"},     {"[5, 2, [1, 1, 1]]", {}, "x"},
        {"[6, 2, [1, 1, 1]]", {}, "z"},     {"[7, 2, [1, 1, 1]]", {}, "z"},     {"[7, 2, [0, 1]]", {}, "y"},
        {"[8, 2, [1, 1, 1]]", {}, ""},      {"[2, 2, [0, 0, 0]]", {4}, "y"},    {"[2, 1, [1, 1, 1]]", {}, "a"},
    };
    for (const auto& [rule, draws, expected] : cases) {
        expectDraws(draws);
        std::string ids;
        // The ids are joined in the order found, so the text checks the order of the targets as
        // well; no target gives an empty text.
        for (const FightPetModel* target : SkillTargetModel::createWithString(rule)->getTarget(own, enemy, actor))
            ids += target->id();
        EXPECT_EQ(ids, expected) << rule;
    }
}

}  // namespace
}  // namespace Testing
