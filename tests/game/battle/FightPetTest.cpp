/*
 * Checks single pets and sides without playing whole rounds: what buffs do to a pet's numbers,
 * which skill it picks, how it is reborn and how a side fills its slots. The tests call directly
 * the steps a battle would take, such as checking, counting down and adding hp, so the order of
 * calls within a test matters. The later tests build pets from a signed-in user, from scripts and
 * from a server reply.
 */
#include "BattleTest.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Node.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "game/pets/PetBagModel.h"
#include "game/skills/SkillModel.h"
#include "game/skills/UserSkillModel.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using enum BuffType;
using FightPet = BattleTest;

TEST_F(FightPet, ShieldsPileUpAndBreakInOrder) {
    FightPetModel* fighter = pet("a");
    const BuffModel* shield = give(fighter, {Shield, 0, 80});
    // The clone has the same id, yet both shields count: together they hold 160. The blow of 110
    // leaves 50 above the bare 1000, and the next 50 uses that up while one buff is still listed.
    // The last 30 reaches the hp and clears it.
    fighter->addBuff(shield->clone());
    fighter->addHp(-110);
    EXPECT_EQ(std::pair(fighter->bareHp(), fighter->hp()), std::pair(1000.0, 1050.0));
    fighter->addHp(-50);
    EXPECT_EQ(fighter->buffs().size(), 1);
    fighter->addHp(-30);
    EXPECT_TRUE(fighter->buffs().empty());
    EXPECT_EQ(fighter->hp(), 970);
    fighter->addHp(500);
    EXPECT_EQ(fighter->hp(), 1000);
}

TEST_F(FightPet, BuffsChangeItsNumbers) {
    struct Case {
        BuffRow buff;
        double hp;
        int attack;
        double anger = 100;
    };
    // The pet has 650 of 1000 hp and 200 attack. The first case adds 25.9 and is cut to 225; the
    // windows are in percent and include both ends, so 65 to 65 applies. Sacrifice takes 20
    // percent of the current hp twice, 650 to 520 to 416, and adds 20 attack each time. For lost
    // hp, 35 percent makes three full steps of 10, each worth 5 percent of 200; a step of 0 gives
    // nothing.
    const Case cases[] = {
        {{Property, 0.125, 0.9, 2}, 650, 225},     {{Property, 0.5, 0, 2, 0, 64}, 650, 200},
        {{Property, 0.5, 0, 2, 65, 65}, 650, 300}, {{Property, 0.25, 5, 1}, 905, 200},
        {{Property, 0, 15, 11}, 650, 200, 115},    {{HpEachRound, 0.125, 0.5, 1}, 400, 200},
        {{HpEachRound, 0, -50}, 750, 200},         {{HpEachRound, 0, 50, 0, 0, 30}, 650, 200},
        {{AngerEachRound, 0, 70}, 650, 200, 0},    {{Sacrifice, 10, 20, 2}, 416, 240},
        {{PropertyByLostHp, 5, 10, 2}, 650, 230},  {{PropertyByLostHp, 5, 0, 2}, 650, 200},
    };
    const std::string skill = defineSkill();
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        FightPetModel* fighter = pet("a", R"("currentHp": 650, )" + knowing({skill}));
        give(fighter, each.buff);
        // Two rounds tell effects that repeat from those that hold: poison of 125 takes 250 in
        // all, while a property raise of 255 hp counts once.
        for (int round = 0; round < 2; ++round) {
            fighter->checkBuffOfTypes({HpEachRound, AngerEachRound, Sacrifice});
            fighter->checkBuffOfTypes({Property, PropertyByLostHp});
        }
        EXPECT_EQ(fighter->hp(), each.hp);
        EXPECT_EQ(fighter->getPropertyOfField(PropertyField::Attack), each.attack);
        EXPECT_EQ(fighter->getAngerOfSkill(skill), each.anger);
    }
}

TEST_F(FightPet, ABuffOutsideItsWindowKnowsItsValueButGivesNothing) {
    FightPetModel* fighter = pet("a", R"("currentHp": 650)");
    const BuffModel* buff = give(fighter, {PropertyByLostHp, 5, 10, 2, 0, 30});
    fighter->checkBuffOfTypes({PropertyByLostHp});
    // The 30 is worked out although 65 percent hp lies above the window's 30, so a caller can't
    // take a non-zero effect as proof that the buff applies.
    EXPECT_EQ(buff->effect(), 30);
    EXPECT_EQ(fighter->getPropertyOfField(PropertyField::Attack), 200);
}

TEST_F(FightPet, ABuffReplacesItsRelativeAndItsVisualLastsAsLongAsItDoes) {
    FightPetModel* fighter = pet("a");
    const BuffModel* first = give(fighter, {Property, 0.5, 0, 2}, 1);
    const Retained<Node> visual = onStage(Node::create());
    fighter->addBuffEffect(visual, first->uiEffect());
    // The same id with 2 rounds takes the place of the one with 1. An attack of 300 after the
    // first countdown shows both that the newer one lasts and that the two don't add up to 400.
    fighter->addBuff(BuffModel::createWithParams(first->id(), 2));
    fighter->countDownBuffs();
    EXPECT_EQ(fighter->getPropertyOfField(PropertyField::Attack), 300);
    EXPECT_NE(visual->parent(), nullptr);
    fighter->countDownBuffs();
    EXPECT_EQ(fighter->getPropertyOfField(PropertyField::Attack), 200);
    EXPECT_EQ(visual->parent(), nullptr);
}

TEST_F(FightPet, ABuffWithoutAVisualStillWorks) {
    const std::string id = defineBuff({HpEachRound, 0, 50});
    // Must come after defineBuff, which adds the visual's row itself.
    setRows<BuffEffectModel>("[]");
    FightPetModel* fighter = pet("a", formatText(R"("buffs": [%s, 404])", id));
    const FightRecords records = fighter->checkPassiveSkill();
    ASSERT_EQ(records.size(), 1);
    // The unknown buff 404 leaves no trace, and the effect is written with an empty visual name.
    EXPECT_EQ(jsonOf(records[0]),
              json(R"([5, "a", "", 3, [["a", 0, 0.0, 0.0, 0.0, false, false, [["", 2]]]], false])"));
    EXPECT_EQ(fighter->hp(), 950);
    fighter->removeBuff(fighter->buffs().at(0));
}

TEST_F(FightPet, TheAngriestReadySkillIsChosen) {
    const std::string first = defineSkill(R"("mppro": 30)");
    const std::string second = defineSkill();
    FightPetModel* fighter = pet("a", R"("extra": [0, 0, 0, 0, 7, 3], )" + knowing({second, first}));
    fighter->addAnger();
    // The 140 is 100 at the start, 30 from the skill's own "mppro", and 7 and 3 from the last two
    // extras.
    EXPECT_EQ(fighter->getAngerOfSkill(first), 140);
    // An equal 120 goes to the first skill, yet 120.3 wins over 120.7, so a plain comparison would
    // change the choice. At 99 neither is ready and the normal attack, whose id is empty, is
    // chosen.
    const std::tuple<double, double, std::string> cases[] = {
        {120, 120, first}, {120.7, 120.3, second}, {99, 100, second}, {99, 99, ""}};
    for (const auto& [firstAnger, secondAnger, chosen] : cases) {
        fighter->setAngerOfSkill(first, firstAnger);
        fighter->setAngerOfSkill(second, secondAnger);
        EXPECT_EQ(fighter->chooseAttackSkill()->id(), chosen);
    }
    // Lifts both skills over 100 again, so that silence alone accounts for the normal attack.
    fighter->addAnger(50);
    give(fighter, {Silence});
    EXPECT_TRUE(fighter->chooseAttackSkill()->isNormalAttack());
}

TEST_F(FightPet, ItIsRebornOnceWithItsPassivesButNoSecondRaiseOfHp) {
    std::string buffs;
    for (const BuffRow& row :
         {BuffRow{Property, 1, 0, 1}, {Property, 0, 10, 2}, {Shield, 0, 50}, {Rebirth, 0.25, 40}}) {
        buffs += formatText("%s[100, 2, %s, 99]", buffs.empty() ? "" : ",", defineBuff(row));
    }
    FightPetModel* fighter = pet("a", knowing({definePassive(buffs)}));
    fighter->checkPassiveSkill();
    give(fighter, {Property, 1, 0, 2});
    fighter->addHp(-9999);

    // The chance is 40: a draw of 41 fails and 40 still succeeds. The four zeros go to the four
    // passive buffs that come back with the pet. The last check must draw nothing, or the list
    // would run short.
    expectDraws({41, 40, 0, 0, 0, 0});
    EXPECT_FALSE(fighter->checkRebirth());
    EXPECT_TRUE(fighter->checkRebirth());
    // The passive raise made 1000 hp into 2000, and a quarter of that is 500; a second raise would
    // push the 2000 higher. Attack is 210 because the passive 10 returns while the doubling given
    // later is gone.
    EXPECT_EQ(std::pair(fighter->hp(), fighter->originHp()), std::pair(500.0, 2000.0));
    EXPECT_EQ(fighter->getPropertyOfField(PropertyField::Attack), 210);
    fighter->addHp(-9999);
    EXPECT_FALSE(fighter->checkRebirth());
}

TEST_F(FightPet, ASideFillsEachSlotFromBehindIt) {
    Json::Value records;
    // Ids are the positions 0 to 6. Slots 1 and 2 find no living pet of their own and take the one
    // three places behind, hence 4 and 5. The 5000 hp of pet 4 is cut to 1000.
    for (const char* changes : {"", R"("pid": "0")", R"("currentHp": -1)", "", R"("currentHp": 5000)", "", ""}) {
        records.append(recordOf(std::to_string(records.size()), changes));
    }
    FightPetRegiment* regiment = FightPetRegiment::createWithJson(records);
    const auto entering = [regiment] {
        regiment->checkEmpty();
        std::string ids;
        for (const FightPetModel* each : regiment->newPets()) ids += each->id();
        return ids;
    };
    EXPECT_EQ(regiment->deadPets().size(), 1);
    EXPECT_EQ(entering(), "045");
    EXPECT_EQ(regiment->battlePets()[1]->hp(), 1000);
    for (FightPetModel* each : regiment->battlePets()) each->addHp(-1000);
    regiment->checkDead();
    EXPECT_EQ(entering(), "3");
    regiment->battlePets()[0]->removeFromBattleList();
    EXPECT_EQ(entering(), "");
    EXPECT_FALSE(regiment->isLost()) << "the pet on position 6 still waits";
    EXPECT_TRUE(FightPetRegiment::createWithString("[{")->isLost());
}

TEST_F(FightPet, TwoPetsOfOneIdBothOutliveTheFrame) {
    // The map has room for one pet per id and keeps the later, so the first twin must be held
    // elsewhere to survive the drain.
    const Retained regiment = side({pet("twin"), pet("twin", R"("hp": 7)")});
    FramePool::drain();
    regiment->reset();
    EXPECT_EQ(regiment->waitingPets().size(), 2);
    EXPECT_EQ(regiment->petMap().at("twin")->hp(), 7);
}

TEST_F(FightPet, TheLineupFightsWithItsEquipmentAndScriptsCanSetItUp) {
    UserModel* user = signInAsAdvanced();
    const PetModel* first = user->petBag()->getByPosition(1);
    // Without equipment that adds attack, the comparison below would prove nothing.
    ASSERT_GT(first->getFinalProperty()->attack(), first->property()->attack());
    auto* config = lua<FightConfigModel*>(R"(
        local config = qm.FightConfigModel:create()
        config:set_attacker((...):getFightPetRegiment())
        config:set_defender(qm.FightPetRegiment:createWithString('[{"id": "w", "pid": "1002", "hp": 10}]'))
        config:set_fightType(11)
        config:defender():checkEmpty()
        assert(config:defender():battlePets():at(0):hp() > 0)
        return config)",
                                          {user});
    const FightPetModel* fighter = Fight::create(config)->petById(first->id());
    EXPECT_EQ(fighter->position(), 0);
    EXPECT_EQ(fighter->getPropertyOfField(PropertyField::Attack), truncated(first->getFinalProperty()->attack()));
    EXPECT_EQ(config->fightType(), FightType::Stage);
}

TEST_F(FightPet, ScriptsAddBuffsToARecordAndGetNilForNothing) {
    const std::string stun = defineBuff({Stun});
    FightPetModel* fighter = pet("a", knowing({defineSkill(formatText(R"("addbuff": [[100, 2, %s, 1]])", stun))}));
    SkillModel* skill = fighter->skills().front();
    BuffModel* silence = BuffModel::createWithParams(defineBuff({Silence}), 1);
    auto* trainers = findRow<UserSkillModel>(defineTrainerSkill());
    auto* record = FightSkillAttackRecord::create();
    EXPECT_TRUE(lua<bool>(R"(
        local pet, skill, buff, trainers, record = ...
        skill:checkBuff(pet, nil, record)
        buff:attach(pet, qm.ObjectMap:create(), record)
        return pet:checkPassiveSkill() == nil and trainers:takeEffect(nil) == nil)",
                          {fighter, skill, silence, trainers, record}));
    EXPECT_EQ(record->resultOf("a").addedBuffs.size(), 2);
    EXPECT_TRUE(fighter->hasBuff(Stun) && fighter->isSilence());
}

TEST_F(FightPet, TheServerMakesOneUp) {
    signInAsAdvanced();
    // The pet arrives in a callback, so it is retained there to be still alive after the replies
    // are handled.
    Retained<FightPetModel> made;
    FightPetModel::createRandomPet("1003", [&made](FightPetModel* fighter) { made = fighter; });
    awaitReplies();
    ASSERT_TRUE(made);
    EXPECT_EQ(std::pair(made->raceId(), made->level()), std::pair(std::string{"1003"}, 2));
}

}  // namespace
}  // namespace Testing
