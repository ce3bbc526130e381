/*
 * Feeds numbered server events to the client and checks that the player, the pets, the suits and
 * the trainer's skills end up in the right state. Events in one array build on each other, so
 * their order matters. Results are read from the models, through observers or from Lua, and some
 * tests repeat an event or name an unknown id to show that the lists stay correct.
 */
#include "core/notifications/ObserverManager.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"

#include "game/pets/tables/PetAttributeModel.h"
#include "game/skills/UserSkillModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using EventsTest = GameTest;

TEST_F(EventsTest, TheTrainerLearnsUpgradesAndTrains) {
    UserModel* user = signInAsNew();
    // The observers are registered with this object's address, so it has to live as long as events
    // may reach them.
    ObserverListener listener;
    std::vector<std::string> heard;
    for (const char* name : {"NewMasterSkill", "MasterSkillUpgrade", "AddMasterSkillExp"}) {
        ObserverManager::addObserverString(name, &listener, [&](const std::string& text) { heard.push_back(text); });
    }
    applyEvents(R"([{"eventType": 3, "params": {"id": "1101"}}, {"eventType": 3, "params": {"id": "1101"}}])");
    // The line-up is stored while it still holds 1101, so that the upgrade has an entry to replace
    // there as well as in the list of skills.
    user->skillLineUpFinished(user->skills());
    applyEvents(R"([{"eventType": 4, "params": {"id": "1102", "osid": "1101"}},
                    {"eventType": 11, "params": {"nid": {"1010102": 4}}},
                    {"eventType": 12, "params": {"id": "1010102", "exp": 54, "crit": 2}}])");

    // Learning 1101 twice is announced twice, yet the list below holds one skill. The last text is
    // the "crit" of event 12.
    EXPECT_THAT(heard, ::testing::ElementsAre("1101", "1101", "1102", "2"));
    EXPECT_EQ(idsOf(user->skills()->all<UserSkillModel>()), "1102");
    EXPECT_EQ(idsOf(user->upSkills()->all<UserSkillModel>()), "1102");
    EXPECT_THAT(idsOf(user->getMasterSkillByType(1)->all<UserSkillModel>()), ::testing::StartsWith("1102 1201"));
    EXPECT_EQ(user->currentJinJiId(), "1010102");
    // Event 12 carries the new total, not a gain: 54 is neither the 4 sent before nor the sum of
    // 58.
    EXPECT_EQ(user->currentJinJiExp(), 54);
}

TEST_F(EventsTest, EachNumberOfThePlayerFollowsItsEvent) {
    const UserModel* user = signInAsNew(R"({"suit": [null, {"fp": 100}]})");
    applyEvents(R"([{"eventType": 14, "params": {"energy": 3, "maxEnergy": 9, "energyCD": {"lct": 20}}},
                    {"eventType": 24, "params": {"vip": 2}}, {"eventType": 35, "params": {"xiayizhi": 6}},
                    {"eventType": 36, "params": {"reward": [[1, 3, 7]]}},
                    {"eventType": 30, "params": {"login": {"friendbattle": 8}}},
                    {"eventType": 18, "params": {"position": 2, "diff": 30}},
                    {"eventType": 18, "params": {"position": 2, "diff": -5}},
                    {"eventType": 21, "params": {"sid": 2}}, {"eventType": 21, "params": {"sid": 2}},
                    {"eventType": 21, "params": {"sid": 404}}])");
    EXPECT_EQ(lua<std::string>(R"(local user = qm.UserManager:getInstance():user()
        local exp = user:exp()
        return table.concat({exp:energy(), exp:maxEnergy(), exp:timer():getCountLeft(), exp:vip(), exp:xiaYiZhi(),
                             user:wealth():gold(), user:pvpLeft()}, " "))"),
              "3 9 20 2 6 5007 8");
    // Positions count from 1, so 2 is the entry after the null: 100 + 30 - 5 = 125.
    EXPECT_EQ(EquipmentSuitManager::getInstance()->getSuitFightingPower(2), 125);
    // Province 2 was passed twice and is listed once; 404 is not in the table and is left out.
    EXPECT_EQ(idsOf(user->passedProvinces()->all<ProvinceModel>()), "2");
}

TEST_F(EventsTest, APetComesBackFromWorkAndItsTalentCountsOnceAllStagesAreOpen) {
    PetModel* pet = signInAsAdvanced()->petBag()->getPetById("p1");
    pet->set_isAtWork(true);
    // The unknown id in front must not keep p1 from being brought back.
    applyEvents(R"([{"eventType": 29, "params": ["nobody", "p1"]},
                    {"eventType": 31, "params": {"id": "1", "unlock": [1, 0, 1]}}])");
    EXPECT_FALSE(pet->isAtWork());
    // A talent that is open in part gives nothing at all, not a share of its power.
    EXPECT_EQ(pet->getPetAttributeProperty()->fightingPower(), 0);

    applyEvents(R"([{"eventType": 31, "params": {"id": "1", "unlock": [0, 0]}}])");
    EXPECT_GT(pet->getPetAttributeProperty()->fightingPower(), 0);

    signInAsNew();
    // The flag lies on a table row that players share, so signing in has to clear it.
    EXPECT_FALSE(pet->petAttributeModels().front()->isUnlock1()) << "The next player has not earned it";
}

}  // namespace
}  // namespace Testing
