/*
 * Exercises the records that make up a player one at a time, mostly without signing in:
 * experience, wealth, level rows, resource rows and the event dispatcher. Records are built
 * straight from JSON text, and the tests concentrate on limits and on ids or events that nothing
 * stands behind. The energy test depends on both the test clock and running frames, because
 * regained energy is worked out from the clock when a timer fires.
 */
#include "core/notifications/ObserverManager.h"
#include "engine/widgets/Widget.h"
#include "game/player/user/LevelRewardSettingModel.h"
#include "game/player/user/ReputationModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using UserPartsTest = GameTest;

TEST_F(UserPartsTest, EnergyComesBackWithTheClockUpToItsMaximum) {
    Retained<UserExperienceModel> experience =
        UserExperienceModel::createWithString(R"({"energy": 5, "maxEnergy": 10})");
    // Moving the clock alone changes nothing visible; the frames run afterwards, a little over a
    // second, give the timer its chance to fire.
    const auto energyAfter = [&](int seconds) {
        time_.advance(std::chrono::seconds{seconds});
        runFor(1.1);
        return experience->energy();
    };
    // The argument is the wait for the first point, not the interval. Ten seconds take 5 to 6, but
    // the next 950 bring just three more, and the 3000 after that stop at the maximum of 10.
    experience->autoRegainEnergy(10);
    EXPECT_EQ(energyAfter(5), 5);
    EXPECT_EQ(energyAfter(5), 6);
    EXPECT_EQ(energyAfter(300 + 650), 9);
    EXPECT_EQ(energyAfter(3000), 10);

    // A refused subtraction takes nothing, which is why the full 10 can still be spent on the next
    // line.
    EXPECT_FALSE(experience->subEnergy(11));
    EXPECT_TRUE(experience->subEnergy(10));
    experience.reset();
    // Recoveries logged so far must go, or the check below would find those.
    clearLog();
    time_.advance(std::chrono::seconds{600});
    runFor(2);
    EXPECT_FALSE(hasLogged("体力恢复")) << "The timer stops with its record";
}

TEST_F(UserPartsTest, WealthNeverGoesBelowZeroAndSpentDiamondsAreCounted) {
    auto* wealth = UserWealthModel::createWithString(R"({"gold": 7, "diamond": 15})");
    // The balance stops at 0, but the counter takes the 20 asked for, not the 15 that were there.
    EXPECT_EQ(wealth->addReputation(Reputation::kDiamonds, -20), 0);
    EXPECT_EQ(lua<int>("return qm.active.diamondsSpent"), 20);
    EXPECT_EQ(lua<int>("return (...):addReputation(3, 3)", {wealth}), 10);
    // Gold stands at 10 here, so a plain int addition would overflow; the sum stays at the largest
    // int.
    EXPECT_EQ(wealth->addReputation(Reputation::kGold, std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());

    // A table row naming a field is not enough: resource 100 still answers 0, like an id with no
    // row.
    addRows<ReputationModel>(R"({"id": 100, "field": "gold"})");
    for (const int id : {-1, 13, 100}) EXPECT_EQ(wealth->addReputation(id, 5), 0) << id;
}

TEST_F(UserPartsTest, ALevelRowAnswersByResourceId) {
    const auto* row = LevelRewardSettingModel::createWithString(R"({"level": 7, "diamond": 100})");
    EXPECT_EQ(row->id(), "7");
    EXPECT_EQ(row->getLevelRewardByReputationId("4"), 100);
    for (const char* id : {"3", "0", "50", "-4"}) EXPECT_EQ(row->getLevelRewardByReputationId(id), 0) << id;
}

TEST_F(UserPartsTest, AResourceOfNoKnownQualityStillHasItsIcon) {
    addRows<ReputationModel>(R"([{"id": 20, "icon": "gold.png", "quality": 9}, {"id": 21, "name": "bare"}])");
    EXPECT_NE(dynamic_cast<Widget*>(findRow<ReputationModel>(20)->getIconNode()), nullptr);
    EXPECT_NE(findRow<ReputationModel>(21)->getIconNode(), nullptr);
    EXPECT_TRUE(hasLogged("声望类型bare没有图标"));
}

TEST_F(UserPartsTest, EventsBeforeALoginOnlyNotify) {
    ObserverListener listener;
    std::vector<std::string> heard;
    ObserverManager::addObserver("SkillLearnCrit", &listener, [&] { heard.emplace_back("crit"); });
    for (const char* name : {"SkillLearnUpgrade", "PetDeleted"}) {
        ObserverManager::addObserverString(name, &listener, [&](const std::string& id) { heard.push_back(id); });
    }
    // Events without params, of unknown type 99 or not even an object (5) are passed over, and the
    // list is read on to its end. The last event proves it by notifying once for each id.
    applyEvents(R"([{"eventType": 1, "params": {"level": 2}}, {"eventType": 14}, {"eventType": 19}, {"eventType": 30},
                    {"eventType": 11, "params": {"nid": {"10102": 4}, "crit": 1}}, {"eventType": 99}, 5,
                    {"eventType": 13, "params": ["a", "b"]}])");
    EXPECT_THAT(heard, ::testing::ElementsAre("crit", "10102", "a", "b"));
}

}  // namespace
}  // namespace Testing
