/*
 * Plays random battles from numbered seeds to their end and checks that a seed repeats its battle,
 * that the numbers stay finite and that no object is left over. The constructor fills pools of
 * buffs, skills and trainer skills, play draws two sides from them and steps the fight, and
 * everythingOf turns the outcome into JSON for comparison. The draws share one generator, so
 * adding, removing or reordering a draw changes the battles that the seeds stand for.
 */
#include <cmath>
#include <random>

#include "BattleTest.h"
#include "core/utils/Text.h"
#include "game/battle/TrainerSkill.h"
#include "game/battle/report/FightReport.h"

namespace Testing {
namespace {

// Types are dealt out as 1 + index % last, so these have to follow the enums: a type numbered
// beyond its constant is not played.
constexpr int kLastBuffType = 29;
constexpr int kLastHurtType = 13;
constexpr int kLastTargetType = 7;

/// Random sides over every type of buff, skill and target, with numbers that no designer would choose among them.
class Soak : public BattleTest {
protected:
    Soak() {
        Chance::setSource({});
        // Buffs come first because skills and trigger buffs pick from them. The generator still
        // has its default seed here, so the pools are the same in each run. Twice 29 rows give
        // each buff type two rows.
        for (int index = 0; index < 2 * kLastBuffType; ++index) buffs_.push_back(defineBuff(anyBuffRow(index)));
        for (int index = 0; index < 2 * kLastHurtType; ++index) skills_.push_back(defineSkill(anyNumbers(index)));
        for (int index = 0; index < kLastHurtType; ++index)
            trainerSkills_.push_back(defineTrainerSkill(anyNumbers(index)));
        for (int index = 0; index < 6; ++index) skills_.push_back(definePassive(anyBuff(2)));
    }

    Fight* play(int seed) {
        // One seed goes to both generators: dice_ chooses sides and taps, Chance decides within
        // the rules.
        dice_.seed(seed);
        Chance::seed(seed);
        // The attacker is built in a statement of its own, because C++ leaves the order of
        // evaluating arguments open and the two sides would otherwise compete for the same draws.
        FightPetRegiment* attacker = anySide("a");
        Fight* fight = Fight::create(configOf(attacker, anySide("d")));
        fight->set_isAuto(below(2) == 0);
        while (!fight->isOver()) {
            fight->step();
            // Both indexes exist because anySide gives a regiment two trainer skills.
            if (below(8) == 0) fight->tapUserSkill(fight->trainerSkills()[below(2)]);
        }
        fight->finish(fight->result());
        return fight;
    }

    static Json::Value everythingOf(const Fight* fight) {
        Json::Value all = generateFightReport(*fight);
        for (const FightRecordBase* record : fight->records()) all["records"].append(jsonOf(record));
        return all;
    }

    static bool isFinite(const Json::Value& value) {
        // A scalar has no children, and all_of over an empty range is true, which ends the
        // recursion.
        return std::isfinite(JsonView{value}.real()) && std::all_of(value.begin(), value.end(), isFinite);
    }

private:
    // The limit must be positive, since zero would divide by zero. The result runs from 0 to limit
    // - 1.
    int below(int limit) { return static_cast<int>(dice_() % limit); }
    const std::string& anyOf(const std::vector<std::string>& ids) { return ids[dice_() % ids.size()]; }
    std::string anyBuff(int target) { return formatText("[80, %d, %s, 3]", target, anyOf(buffs_)); }

    BuffRow anyBuffRow(int index) {
        // A braced list is evaluated from left to right, so the draws keep their order. The second
        // value runs from -0.25 to 1.125 in steps of an eighth.
        BuffRow row{BuffType{1 + index % kLastBuffType},
                    below(12) / 8.0 - 0.25,
                    below(5) * 20.0,
                    1 + below(15),
                    0,
                    index % 5 ? 100 : 50};
        const BuffTypes triggers{BuffType::BuffTargetOnHit, BuffType::BuffAttackerWhenHit, BuffType::BuffSelfWhenHit};
        // A trigger names another buff by its numeric id. It can pick from earlier rows alone, so
        // chains of triggers can't form a circle; the very first row may not be a trigger, as the
        // pool is still empty.
        if (triggers.contains(row.type)) row = {row.type, 2, 50, std::stoi(anyOf(buffs_))};
        return row;
    }

    std::string anyNumbers(int index) {
        // The rolls are drawn before formatText is called, where their order would be open. For
        // index 13 the hurt type is 1 + 13 % 13 = 1 and the target type 1 + 13 % 7 = 7.
        const std::array rolls{below(4), below(100), below(60), below(10), below(3), below(3)};
        return formatText(R"("hurttype": %d, "aco": %d, "bco": %d, "mppro": %d, "mpRelease": %d, "cd": %d,
                             "object": [%d, %d, [%d, 1, 0]], "addbuff": [%s])",
                          1 + index % kLastHurtType, rolls[0], rolls[1], rolls[2], rolls[3] * 20, rolls[4],
                          1 + index % kLastTargetType, index % 4 ? 2 : 1, rolls[5], anyBuff(1 + index % 2));
    }

    FightPetRegiment* anySide(const std::string& prefix) {
        Json::Value pets;
        for (int left = 1 + below(6); left > 0; --left) {
            Json::Value& record =
                pets.append(recordOf(prefix + std::to_string(left), knowing({anyOf(skills_), anyOf(skills_)})));
            // Stats run from 0 to 660 in steps of 60, so pets without any attack or HP do occur.
            for (const char* stat : kStatKeys) record[stat] = below(12) * 60;
            record["faction"] = below(8) == 0 ? 2 : 1;
            for (int count = below(4); count > 0; --count) record["buffs"].append(std::stoi(anyOf(buffs_)));
        }
        FightPetRegiment* regiment = FightPetRegiment::createWithJson(pets);
        for (int count = 0; count < 2; ++count) regiment->addUserSkill(anyOf(trainerSkills_));
        return regiment;
    }

    std::mt19937 dice_;
    std::vector<std::string> buffs_;
    std::vector<std::string> skills_;
    std::vector<std::string> trainerSkills_;
};

TEST_F(Soak, ASeedRepeatsItsBattle) {
    // Since play reseeds both generators, a battle doesn't depend on those played before it.
    EXPECT_EQ(everythingOf(play(7)), everythingOf(play(7)));
    EXPECT_NE(everythingOf(play(7)), everythingOf(play(8)));
}

// SOAK_BATTLES=10000 makes it the long run.
TEST_F(Soak, EveryBattleEndsWithFiniteNumbersAndLeavesNothingBehind) {
    const char* wanted = std::getenv("SOAK_BATTLES");
    const int battles = wanted ? Utils::String::toInt(wanted) : 100;
    // One battle is played before counting, so that objects made on first use and then kept don't
    // look like leftovers.
    play(0);
    FramePool::drain();
    const std::size_t liveObjects = Object::liveCount();
    std::set<FightRecordType> seen;
    for (int seed = 1; seed <= battles; ++seed) {
        const Fight* fight = play(seed);
        ASSERT_EQ(fight->records().back()->type(), FightRecordType::Result) << seed;
        ASSERT_TRUE(isFinite(everythingOf(fight))) << seed;
        for (const FightRecordBase* record : fight->records()) seen.insert(record->type());
        // Draining releases the battle's objects, so the fight and its records must not be read
        // after this.
        FramePool::drain();
        clearLog();
    }
    EXPECT_EQ(seen.size(), 9) << "every kind of record that the rules make";
    EXPECT_EQ(Object::liveCount(), liveObjects);
}

}  // namespace
}  // namespace Testing
