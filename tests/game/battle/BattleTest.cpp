/*
 * Builds small battles from table rows and JSON text, and turns their records back into text a
 * test can compare. A test defines buffs or skills, puts the returned ids into pets, groups the
 * pets into a fight and steps it. Random draws come from one shared source, constant at first,
 * which a test may replace with an exact list. The destructor checks that the list is used up and
 * clears the source.
 */
#include "BattleTest.h"

#include "game/battle/tables/BuffEffectModel.h"
#include "game/battle/tables/RaceBattleModel.h"
#include "game/skills/PassiveSkillModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/UserSkillModel.h"
#include "support/Tables.h"

namespace Testing {
namespace {

/// Of two members of one name the later holds.
std::string objectOf(const std::string& members, const std::string& changes) {
    // Changes go last so that they override the defaults: "mpinti": 50 after "mpinti": 100 leaves
    // 50. Without changes no comma is written, since a trailing one would be invalid JSON.
    return "{" + members + (changes.empty() ? "" : ", " + changes) + "}";
}

std::string lineOf(FightRecordBase* record) {
    const std::string& pet = record->petId();
    switch (record->type()) {
        case FightRecordType::Delay: return "pause";
        case FightRecordType::Enter: return "enter " + pet;
        case FightRecordType::Dead: return "dead " + pet;
        case FightRecordType::NormalAttack:
            return "hit " + pet + ">" + static_cast<FightNormalAttackRecord*>(record)->targetId();
        // A trainer's skill has no pet behind it, so an empty pet id tells it from a pet's own.
        case FightRecordType::SkillAttack: return pet.empty() ? "trainer" : "skill " + pet;
        case FightRecordType::Buff: return "buff " + pet;
        case FightRecordType::Result: return formatText("result %d", static_cast<FightResultRecord*>(record)->result());
        case FightRecordType::Rebirth: return "reborn " + pet;
        default: return "skip " + pet;
    }
}

}  // namespace

BattleTest::BattleTest() {
    setRows<RaceBattleModel>(R"([{"id": 1, "skillpro": 1, "petpro": 1, "hurtpro": 1},
                                 {"id": 2, "skillpro": 2, "petpro": 1, "hurtpro": 1.5},
                                 {"id": 3, "skillpro": 99, "petpro": 1, "hurtpro": 2}])");
    // These two tables start empty, so they hold just the rows that a test adds.
    setRows<UserSkillModel>("[]");
    setRows<SkillModel>("[]");
    drawAverages();
}

BattleTest::~BattleTest() {
    EXPECT_THAT(draws_, ::testing::IsEmpty()) << "draws were left over";
    Chance::setSource({});
}

void BattleTest::expectDraws(const std::vector<int>& draws) {
    EXPECT_THAT(draws_, ::testing::IsEmpty()) << "draws were left over";
    draws_.assign(draws.begin(), draws.end());
    // The lambda keeps this fixture's address, so the destructor has to take the source away
    // again. An exhausted list fails the test but still answers 0, which lets the battle run on.
    Chance::setSource([this] {
        if (draws_.empty()) {
            ADD_FAILURE() << "one draw too many";
            return 0;
        }
        const int draw = draws_.front();
        draws_.pop_front();
        return draw;
    });
}

void BattleTest::drawAverages() {
    // 1 << 30 is 1073741824, and its last two digits, 24, are the bound at which chances turn.
    Chance::setSource([] { return kNoSpread; });
}

std::string BattleTest::defineBuff(const BuffRow& row) {
    // One counter serves all kinds of row, and steps of 1000 give each buff its own family. In a
    // fresh fixture the first buff gets family 3101000 and id 3101001.
    const int family = 3000000 + ++lastFamily_ * 1000;
    addRows<BuffFightModel>(
        formatText(R"({"id": %d, "type": %d, "xpro": %d, "apro": %f, "bpro": %f, "cpro": [%d, %d]})", family + 1,
                   row.type, row.field, row.a, row.b, row.minHp, row.maxHp));
    addRows<BuffEffectModel>(formatText(R"({"pid": %d, "bufftype": [%d]})", family, row.type));
    return std::to_string(family + 1);
}

std::string BattleTest::defineSkill(const std::string& changes) {
    const int family = 1000000 + ++lastFamily_ * 1000;
    const std::string row = objectOf(
        formatText(
            R"("id": %d, "pid": %d, "faction": 1, "mpinti": 100, "hurttype": 1, "aco": 1, "object": [2, 2, [1, 1, 1]])",
            family + 1, family),
        changes);
    addRows<SkillBaseModel>(row);
    addRows<SkillModel>(row);
    return std::to_string(family + 1);
}

std::string BattleTest::definePassive(const std::string& buffs) {
    const int family = 2000000 + ++lastFamily_ * 1000;
    const std::string row = formatText(R"({"id": %d, "pid": %d, "addbuff": [%s]})", family + 1, family, buffs);
    addRows<PassiveSkillBaseModel>(row);
    addRows<PassiveSkillModel>(row);
    return std::to_string(family + 1);
}

std::string BattleTest::defineTrainerSkill(const std::string& changes) {
    const int id = 4000000 + ++lastFamily_;
    addRows<UserSkillModel>(objectOf(
        formatText(R"("id": %d, "hurttype": 4, "aco": 1, "bco": 100, "object": [2, 2, [1, 1, 1]])", id), changes));
    return std::to_string(id);
}

BuffModel* BattleTest::give(FightPetModel* pet, const BuffRow& row, int rounds) {
    // The pet gets a clone made for it, and that clone is returned, so a test can go on reading
    // the buff in place.
    BuffModel* buff = BuffModel::createWithParams(defineBuff(row), rounds)->clone(pet);
    pet->addBuff(buff);
    return buff;
}

Json::Value BattleTest::recordOf(const std::string& id, const std::string& changes) {
    const char* plain = R"("id": "%s", "pid": "1001", "isMonster": 1, "faction": 1, "hp": 1000, "att": 200, "def": 200,
                           "speatt": 100, "spedef": 100, "speed": 100)";
    return json(objectOf(formatText(plain, id), changes));
}

FightPetModel* BattleTest::pet(const std::string& id, const std::string& changes) {
    return FightPetModel::createWithJson(recordOf(id, changes));
}

std::string BattleTest::knowing(const std::vector<std::string>& skillIds) {
    Json::Value skills;
    int slot = 0;
    // A JSON object sorts its members by key, so the order given by the caller survives only in
    // the index, which counts from 1.
    for (const std::string& id : skillIds) skills[id]["index"] = ++slot;
    return R"("skill": )" + compactJson(skills);
}

FightPetRegiment* BattleTest::side(const FightPets& pets) {
    return FightPetRegiment::createWithPets(ObjectVector::create(pets));
}

FightConfigModel* BattleTest::configOf(FightPetRegiment* attacker, FightPetRegiment* defender) {
    FightConfigModel* config = FightConfigModel::create();
    config->set_attacker(attacker);
    config->set_defender(defender);
    return config;
}

Fight* BattleTest::fightOf(const FightPets& attackers, const FightPets& defenders) {
    return Fight::create(configOf(side(attackers), side(defenders)));
}

Json::Value BattleTest::jsonOf(const FightRecordBase* record) {
    Json::Value value;
    record->toJson(value);
    return value;
}

std::string BattleTest::storyOf(const FightRecords& records) {
    std::string story;
    for (FightRecordBase* record : records) story += (story.empty() ? "" : ", ") + lineOf(record);
    return story;
}

FightStep BattleTest::stepTo(Fight* fight, FightStep::Kind kind) {
    // One step is made before the kind is compared, so asking twice for a Turn gives two different
    // turns. Over also ends the loop, and a caller whose kind never came gets that last step.
    FightStep step = fight->step();
    while (step.kind != kind && step.kind != FightStep::Kind::Over) step = fight->step();
    return step;
}

void BattleTest::playOut(Fight* fight) {
    stepTo(fight, FightStep::Kind::Over);
}

}  // namespace Testing
