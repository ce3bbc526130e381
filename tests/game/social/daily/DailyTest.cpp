/*
 * Checks the counters of daily actions and the ocean and mountain stages whose opening depends on
 * them. A test first puts rows into the tables or signs in a sample player with changed JSON, then
 * reads the results from two shared managers, partly in C++ and partly through Lua so that the
 * script bindings are covered too. The managers and table rows hold state that each login or init
 * call writes anew, so the order of setup, sign-in and check matters. The last test calls the
 * script functions of the daily classes with odd arguments to see that nothing crashes.
 */
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "game/player/conditions/ConditionList.h"
#include "game/social/daily/CountStatisticsManager.h"
#include "game/social/daily/DailyActivityManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// Two ocean stages that a player of the sample's level can enter: one of group 1, one of a group the server does
/// not count, and one that is never open.
constexpr const char* kExtraOceans = R"([
    {"id": 20, "name": "潮池", "level": 1, "difficulty": 1, "pid": 1, "energycost": [[2, 1, 6, 5]]},
    {"id": 21, "name": "潮池", "level": 1, "difficulty": 2, "pid": 9},
    {"id": 22, "name": "暗礁", "level": 1, "difficulty": 1, "pid": 1, "opentimes": [[1, 6, 2, []]]}])";

class DailyTest : public GameTest {
protected:
    static DailyActivityManager& daily() { return *DailyActivityManager::getInstance(); }
    static CountStatisticsManager& counts() { return *CountStatisticsManager::getInstance(); }

    // The id reaches the script as its "..." argument. The script calls a method straight on the
    // stage it finds, so the id must belong to a row.
    static bool canChallengeOcean(const std::string& id) {
        return lua<bool>("return qm.DailyActivityManager:getInstance():getOceanById(...):canChallenge()", {id});
    }
    static bool canChallengeMountain(const std::string& id) {
        return lua<bool>("return qm.DailyActivityManager:getInstance():getMountainById(...):canChallenge()", {id});
    }
};

// Gives the counters distinct values, so a getter that read a neighbour's key would return a wrong
// number and fail by name.
TEST_F(DailyTest, EachCounterIsReadFromItsOwnKeyAndScriptsRaiseIt) {
    struct Counter {
        const char* name;
        const char* key;
    };
    // The position in this list decides the expected value: "gold" gets 1 and "tasknum", the
    // thirteenth, gets 13. The taskCount check further down depends on that place, so a counter
    // added before it changes the 14 there.
    constexpr std::array kCounters{
        Counter{"buyGoldCount", "gold"},
        Counter{"buyEnergyCount", "energy"},
        Counter{"buyCapacityCount", "capacity"},
        Counter{"arenaRefreshCount", "arenarefresh"},
        Counter{"arenaBattleCount", "arenabattle"},
        Counter{"arenaStoreRefreshCount", "arenamerchant"},
        Counter{"trialStoreRefreshCount", "trialmerchant"},
        Counter{"trialRefreshCount", "trial"},
        Counter{"mountainCount", "mountain"},
        Counter{"flowersCount", "flowers"},
        Counter{"robMineCount", "robmineral"},
        Counter{"missionStoreRefreshCount", "taskmerchant"},
        Counter{"taskCount", "tasknum"},
    };
    Json::Value vipbuy{Json::objectValue};
    for (int index = 0; index < std::ssize(kCounters); ++index) vipbuy[kCounters[index].key] = index + 1;
    counts().initWithJson(vipbuy);
    for (int index = 0; index < std::ssize(kCounters); ++index) {
        // The getter's name is put into the script text, so this also proves that each counter is
        // bound for scripts under that name.
        EXPECT_EQ(lua<int>(formatText("return qm.CountStatisticsManager:getInstance():%s()", kCounters[index].name)),
                  index + 1)
            << kCounters[index].name;
    }

    // The script's setter writes to the same instance that C++ reads: 13 + 1 gives 14.
    lua("local counts = qm.CountStatisticsManager:getInstance(); counts:set_taskCount(counts:taskCount() + 1)");
    EXPECT_EQ(counts().taskCount(), 14);
    // A second init replaces the whole state instead of merging with it, so the 14 must not
    // survive an object that has just "gold".
    counts().initWithJson(json(R"({"gold": 1})"));
    EXPECT_EQ(counts().buyGoldCount(), 1);
    EXPECT_EQ(counts().taskCount(), 0) << "A counter that the object lacks is 0";
}

// The login's "ocean" object defines which groups exist. A group listed with 0 counts like any
// other, while an unlisted one is reported and stays at 0.
TEST_F(DailyTest, OnlyTheGroupsThatTheServerListsAreCounted) {
    addRows<OceanModel>(kExtraOceans);
    signInAsAdvanced(R"({"login": {"vipbuy": {"ocean": {"1": 1, "2": 0}}}})");
    EXPECT_EQ(counts().getOceanCount(1), 1);

    // The argument is a stage id, not a group. Stages 3 and 20 both belong to group 1, so the
    // login's 1 becomes 3 and group 2 is untouched.
    for (const char* stage : {"3", "20"}) counts().addOceanCount(stage);
    EXPECT_EQ(counts().getOceanCount(1), 3);
    EXPECT_EQ(counts().getOceanCount(2), 0);

    // Stage 21 has pid 9, which the login did not list. Adding must not create the group, and
    // reading it afterwards gives 0 with an error of its own.
    counts().addOceanCount("21");
    EXPECT_TRUE(hasLogged("[Error][addOceanCount] Ocean pid = 9 not found."));
    EXPECT_EQ(counts().getOceanCount(9), 0);
    EXPECT_TRUE(hasLogged("[Error][getOceanCount] Ocean pid = 9 not found."));
    // No stage has this id, so there is no group to look up; the call just has to return.
    counts().addOceanCount("404");

    counts().initWithJson(json(R"({"ocean": {"2": 4}})"));
    EXPECT_EQ(counts().getOceanCount(2), 4);
    EXPECT_EQ(counts().getOceanCount(1), 0) << "Another day's groups are gone";
}

// Covers how nested lists of a row are unpacked and what a getter returns where the row leaves a
// field out.
TEST_F(DailyTest, AStageRowGivesItsEnemiesItsCostsAndItsDefaults) {
    // In "queue" an entry is a race id with its levels; the empty entry in the middle must be
    // skipped without shifting the ones after it. The row gives no scene, sweep or star, so those
    // show their defaults below.
    addRows<OceanModel>(R"({"id": 7, "name": "淺灘", "des": "水母", "level": 5, "difficulty": 2, "pid": 3, "bg": 258,
        "rewardshow": [[1, 3, 10], [1, 4, 2]], "queue": [[1005, [12, 13]], [], [1009, [20]]],
        "energycost": [[2, 1, 6, 5], [2, 1, 3, 9]], "opentimes": [[1, 6, 1, [6, 7]]]})");
    // Two opening conditions and no "scene": this row tests the text for several conditions and
    // the mountain's own default picture, which differs from the ocean's.
    addRows<MountainModel>(R"({"id": 8, "opentimes": [[1, 6, 1, [6]], [1, 1, 1, 99]], "sweep": 2})");
    const OceanModel* ocean = daily().getOceanById("7");
    ASSERT_NE(ocean, nullptr);
    EXPECT_EQ(ocean->map(), std::string(1, '\x02')) << "The low 8 bits of 258";
    // The values are joined in one script call. The cost is 5, from [2, 1, 6, 5]; the 9 of the
    // second entry is not added to it. "#" counts the two entries of "rewardshow".
    EXPECT_EQ(lua<std::string>("local s = ...; return table.concat({s:des(), s:level(), s:difficulty(), s:pid(), "
                               "#s:reward():rewards(), s:scene(), s:energyCost(), s:openTimeStr(), s:sweep(), "
                               "s:star()}, ' ')",
                               {ocean}),
              "水母 5 2 3 2 shangyejie.jpg 5 周六,日开放 0 0");
    EXPECT_THAT(ocean->enemyIds(), ElementsAre("1005", "1009"));
    // The first level of an entry stands for it, so [12, 13] gives 12. Both lists keep the same
    // order and length, which lets an enemy be matched to its level by index.
    EXPECT_THAT(ocean->levels(), ElementsAre(12, 20));

    const MountainModel* mountain = daily().getMountainById("8");
    ASSERT_NE(mountain, nullptr);
    EXPECT_EQ(mountain->scene(), "mingshan.png");
    EXPECT_EQ(mountain->openTimeStr(), "") << "Two conditions have no one text";
    EXPECT_EQ(mountain->sweep(), 2);
    EXPECT_EQ(daily().getOceanById("4")->energyCost(), 0) << "A stage without a cost is free";
    EXPECT_EQ(daily().getOceanById("4")->openTimeCondition()->conditions().size(), 1);
    // A stage without opening hours has a null condition rather than an empty list, so callers
    // must check before using it.
    EXPECT_EQ(daily().getOceanById("1")->openTimeCondition(), nullptr);
}

// A stage opens when the level, the energy, the VIP allowance of its group and its hours all
// permit it; the cases change one of these at a time.
TEST_F(DailyTest, AnOceanStageTakesLevelEnergyAnAllowanceAndItsHours) {
    addRows<OceanModel>(kExtraOceans);
    struct Case {
        const char* player;
        bool open;
    };
    // The sample player is of level 60 with 120 energy; VIP 2 allows three challenges of each group.
    const std::array cases{
        Case{R"({"user": {"vip": 2}, "login": {"vipbuy": {"ocean": {"1": 2}}}})", true},
        Case{R"({"user": {"vip": 2}, "login": {"vipbuy": {"ocean": {"1": 3}}}})", false},
        Case{R"({"user": {"vip": 3}, "login": {"vipbuy": {"ocean": {"1": 3}}}})", true},
        Case{R"({"user": {"vip": 11}, "login": {"vipbuy": {"ocean": {"1": 0}}}})", false},
        Case{R"({"user": {"vip": 2, "energy": 4}, "login": {"vipbuy": {"ocean": {"1": 0}}}})", false},
        Case{R"({"user": {"vip": 2, "energy": 5}, "login": {"vipbuy": {"ocean": {"1": 0}}}})", true},
    };
    for (const auto& [player, open] : cases) {
        signInAsAdvanced(player);
        EXPECT_EQ(canChallengeOcean("20"), open) << player;
        EXPECT_FALSE(canChallengeOcean("22")) << "Closed by its hours: " << player;
    }

    signInAsAdvanced(R"({"user": {"vip": 2}, "login": {"vipbuy": {"ocean": {"1": 0}}}})");
    // Of the three extra stages with this name, 20 and 21 are open and 22 is closed by its hours,
    // which makes 2.
    EXPECT_EQ(lua<int>("return qm.DailyActivityManager:getInstance():canChallengeOceanCount('潮池')"), 2);
    // Starting from 0, three calls reach the VIP 2 limit of group 1. Stage 1 was not played itself
    // but shares that group, so it closes as well.
    for (int challenge = 1; challenge <= 3; ++challenge) counts().addOceanCount("20");
    EXPECT_FALSE(canChallengeOcean("1")) << "The third challenge closes the whole group";
    EXPECT_EQ(daily().canChallengeOceanCount("潮池"), 1) << "A group the server does not count stays open";

    signInAsAdvanced(
        R"({"user": {"level": 24, "vip": 2, "energy": 120}, "login": {"vipbuy": {"ocean": {"1": 0, "2": 0}}}})");
    // An empty name counts the open stages of every name.
    EXPECT_EQ(daily().canChallengeOceanCount(""), 4) << "1, 2, 20 and 21: 3 needs level 30 and 4 level 25";
}

// The number of challenges already made picks the price from the list, and a player who cannot pay
// that price finds the mountain closed.
TEST_F(DailyTest, TheMountainPriceRisesWithEachChallengeUpToTheLastPrice) {
    // The fourth number is the price in diamonds, so the challenges cost 0, 10 and 20. It must be
    // replaced before the checks, which rely on these numbers.
    setSetting(10008, "[[2, 1, 4, 0], [2, 1, 4, 10], [2, 1, 4, 20]]");
    struct Case {
        int challenges;
        int diamonds;
        bool open;
    };
    // After 0 challenges the price is 0, after 1 it is 10. After 5 the list has long ended and its
    // last price, 20, still holds. Each price is tried just below and exactly at the needed
    // amount.
    for (const auto& [challenges, diamonds, open] :
         {Case{0, 0, true}, Case{1, 9, false}, Case{1, 10, true}, Case{5, 19, false}, Case{5, 20, true}}) {
        signInAsAdvanced(
            formatText(R"({"user": {"diamond": %d}, "login": {"mountainsEnergy": %d}})", diamonds, challenges));
        EXPECT_EQ(canChallengeMountain("1"), open) << challenges << " challenges, " << diamonds << " diamonds";
    }

    // Ten diamonds cover the first two prices. After one more challenge the price is 10 and the
    // mountain is still open; after the second it is 20 and it closes.
    signInAsAdvanced(R"({"user": {"diamond": 10, "level": 20}, "login": {"mountainsEnergy": 0}})");
    EXPECT_FALSE(canChallengeMountain("2")) << "It takes level 35";
    EXPECT_TRUE(canChallengeMountain("1"));
    // Raised once by script and once from C++, to show that both use the same counter.
    lua("qm.DailyActivityManager:getInstance():addMountainFightCount()");
    EXPECT_EQ(daily().mountainFightCount(), 1);
    EXPECT_TRUE(canChallengeMountain("1"));
    daily().addMountainFightCount();
    EXPECT_FALSE(canChallengeMountain("1"));
}

TEST_F(DailyTest, WithoutAPriceListNoMountainIsOpen) {
    // An empty list, a null setting and an entry too short to be a price must all mean "closed",
    // not "free".
    for (const char* prices : {"[]", "null", "[[9, 9]]"}) {
        setSetting(10008, prices);
        signInAsAdvanced();
        EXPECT_FALSE(canChallengeMountain("1")) << prices;
        EXPECT_EQ(daily().canChallengeMountainCount(""), 0) << prices;
    }
}

// Stars live on the table rows and not in copies, so an update is seen by whoever holds the row,
// and clearing has to reset the rows themselves.
TEST_F(DailyTest, StagesOfANameComeEasiestFirstAndKeepTheirBestStars) {
    EXPECT_EQ(idsOf(daily().getOceanByName("珊瑚淺灘")->all<OceanModel>()), "1 2 3");
    EXPECT_EQ(lua<int>("return qm.DailyActivityManager:getInstance():getMountainByName('霧鐘山'):size()"), 2);
    // An unknown name gives an empty list, not null, so callers can go through it unchecked.
    EXPECT_EQ(daily().getOceanByName("nowhere")->size(), 0);

    // The id may be a number or a text. Entries for a stage without a row, such as 404, are passed
    // over.
    daily().initStarWithJson(json(R"({"ocean": [{"id": 1, "maxStar": 3}, {"id": 404, "maxStar": 1}],
                                      "mountain": [{"id": "2", "maxStar": 2}]})"));
    // An update keeps the higher value: ocean 1 stays at 3 when told 2, ocean 2 rises from 0 to 1
    // and mountain 2 from 2 to 3. The unknown 404 is ignored.
    lua(R"(local daily = qm.DailyActivityManager:getInstance()
                 daily:updateOceanStar("1", 2)
                 daily:updateOceanStar("2", 1)
                 daily:updateMountainStar("2", 3)
                 daily:updateMountainStar("404", 3))");
    EXPECT_EQ(daily().getOceanById("1")->star(), 3);
    EXPECT_EQ(daily().getOceanById("2")->star(), 1);
    EXPECT_EQ(daily().getMountainById("2")->star(), 3);
    EXPECT_EQ(findRow<OceanModel>(1)->star(), 3) << "The stages are the table's own rows";

    daily().updateActivityInfoWithJson(json(R"({"mountainsEnergy": 4})"));
    // A null value leaves the count of 4 as it was instead of setting it to 0.
    daily().updateActivityInfoWithJson(Json::nullValue);
    EXPECT_EQ(daily().mountainFightCount(), 4);
    daily().clearData();
    EXPECT_EQ(daily().mountainFightCount(), 0);
    EXPECT_EQ(daily().getOceanById("1")->star() + daily().getMountainById("2")->star(), 0);
}

TEST_F(DailyTest, EnemiesAreShownWithTheirLevelsAndDoNotAnswerTouches) {
    // The unknown race stands in the middle, so the level after it would be wrong if tiles and
    // levels were paired by counting tiles: 1009 must still show 20.
    addRows<OceanModel>(R"({"id": 30, "queue": [[1005, [12]], [99999, [3]], [1009, [20]]]})");
    const auto tiles = daily().getOceanById("30")->enemysIcon();
    ASSERT_EQ(tiles.size(), 2) << "The race without a row is left out";
    std::vector<std::string> levels;
    for (Node* tile : tiles) {
        // The tiles arrive as plain nodes, and touch handling belongs to Widget, hence the cast.
        EXPECT_FALSE(dynamic_cast<Widget*>(tile)->isTouchEnabled());
        levels.push_back(tile->find<Text>("Label_DengJi")->text());
    }
    EXPECT_THAT(levels, ElementsAre("12", "20"));
    EXPECT_EQ(lua<int>("return #(...):enemysIcon()", {daily().getMountainById("2")}), 3);
}

// Calls each function found in a class's script table with ten argument lists. Results are
// ignored; surviving the calls is the test.
TEST_F(DailyTest, EmptyRowsAndSenselessArgumentsCrashNothing) {
    signInAsAdvanced();
    // The second text is the script expression that makes the object. Rows with wrong types, such
    // as a number inside "queue" or in place of "opentimes", join the empty ones because their
    // getters must cope with half-read data.
    const std::pair<const char*, const char*> classes[] = {
        {"OceanModel", "class:create()"},
        {"MountainModel", "class:create()"},
        {"OceanModel", R"(class:createWithString('{"queue": [5, [1005], [[1]], ["x", "y"]], "opentimes": 3}'))"},
        {"CheckInModel", "class:create()"},
        {"CheckInModel", R"(class:createWithString('{"vip": [7, [1], "x"], "reward": 5}'))"},
        {"SevenDayModel", "class:create()"},
        {"OnlineRewardModel", "class:create()"},
        {"LevelRewardSettingModel", "class:create()"},
        {"VipModel", "class:create()"},
        {"VipGoodModel", "class:create()"},
        {"CountStatisticsManager", "class:getInstance()"},
        {"DailyActivityManager", "class:getInstance()"},
        {"VipManager", "class:getInstance()"},
    };
    for (const auto& [name, make] : classes) {
        // The object is made anew for each call, so one call's damage to a row does not reach the
        // next; the managers are shared instances and keep theirs. The three reference-counting
        // functions are skipped because unpaired calls would upset the object's lifetime.
        // Requiring more than 0 calls catches a class whose table is empty, for which the loop
        // would prove nothing.
        EXPECT_GT(lua<int>(R"(local name, make = ...
            make = loadstring("local class = ... return " .. make)
            local skipped = {retain = true, release = true, autorelease = true}
            local argumentLists = {{}, {0}, {-2147483648}, {2147483647}, {"1"}, {""}, {{}}, {qm.ObjectVector:create()},
                                   {1, -1}, {"x", 99}}
            local calls = 0
            for operation, call in pairs(qm[name]) do
                if type(call) == "function" and not skipped[operation] and operation:sub(1, 2) ~= "__" then
                    for _, arguments in ipairs(argumentLists) do
                        call(make(qm[name]), unpack(arguments))
                        calls = calls + 1
                    end
                end
            end
            return calls)",
                           {name, make}),
                  0)
            << make;
    }
    // Senseless arguments may well raise script errors. They are collected here without a
    // comparison, since they are an acceptable outcome.
    takeScriptErrors();
}

}  // namespace
}  // namespace Testing
