/*
 * Tests the chain of beginner missions: which missions count as finished, the conditions that ask
 * about them, and the events that set, advance and finish the current one. One mission is current
 * at a time, and all answers about other missions follow from its id, or from the player's level
 * when there is none. Progress goes on to observers at once and to a toast after a delay, so the
 * tests move the clock by hand with runFor.
 */
#include "core/notifications/ObserverManager.h"
#include "game/player/conditions/ConditionList.h"
#include "game/social/missions/NoviceMissionCondition.h"
#include "game/social/missions/NoviceMissionManager.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

// The fixture is a listener itself, so that a test can register its observers under this.
class NoviceMissionTest : public GameTest, public ObserverListener {
protected:
    static NoviceMissionManager& missions() { return *NoviceMissionManager::getInstance(); }

    static void makeCurrent(std::string_view mission) { missions().addMissionWithString(std::string{mission}); }

    // Wraps the entry in a list, [1, 23, 1005, 1] becoming [[1, 23, 1005, 1]], so that it is built
    // and checked the way lists of conditions are.
    static bool holds(std::string_view condition) {
        return ConditionList::createWithJson(json(formatText("[%s]", condition)))->check();
    }

    /// The current mission as "id state finished/target".
    static std::string current() {
        const NoviceMissionModel* mission = missions().getCurrentMission();
        return mission ? formatText("%s %d %d/%d", mission->id(), static_cast<int>(mission->state()),
                                    mission->finishedCount(), mission->targetCount())
                       : "none";
    }
};

TEST_F(NoviceMissionTest, AMissionIsBehindThePlayerOnceTheChainHasPassedIt) {
    makeCurrent(R"({"id": 1005, "state": 1, "finishedNum": 0, "targetNum": 3})");
    const struct {
        // With 1005 current in state 1, the mission before it passes for both states, 1005 passes
        // for state 1 but not yet for 2, and 1006, still ahead, fails for both.
        const char* id;
        bool finished;
        bool heldInState1;
        bool heldInState2;
    } whileCurrent[] = {{"1004", true, true, true}, {"1005", false, true, false}, {"1006", false, false, false}};
    for (const auto& [id, finished, inState1, inState2] : whileCurrent) {
        EXPECT_EQ(missions().isMissionFinished(id), finished) << id;
        EXPECT_EQ(holds(formatText("[1, 23, %s, 1]", id)), inState1) << id;
        EXPECT_EQ(holds(formatText("[1, 23, %s, 2]", id)), inState2) << id;
    }
    EXPECT_FALSE(holds("[1, 23, 1005, 3]"));

    // The id handed in is not compared with the current one: 1005 is what gets finished. From then
    // on it also satisfies the condition for the earlier state 1.
    missions().finishMission("9999");
    EXPECT_TRUE(missions().isMissionFinished("1005"));
    EXPECT_TRUE(holds("[1, 23, 1005, 1]") && holds("[1, 23, 1005, 2]"));
    EXPECT_FALSE(missions().isMissionFinished("1006"));
}

TEST_F(NoviceMissionTest, WithoutAMissionOnlyThePlayersLevelCounts) {
    // With no current mission the id and state asked for play no part, as 99999 with state 0
    // shows. Level 10 fails and level 11 passes.
    for (const auto& [level, passes] : {std::pair{10, false}, std::pair{11, true}}) {
        signInAsNew(formatText(R"({"user": {"level": %d}, "novicemission": null})", level));
        EXPECT_EQ(missions().getCurrentMission(), nullptr);
        for (const char* condition : {"[1, 23, 1001, 1]", "[1, 23, 1001, 2]", "[1, 23, 99999, 0]"})
            EXPECT_EQ(holds(condition), passes) << level << " " << condition;
        EXPECT_EQ(missions().isMissionFinished("1"), passes);
    }
}

TEST_F(NoviceMissionTest, AConditionOfAnotherShapeIsNotMade) {
    // An entry must have exactly four parts; three or five give a null pointer and a log line. The
    // log is cleared each round so that the message found belongs to this entry.
    for (const char* entry : {"[1, 23, 1005]", "[1, 23, 1005, 2, 0]"}) {
        clearLog();
        EXPECT_EQ(NoviceMissionCondition::createWithJson(json(entry)), nullptr) << entry;
        EXPECT_TRUE(hasLogged("NoviceMissionCondition format error. ")) << entry;
    }
    // The number 1005 is kept as the text "1005", and state 2 is Finished.
    const auto* condition = NoviceMissionCondition::createWithJson(json("[1, 23, 1005, 2]"));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->missionId(), "1005");
    EXPECT_EQ(condition->state(), MissionStat::Finished);
    EXPECT_EQ(lua<std::string>("local c = ... return c:missionId() .. ' ' .. c:state() .. ' ' .. c:getCount()",
                               {const_cast<NoviceMissionCondition*>(condition)}),
              "1005 2 0");
}

TEST_F(NoviceMissionTest, TheLoginAndTheEventsSetTheCurrentMission) {
    signInAsNew();
    EXPECT_EQ(current(), "1001 1 0/1");
    EXPECT_EQ(missions().getCurrentMission()->configModel()->title(), "第一次掃描");

    // A null mission or null params must not wipe the current mission; clear() is what leaves
    // none.
    applyEvents(R"([{"eventType": 32, "params": {"novicemission": null}}, {"eventType": 32, "params": null}])");
    EXPECT_EQ(current(), "1001 1 0/1");
    applyEvents(R"([{"eventType": 32, "params": {"novicemission": {"id": 1002, "targetNum": 5, "state": 1}}}])");
    EXPECT_EQ(current(), "1002 1 0/5");
    EXPECT_EQ(lua<std::string>(R"(local mission = qm.NoviceMissionManager:getInstance():getCurrentMission()
        local row = mission:configModel()
        return table.concat({row:title(), row:guideId(), row:storyId(), #row:reward():rewards(),
                             #row:jumpFunction():conditions(), tostring(row:isJumpToMap())}, " "))"),
              "讓精靈變強 501 0 1 1 false");

    // Unreadable text still makes a mission, with an empty id and zeros, which is why the expected
    // text starts with a space. No row has that id, so its config is null.
    makeCurrent("{broken");
    EXPECT_EQ(current(), " 0 0/0");
    EXPECT_EQ(missions().getCurrentMission()->configModel(), nullptr);
    missions().clear();
    EXPECT_EQ(current(), "none");
}

TEST_F(NoviceMissionTest, ProgressIsToastedASecondLater) {
    std::vector<std::string> posted;
    ObserverManager::addObserverString("NoviceMissionFinished", this,
                                       [&](const std::string& id) { posted.push_back("finished " + id); });
    ObserverManager::addObserver("RefreshMissionButton", this, [&] { posted.emplace_back("refresh"); });

    // Event 33 carries the new count. Reaching the target, 5 of 5, moves the mission to state 2
    // but notifies neither observer, as the list checked further down shows.
    makeCurrent(R"({"id": 1002, "state": 1, "finishedNum": 1, "targetNum": 5})");
    applyEvents(R"([{"eventType": 33, "params": {"id": "1002", "num": 5}}])");
    EXPECT_EQ(current(), "1002 2 5/5");
    EXPECT_TRUE(hasLogged("[Event] novice mission upgrade id = 1002, finished num = 5"));
    // The toast comes a second after the event: nothing after 0.5 seconds, shown after 1.5.
    runFor(0.5);
    EXPECT_EQ(toast(), "");
    runFor(1);
    EXPECT_EQ(toast(), "讓精靈變強 (5/5)");

    // Event 34 carries no count, so finishing raises 1 to the target of 3. The observers hear of
    // it in this order, the id first and then the button refresh.
    makeCurrent(R"({"id": 1003, "state": 1, "finishedNum": 1, "targetNum": 3})");
    applyEvents(R"([{"eventType": 34, "params": {"id": "1003"}}])");
    EXPECT_EQ(current(), "1003 2 3/3");
    EXPECT_EQ(posted, (std::vector<std::string>{"finished 1003", "refresh"}));
    runFor(1.5);
    EXPECT_EQ(toast(), "初次冒險 已完成");
}

TEST_F(NoviceMissionTest, NothingIsToastedForAnotherMissionOrOneWithoutItsRow) {
    std::vector<std::string> posted;
    ObserverManager::addObserver("RefreshMissionButton", this, [&] { posted.emplace_back("refresh"); });
    // With no current mission both events must pass without creating one.
    applyEvents(
        R"([{"eventType": 33, "params": {"id": "1002", "num": 5}}, {"eventType": 34, "params": {"id": "1002"}}])");
    EXPECT_EQ(current(), "none");

    makeCurrent(R"({"id": 1002, "state": 1, "finishedNum": 1, "targetNum": 5})");
    // An event without an id, or with an empty one, is ignored: the count stays at 1 and nothing
    // is posted.
    applyEvents(R"([{"eventType": 33, "params": {"num": 4}}, {"eventType": 34, "params": {"id": ""}}])");
    EXPECT_EQ(current(), "1002 1 1/5");
    EXPECT_TRUE(posted.empty());

    // Neither event compares the id with the current mission's; only the toast does.
    applyEvents(R"([{"eventType": 33, "params": {"id": "1001", "num": 2}}])");
    EXPECT_EQ(current(), "1002 1 2/5");
    missions().showProgressUpdate("1003", true);
    // Finishing a mission that has no row still refreshes the button once, but there is no title
    // to put into a toast.
    makeCurrent(R"({"id": 4040, "state": 1, "finishedNum": 1, "targetNum": 2})");
    applyEvents(R"([{"eventType": 34, "params": {"id": "4040"}}])");
    EXPECT_EQ(posted.size(), 1);
    // Two seconds is well past the delay, so an empty toast means that none is coming.
    runFor(2);
    EXPECT_EQ(toast(), "");
}

}  // namespace
}  // namespace Testing
