/*
 * Takes the arena through its whole cycle: replies are handed to the ArenaUserList singleton, a
 * battle is fought and settled, and ranks, scores and rewards are read back. A reply is merged
 * into the state already there, so several tests hand in more than one and check what stays. The
 * battle helper builds a fight from the player's pet and the current guards, declares it won and
 * posts the settlement. Shop goods and weekly reward bands come from table rows, and the reply
 * only adds whether a good is sold.
 */
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/report/FightSettlement.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemModel.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/arena/ArenaUserList.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// The sample player "advanced" stands at rank 57, with a best of 41, and has the pets p1 to p14, but none named
/// "gone".
class ArenaTest : public GameTest {
protected:
    static constexpr const char* kRankRewardDialog = "gui.ui.dialogs.RankRewardDialog";

    static ArenaUserList& arena() { return *ArenaUserList::getInstance(); }

    /// As the arena screens hand a reply in.
    static void handIn(const std::string& reply) { lua("qm.ArenaUserList:getInstance():initWithString(...)", {reply}); }

    static std::string namesOf(const ObjectVector* players) {
        // A list that never arrived reads "null", an empty one gives an empty string.
        if (!players) return "null";
        std::string names;
        for (const ArenaUserModel* player : players->all<ArenaUserModel>()) names += player->name() + " ";
        return names;
    }

    static std::string goodsOf(const ArenaUserList& list) {
        std::string goods;
        for (const ArenaGoodsModel* each : list.goods()) goods += each->id() + (each->isSold() ? "x " : " ");
        return goods;
    }

    /// An arena battle with the first pet of the bag, won, and its result.
    static void winAnArenaBattle() {
        // Needs a signed-in player whose bag holds p1. The defenders are the guards the arena list
        // has at this moment, which may be none.
        ObjectMap* lineup = ObjectMap::create();
        lineup->insert(0, currentPetBag()->getPetById("p1"));
        FightConfigModel* config = FightConfigModel::create();
        config->set_attacker(FightPetRegiment::createWithPetMap(lineup));
        config->set_defender(FightPetRegiment::createWithPetMap(arena().getGuardList()));
        config->set_fightType(FightType::Arena);
        config->set_fightId("F");
        Fight* fight = Fight::create(config);
        // The result is set directly, without playing any rounds. The settlement comes after it
        // because it reports the finished fight.
        fight->finish(FightResult::Won);
        FightSettlement{fight}.post(nullptr);
        // Rank, score and fights left change with the server's reply, so callers may read them
        // only after this wait.
        awaitReplies();
    }
};

TEST_F(ArenaTest, AReplyChangesWhatItCarriesAndOneListOfPlayers) {
    signInAsAdvanced();
    EXPECT_FALSE(arena().validate());
    EXPECT_EQ(arena().enemyList(), nullptr);
    EXPECT_THAT(arena().guards(), ElementsAre("NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE"));

    // One list of players is taken from a reply. Both are present here and "foe" wins, so the rank
    // list stays null.
    handIn(R"({"score": 1280, "myrank": 57, "fightnum": 5, "buyfightnum": 1, "change": 3, "maxRank": 41,
               "foe": [{"id": "e1", "name": "蘆葦", "fp": 9000}, {"id": "e2", "name": "白鷺"}],
               "rankList": [{"id": "r1", "name": "青萍"}]})");
    EXPECT_EQ(namesOf(arena().enemyList()), "蘆葦 白鷺 ");
    EXPECT_EQ(namesOf(arena().rankList()), "null");
    EXPECT_TRUE(arena().validate() && arena().isSelf());
    EXPECT_EQ(arena().userId(), currentUserId());
    // The reply carries no fighting power or sex; these are filled in from the signed-in player.
    EXPECT_EQ(arena().fightPower(), currentPetBag()->getTotalFightingPower());
    EXPECT_EQ(arena().sex(), 1);

    // With "foe" null the rank list gets its turn, and it uses up the one place before
    // "reportList". The enemies from before stay, as do the numbers this reply leaves out.
    handIn(R"({"score": 1300, "foe": null, "rankList": [{"id": "r1", "name": "青萍"}], "reportList": []})");
    handIn("not JSON");
    EXPECT_EQ(namesOf(arena().rankList()), "青萍 ");
    EXPECT_EQ(namesOf(arena().enemyList()), "蘆葦 白鷺 ");
    EXPECT_EQ(namesOf(arena().reportList()), "null");
    EXPECT_EQ(lua<std::string>(R"(local list = qm.ArenaUserList:getInstance()
                                  return table.concat({list:myScore(), list:myRank(), list:fightCountLeft(),
                                      list:buyFightCount(), list:rankChange(), list:maxRank()}, " "))"),
              "1300 57 5 1 3 41");

    // Another player who signs in sees that the state is not theirs.
    signInAsNew();
    EXPECT_FALSE(lua<bool>("return qm.ArenaUserList:getInstance():validate()"));
}

TEST_F(ArenaTest, TheGuardsAreThePetsOfTheBagAtTheirPositions) {
    signInAsAdvanced();
    // The list has seven positions, so the eighth entry is dropped. An entry that is not text
    // leaves its position as it was: 4 keeps the NONE, and the 5 of the next reply keeps p1.
    handIn(R"({"guard": ["p1", "NONE", "gone", 4, "p5", "NONE", "NONE", "p2"]})");
    handIn(R"({"guard": [5, "p3"]})");
    EXPECT_THAT(arena().guards(), ElementsAre("p1", "p3", "gone", "NONE", "p5", "NONE", "NONE"));
    // The keys are positions counted from 1. NONE and "gone" get no entry, so a script must go
    // through the keys and not count upwards; they are sorted here because the map promises no
    // order.
    EXPECT_EQ(lua<std::string>(R"(local guards = qm.ArenaUserList:getInstance():getGuardList()
                                  local keys = guards:keys()
                                  table.sort(keys)
                                  local told = {}
                                  for _, key in ipairs(keys) do told[#told + 1] = key .. "=" .. guards:at(key):id() end
                                  return table.concat(told, " "))"),
              "1=p1 2=p3 5=p5");
}

TEST_F(ArenaTest, FightsAreCountedDownAndThePlayersMarked) {
    // A count above zero is reduced by the full amount, so 2 - 3 gives -1. A count at or below
    // zero ends at 0, whatever is spent.
    const std::tuple<int, int, int> cases[] = {{2, 3, -1}, {5, 2, 3}, {0, 3, 0}, {-4, 1, 0}};
    for (const auto& [left, spent, after] : cases) {
        arena().set_fightCountLeft(left);
        arena().subFightCount(spent);
        EXPECT_EQ(arena().fightCountLeft(), after) << left << " - " << spent;
    }

    // No list has arrived yet, and marking a player must simply do nothing.
    arena().setFightStatusById("e1", 1);
    handIn(R"({"foe": [{"id": "e1", "fightstatus": 0}, {"id": "e2"}, {"id": "e1"}]})");
    handIn(R"({"reportList": [{"id": "e1", "status": 0, "bid": "fight9", "foediff": -12}]})");
    // Player e1 is listed twice and both entries have to be marked, which makes the sum below 2
    // with e2 still at 0.
    arena().setFightStatusById("e1", 1);
    arena().setDefendStatusById("e1", 2);
    const auto enemies = arena().enemyList()->all<ArenaUserModel>();
    EXPECT_EQ(enemies[0]->fightStatus() + enemies[1]->fightStatus() + enemies[2]->fightStatus(), 2);
    const ArenaUserModel* report = arena().reportList()->all<ArenaUserModel>().front();
    EXPECT_EQ(report->defendStatus(), 2);
    EXPECT_EQ(report->lastFightId(), "fight9");
    EXPECT_EQ(report->scoreChange(), -12);
}

TEST_F(ArenaTest, TheTimeOfAReportReadsAsHowLongAgoItWas) {
    // Each unit is rounded down, so 90 seconds is one minute. The steps lie at 60 seconds, an hour
    // and a day; from five days, 432000 seconds, the text is a date with the month first. A time
    // of 0 means none is known and gives an empty text.
    const std::pair<std::time_t, const char*> cases[] = {
        {0, ""},
        {kStartTime, "0秒前"},
        {kStartTime - 59, "59秒前"},
        {kStartTime - 90, "1分钟前"},
        {kStartTime - 3599, "59分钟前"},
        {kStartTime - 7200, "2小时前"},
        {kStartTime - 86399, "23小时前"},
        {kStartTime - 86400, "1天前"},
        {kStartTime - 431999, "4天前"},
        {kStartTime - 432000, "02/28/26"},
        {kStartTime - 6 * 86400, "02/27/26"},
    };
    for (const auto& [time, text] : cases) {
        Json::Value record = json(R"({"id": "e1"})");
        // Json::Value has constructors for its own integer types; without the cast, a time_t of
        // another type could be ambiguous on some platforms.
        record["time"] = static_cast<Json::Int64>(time);
        EXPECT_EQ(ArenaUserModel::createWithJson(record)->time(), text) << time;
    }
}

TEST_F(ArenaTest, TheShopOffersTheRowsOfTheTableAndMarksThemSold) {
    // Each pair is an id and a sold mark. Any number but 0 means sold, as the 7 shows, and 99 is
    // dropped because the table has no such row.
    arena().initItemsWithJson(json("[[1, 0], [2, 1], [99, 0], [4, 7]]"));
    EXPECT_EQ(goodsOf(arena()), "1 2x 4x ");
    // The mark is set on the table's row itself and not on a copy, so whoever looks the row up
    // sees it too.
    EXPECT_TRUE(findRow<ArenaGoodsModel>("2")->isSold());

    // The broken text leaves the goods as they are, 3 is appended at the end, and 98 is left out
    // for want of a row.
    lua(R"(local list = qm.ArenaUserList:getInstance()
           list:setGoodSold("1", true)
           list:initItemWithString("[broken")
           list:addGood("3", false)
           list:addGood("98", true))");
    EXPECT_EQ(goodsOf(arena()), "1x 2x 4x 3 ");
    EXPECT_EQ(lua<bool>("return qm.DataManager_Lua:getArenaGoodsModel('1'):isSold()"), true);

    const ArenaGoodsModel* third = arena().goods().back();
    EXPECT_EQ(third->price(), 900);
    EXPECT_EQ(third->itemCount(), 3);
    EXPECT_EQ(third->item()->id(), "303004");
    EXPECT_EQ(third->rate(), 10);
    EXPECT_EQ(third->reward()->rewards().size(), 1);

    arena().removeAllGoods();
    EXPECT_TRUE(arena().goods().empty());
}

TEST_F(ArenaTest, TheWeeklyBandsComeInTheOrderOfTheirIds) {
    const auto& bands = ArenaWeekRewardList::getInstance()->getAllWeekReward();
    ASSERT_EQ(bands.size(), 10);
    // The order is numeric; sorted as text, 10 would come right after 1.
    EXPECT_EQ(idsOf(bands), "1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(bands[2]->score().first, 4);
    EXPECT_EQ(bands[2]->score().second, 10);
    // Lua counts from 1, so [10] is the tenth and last band, while bands[2] above is the third.
    EXPECT_EQ(lua<std::string>(R"(local band = qm.ArenaWeekRewardList:getInstance():weekRewardList()[10]
                                  local range = band:score()
                                  return range.first .. "-" .. range.second .. " " .. #band:rewardList():rewards())"),
              "10001-99999 1");
}

TEST_F(ArenaTest, AWinMovesThePlayerAndTheOpponentAndANewBestRankIsRewarded) {
    signInAsAdvanced();
    // The first win leads from rank 57 to 47. That is still behind the best of 41, so no reward
    // dialog may open.
    winAnArenaBattle();
    EXPECT_EQ(arena().myRank(), 47);
    EXPECT_EQ(arena().scoreChange(), 15);
    EXPECT_EQ(arena().fightCountLeft(), 4);
    EXPECT_EQ(scene()->find(kRankRewardDialog), nullptr);

    handIn(R"({"foe": [{"id": "e1", "rank": 37, "name": "蘆葦"}]})");
    // The opponent has to be chosen before the battle, since the settlement writes the new rank
    // and score change to the chosen enemy.
    lua("local list = qm.ArenaUserList:getInstance() list:set_enemy(list:enemyList():at(0))");
    winAnArenaBattle();
    const ArenaUserModel* enemy = arena().enemy();
    // The two change places: the enemy gets the player's 47 and the player the enemy's 37. As 37
    // is better than 41, it becomes the new best and brings the reward.
    EXPECT_EQ(enemy->rank(), 47);
    EXPECT_EQ(enemy->scoreChange(), -15);
    EXPECT_EQ(arena().myRank(), 37);
    EXPECT_EQ(arena().myScore(), 1310);
    EXPECT_EQ(arena().maxRank(), 37);
    EXPECT_EQ(json(arena().rewardStr()), json("[[1, 4, 8]]"));
    const Node* dialog = scene()->find(kRankRewardDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->localZOrder(), 1000);
}

}  // namespace
}  // namespace Testing
