#include "BattleTest.h"
#include "core/script/LuaManager.h"
#include "game/battle/report/FightSettlement.h"
#include "game/map/MapManager.h"

namespace Testing {
namespace {

/// The fights that a nest or a dojo on the map starts, settled by the sample server.
class MapFights : public BattleTest {
protected:
    /// `place` is the nest's id for a nest, the dojo's for a dojo; `petId` is the pet sent to a dojo.
    static Fight* finished(FightType type, const std::string& place, FightResult result,
                           const std::string& petId = "") {
        FightConfigModel* config = configOf(side({pet("a")}), side({pet("d", R"("currentHp": 400)")}));
        config->set_fightType(type);
        config->set_fightId(place);
        config->set_nestName(place);
        config->set_enemyId(petId);
        Fight* fight = Fight::create(config);
        fight->finish(result);
        return fight;
    }

    static void settle(Fight* fight) {
        FightSettlement{fight}.post(nullptr);
        awaitReplies();
    }

    static Object* nextFloor() { return LuaManager::getInstance()->getObject("[model]LBSNestDefender"); }
    static MapManager& map() { return *MapManager::getInstance(); }

    /// The server's record of the player's first nest.
    Json::Value storedNest() const { return playerOnServer()["private"]["nests"][0]; }
};

TEST_F(MapFights, ANestIsClimbedFloorByFloorUntilItsTop) {
    signInAsAdvanced();
    // The first nest has three floors, and the player stands on the second.
    settle(finished(FightType::Nest, "n1", FightResult::Lost));
    EXPECT_EQ(nextFloor(), nullptr);

    settle(finished(FightType::Nest, "n1", FightResult::Won));
    const auto* defenders = dynamic_cast<FightPetRegiment*>(nextFloor());
    ASSERT_NE(defenders, nullptr);
    EXPECT_EQ(defenders->petMap().size(), 2);
    EXPECT_TRUE(defenders->petMap().contains("n1-3-1"));
    EXPECT_EQ(JsonView{storedNest()}["floor"].integer(), 3);

    settle(finished(FightType::Nest, "n1", FightResult::Won));
    EXPECT_EQ(nextFloor(), nullptr);
    EXPECT_TRUE(JsonView{storedNest()}["end"].boolean());
}

TEST_F(MapFights, AWonDojoIsHeldByThePetSentAndALostOneByNobodyNew) {
    signInAsAdvanced();
    settle(finished(FightType::Dojo, "d2", FightResult::Lost, "p1"));
    EXPECT_EQ(LuaManager::getInstance()->getInt("[DaoGuan]isWin"), 0);
    EXPECT_EQ(map().daoguanForPet("p1"), "");

    settle(finished(FightType::Dojo, "d2", FightResult::Won, "p1"));
    EXPECT_EQ(LuaManager::getInstance()->getInt("[DaoGuan]isWin"), 1);
    EXPECT_EQ(LuaManager::getInstance()->getInt("[DaoGuan]percent"), 60);
    EXPECT_EQ(map().daoguanForPet("p1"), "d2");
    EXPECT_EQ(map().daoguanForPet("p2"), "d1");

    // The server tells of the new holder at the next reload.
    map().reloadDaoguanData();
    awaitReplies();
    EXPECT_EQ(map().daoguans().at("2").ownerIcon, JsonView{playerOnServer()}["user"]["icon"].text());
    EXPECT_TRUE(map().daoguans().at("2").battled);

    refuseNext("dojo/fightEnd", 3, "道館已易主");
    settle(finished(FightType::Dojo, "d1", FightResult::Won, "p3"));
    EXPECT_EQ(map().daoguanForPet("p3"), "");
}

}  // namespace
}  // namespace Testing
