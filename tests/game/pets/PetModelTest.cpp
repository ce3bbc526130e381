/*
 * Checks pets against fixed numbers: stat blocks, table rows, growth previews, training,
 * experience, evolution, star-ups, skill requests, the bag and the handbook. Many tests take their
 * pet from the signed-in player's bag through one helper. Where a request is involved, the test
 * prepares any unusual reply first, makes the call, and waits for the replies before it looks at
 * the outcome. Pets, bag slots and table rows are shared objects, so several tests check that a
 * change is made in place and leaves no stale entry behind.
 */
#include "game/pets/PetModel.h"

#include "core/containers/ObjectMap.h"
#include "core/tables/DataManager.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetManager.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/skills/SkillModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class PetModelTest : public GameTest {
protected:
    // Signs in only when no player is present, so a test that wants its own player data has to
    // sign in before its first call. Later calls in the same test read from the same bag.
    PetModel* advancedPet(const std::string& id) {
        if (!currentUser()) signInAsAdvanced();
        return currentPetBag()->getPetById(id);
    }
};

TEST_F(PetModelTest, APropertyBlockAddsInWholeNumbersAndWeighsItsStats) {
    PropertyModel* block = PropertyModel::createWithArray({100, 20, 30, 40, 50, 60});
    // The first and last numbers count once and the four between them twice: 100 + 2 * (20 + 30 +
    // 40 + 50) + 60 = 440. The text form uses another order, with the leading 100 in fifth place.
    EXPECT_EQ(block->fightingPower(), 440);
    EXPECT_EQ(block->string(), "<20, 30, 40, 50, 100, 60>");

    block->set(10.9, PropertyField::Attack);
    // The running value is cut to 10 before -3.7 is added, and the sum 6.3 is cut to 6. Keeping
    // the fraction would give 7.2 and end at 7.
    block->addProperty(PropertyField::Attack, -3.7);
    // Taking 500 from 100 stops at 0 instead of going negative.
    block->addProperty(PropertyField::Hp, -500);
    EXPECT_EQ(block->attack(), 6);
    EXPECT_EQ(block->hp(), 0);

    block->initExtraPropertiesWithJson(json("[1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7,8,9,10]"));
    EXPECT_EQ(block->get(PropertyField::DamageBonus), 9);
    EXPECT_EQ(block->get(PropertyField{16}), 0);
    EXPECT_TRUE(hasLogged("visit invalid property field : 16"));
    EXPECT_EQ(PropertyModel::getName(PropertyField{7}) + PropertyModel::getName(PropertyField{0}), "怒气");
}

TEST_F(PetModelTest, TableRowsAreScaledAndDefaulted) {
    addRows<PetAttributeModel>(R"([{"id": 9, "petid": 7}, {"id": 10, "petid": 7}, {"id": 11, "petid": 7}])");
    const RaceModel* race = RaceModel::createWithString(
        R"({"id": 7, "offset": 0.375, "bustsize": 85, "forward": [[30, 60]], "evolutionprev": [], "hpadd": 20})");
    // As a percentage 0.375 is 37.5, which is cut to 37. The skeleton point below shrinks to two
    // thirds, from 30, 60 to 20, 40.
    EXPECT_EQ(race->attackMoveRatio(), 37);
    EXPECT_EQ(race->bustScale(), 0.85);
    EXPECT_THAT(race->frontSkeleton(), ElementsAre(Vec2(20, 40)));
    EXPECT_EQ(race->evolutionPrev() + race->advancePetCost(), "");
    EXPECT_EQ(race->show(), 300);
    EXPECT_EQ(race->getHexagonProperty()->hp(), 25);
    // The ids come out in text order, where "10" and "11" stand before "9".
    EXPECT_EQ(idsOf(race->getPetAttributeModels()), "10 11 9");

    EXPECT_EQ(CharacterModel::createWithString(R"({"hp": 1.1, "att": 1, "def": 0.9, "speatt": 1.2})")->quality(), 2);
}

TEST_F(PetModelTest, AnUnknownSpeciesLeavesThePetAsItWas) {
    PetModel* pet = advancedPet("p1");
    EXPECT_EQ(pet->faction(), 4);
    EXPECT_TRUE(pet->getSkillByIndex(2)->isPassiveSkill());

    answerNext("pet/upgrade", R"({"pet": {"id": "other", "pid": "4040", "level": 3}})");
    std::string outcome;
    pet->upgrade([&](PetModel* updated, const std::string& message) { outcome = updated ? "updated" : message; });
    awaitReplies();
    EXPECT_EQ(outcome, "网络错误");
    // The reply carries a new id, an unknown species and level 3. None of them may stick, or the
    // pet would be left half changed after a reported failure.
    EXPECT_EQ(pet->id() + " " + pet->raceId(), "p1 1001");
    EXPECT_EQ(pet->level(), 50);
}

TEST_F(PetModelTest, PreviewsFollowTheGrowthFormula) {
    // Attack 72 and 14 a level, with a nature of 110 %; the factor is 1.15 at three stars and 1.2 at four.
    PetModel* pet = advancedPet("p1");
    // Level 51 has 50 steps of growth behind it: 772 * 1.15 * 1.1 = 976.58. The star preview stays
    // at level 50, so it has 49 steps: 758 * 1.2 * 1.1 = 1000.56.
    EXPECT_NEAR(pet->getNextLevelPet()->property()->attack(), (72 + 50 * 14) * 1.15 * 1.1, 1e-9);
    EXPECT_NEAR(pet->getNextStairPet()->property()->attack(), (72 + 49 * 14) * 1.2 * 1.1, 1e-9);
    EXPECT_EQ(pet->nextLevelPet()->maxExp(), 5100);
    EXPECT_EQ(pet->nextLevelPet()->skillMap(), pet->skillMap());
    // With both numbers 0 and no last argument the base of 72 comes back as it is. Counting level
    // 0 as one step below level 1 would give 58.
    EXPECT_EQ(
        lua<int>("local pet = ... return pet:calculateProperty(pet:baseProperty(), pet:race(), 0, 0, nil):attack()",
                 {pet}),
        72);
    // An unknown species yields null rather than an empty pet, and so does asking for a further
    // star where there is none; callers have to check.
    EXPECT_EQ(pet->generateNewPetModel(1, 1, "4040"), nullptr);
    EXPECT_EQ(advancedPet("p7")->getNextStairPet(), nullptr);
}

TEST_F(PetModelTest, TrainingAddsToTheFinalStatsExceptForAMonster) {
    PetModel* pet = PetModel::createWithString(R"({"pid": "1009", "hp": 100.5, "att": 10,
        "train": [[1,0,20], [1,0,4], [], [], [], [], [1,0,99], [1,0,99]]})");
    // The places in "train" follow the stats: 20 goes to hit points and 4 to attack. The two
    // entries of 99 lie beyond the places that count, so Hit stays 0.
    EXPECT_EQ(pet->getFinalProperty()->get(PropertyField::Hit), 0);
    // 100.5 + 20 is cut to 120. No "currentHp" was given, so the pet stands at its full trained
    // value.
    EXPECT_EQ(pet->getCurrentHp(), 120);
    EXPECT_EQ(pet->calcFightingPower(), 120 + 2 * 14);

    pet->updateWithString(R"({"pid": "1009", "hp": 100, "isMonster": 1, "currentHp": 7, "train": [[1,0,20]]})");
    // For a monster the very same object comes back, so its training is left out here; the fight
    // still gets a separate block.
    EXPECT_EQ(pet->getFinalProperty(), pet->property());
    EXPECT_NE(pet->getFinalPropertyForFight(), pet->property());
    EXPECT_EQ(pet->getCurrentHp(), 7);
}

TEST_F(PetModelTest, ExperienceStopsAtThePlayersLevel) {
    // Signing in here fixes the player at level 3 before the helper would sign in with the usual
    // data.
    signInAsAdvanced(R"({"user": {"level": 3}})");
    PetModel* pet = advancedPet("p14");
    // A level needs 100 times its number: 150 pays the 100 of level 1 and leaves 50 of the 200 for
    // level 2.
    EXPECT_TRUE(pet->addExp(150));
    EXPECT_EQ(std::tuple(pet->level(), pet->exp(), pet->maxExp()), std::tuple(2, 50, 200));
    EXPECT_TRUE(pet->addExp(9999));
    // At the player's level the bar fills to 300 of 300 and the rest of the 9999 is lost, so a
    // further point is refused.
    EXPECT_FALSE(pet->addExp(1));
    EXPECT_EQ(std::tuple(pet->level(), pet->exp(), pet->maxExp()), std::tuple(3, 300, 300));
}

TEST_F(PetModelTest, EvolutionBranchesAndStartsOverWithoutStars) {
    std::vector<std::string> chains;
    // Each branch gives a full chain of its own, which is why 1003 appears in both.
    for (const auto& chain : advancedPet("p7")->getEvolutionChain()) chains.push_back(idsOf(chain));
    EXPECT_THAT(chains, ElementsAre("1003 1005", "1003 1004"));
    EXPECT_EQ(idsOf(advancedPet("p6")->getEvolutionChain().at(0)), "1006 1007");
    EXPECT_FALSE(advancedPet("p8")->canEvolution());
    EXPECT_TRUE(advancedPet("p7")->canEvolution());

    const PetModel* preview = advancedPet("p7")->getEvolutionPetByRaceId("1005");
    EXPECT_EQ(std::tuple(preview->level(), preview->stair(), preview->faction()), std::tuple(35, 0, 2));
    EXPECT_EQ(idsOf(preview->skills()), "1005001");

    // Species 7 is its own predecessor and successor. Following these links without remembering
    // where one has been would never end.
    addRows<RaceModel>(R"({"id": 7, "evolutionnext": [7], "evolutionprev": [7]})");
    PetModel* circular = PetModel::createWithString(R"({"pid": "7"})");
    EXPECT_EQ(circular->getEvolutionChain().size(), 1U);
    EXPECT_TRUE(circular->getEvolutionPetByRaceId("7")->skills().empty());
}

TEST_F(PetModelTest, AStarUpRereadsThePetAndFreesTheSpentOne) {
    PetModel* pet = advancedPet("p8");
    // The weak pointer does not keep the pet alive, so it can show later whether the bag and the
    // request have let go of it.
    const Weak spent = advancedPet("p14");
    ASSERT_TRUE(pet->canAdvance());
    PetModel* answered = nullptr;
    pet->advance("p14", [&](PetModel* updated, const std::string&) { answered = updated; });
    awaitReplies();
    runFrames();

    EXPECT_EQ(answered, pet);
    EXPECT_EQ(pet->stair(), 7);
    EXPECT_FALSE(pet->canAdvance());
    EXPECT_FALSE(spent);

    const Weak leaving = advancedPet("p3");
    currentPetBag()->removePet("p3");
    runFrames();
    EXPECT_FALSE(leaving);
    EXPECT_EQ(currentPetBag()->getByPosition(3), nullptr);
}

TEST_F(PetModelTest, SkillRequestsReportTheirOutcome) {
    PetModel* pet = advancedPet("p1");
    // This call is turned down before anything is sent, and its callback stays silent too.
    pet->studySkill("400001", 5, [](auto...) { FAIL(); });
    awaitReplies();
    EXPECT_TRUE(server_.requests("pet/studyskill").empty());

    refuseNext("pet/forgetskill", 9, "no");
    answerNext("pet/addskillexpbytool", R"({"pet": {"id": "p1", "pid": "1001"}})",
               R"([{"eventType": 5, "params": {"nid": "a"}}, {"eventType": 5, "params": {"nid": "b"}}])");
    // The results go into Lua globals because a later chunk reads them. The refusal's own code 9
    // reaches the script as 600 with its message, and of the two events the last id, b, is
    // reported.
    lua(R"(local pet = ...
           pet:forgetSkill("1", function(pet, code, message) forgot = tostring(pet) .. code .. message end)
           pet:useItemForSkillUpgrade("1", "2", 3, function(pet, code, _, id) fed = pet:id() .. code .. id end))",
        {pet});
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return forgot .. ' ' .. fed"), "nil600no p10b");
}

TEST_F(PetModelTest, TheBagListsTheLineupFirstAndKeepsItsSlotsTrue) {
    PetBagModel* bag = PetBagModel::createWithString(R"([
        {"id": "second", "pid": "1009", "up": 2}, {"id": "first", "pid": "1009", "up": 1}, {"id": "lost", "pid": "4040"},
        {"id": "high", "pid": "1009", "level": 9}, {"id": "rare", "pid": "1012"}, {"id": "starred", "pid": "1006", "stair": 1},
        {"id": "grass", "pid": "1003"}, {"id": "water", "pid": "1006"}, null])");
    // Positions 1 and 2 lead, then level 9 wins. The two pets of species 1006 differ only in
    // stars, and the unknown species and the null are dropped.
    EXPECT_EQ(idsOf(bag->sortedPetList()), "first second high rare starred water grass");

    // The new position is set on the pet first; the call then empties slot 2 and fills slot 5,
    // although it is passed 0.
    bag->getPetById("second")->set_position(5);
    EXPECT_TRUE(bag->changePetPosition("second", 0));
    EXPECT_EQ(bag->getByPosition(2), nullptr);
    EXPECT_EQ(bag->getByPosition(5)->id(), "second");

    bag->updatePet(PetModel::createWithString(R"({"id": "first", "pid": "1009"})"));
    EXPECT_EQ(bag->getByPosition(1), nullptr);

    // The old and the new pet are one object that already says 6, so the bag cannot learn from it
    // that slot 5 has to be emptied.
    bag->getPetById("second")->set_position(6);
    bag->updatePet(bag->getPetById("second"));
    EXPECT_EQ(bag->getByPosition(5), nullptr) << "A pet stands at one position";

    // With a repeated id the later entry wins, and slot 1 must not keep the replaced copy.
    bag->initWithString(R"([{"id": "twice", "pid": "1009", "up": 1}, {"id": "twice", "pid": "1009", "up": 2}])");
    EXPECT_EQ(bag->getByPosition(1), nullptr);
    EXPECT_EQ(bag->getByPosition(2), bag->getPetById("twice"));
}

TEST_F(PetModelTest, TheHandbookIsForgottenWithItsPlayer) {
    // The state sits on the shared table row, which outlives a player, so it has to be reset for
    // the next one.
    const auto stateOf = [](int race) { return findRow<RaceModel>(race)->state(); };
    PetManager* manager = PetManager::getInstance();
    signInAsAdvanced();
    manager->initRaceHistoryWithString("[1002, 4040]");
    EXPECT_EQ(manager->getHandBook()->objectAt<RaceModel>(1)->state(), RaceState::Owned);

    signInAsNew();
    // The handbook is fetched before the state is read; the test does not promise that the row is
    // reset any earlier.
    manager->getHandBook();
    EXPECT_EQ(stateOf(1002), RaceState::Unknown);
    EXPECT_EQ(idsOf(manager->getFactionList()), "1 2 3 4 5 6 7 8");
}

}  // namespace
}  // namespace Testing
