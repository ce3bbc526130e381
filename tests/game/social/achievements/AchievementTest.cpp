/*
 * Follows achievements through the manager that lists them: loading, progress events, sorting,
 * download and the claiming of rewards. The manager is a singleton holding one list, two counts
 * (finished, and ready to be claimed) and a ready flag, and the tests condense list and counts
 * into one line of text to compare. In the data, state 0 is in progress, 1 is finished and waiting
 * to be claimed, and 2 is collected. Claims and downloads answer through a handler, so replies are
 * awaited before the result is read.
 */
#include "game/player/user/UserWealthModel.h"
#include "game/social/achievements/AchievementManager.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class AchievementTest : public GameTest {
protected:
    static AchievementManager& achievements() { return *AchievementManager::getInstance(); }

    /// The ids in list order, then the finished and the acceptable.
    static std::string listed() {
        // The list itself may be null; that reads as "none", while an empty list leaves nothing
        // before the colon.
        const ObjectVector* all = achievements().achievements();
        return formatText("%s: %d %d", all ? idsOf(all->all<AchievementModel>()) : "none",
                          achievements().finishedAchievementCount(), achievements().canAcceptReward());
    }

    static int statOf(const std::string& id) {
        // An id that is not listed gives -1, which no state uses.
        const AchievementModel* achievement = achievements().getAchievement(id);
        return achievement ? static_cast<int>(achievement->stat()) : -1;
    }

    static void load(std::string_view records) {
        // clearData() resets the counts and the ready flag but keeps the list; it is
        // initWithJson() that replaces the list.
        achievements().clearData();
        achievements().initWithJson(json(records));
    }

    /// Claims through the script form, and answers what the handler was given.
    static std::string claim(const std::string& id) {
        // The handler leaves its result in the global "answer" as the number of rewards, a space
        // and the message. A success without a message therefore reads "1 " with the space at its
        // end.
        lua(R"(qm.AchievementManager:getInstance():recieveAchievement(..., function(rewards, message)
                   answer = #rewards:rewards() .. " " .. message
               end))",
            {id});
        // The global is written when the reply arrives; read sooner, it would be unset or left
        // from an earlier claim.
        awaitReplies();
        return lua<std::string>("return answer");
    }

    static int gold() { return currentUser()->wealth()->gold(); }
};

TEST_F(AchievementTest, AListLoadsWithTheAcceptableFirstAndItsFigures) {
    // 7 can be claimed and goes to the front, the others follow by id. 7 and 9 are finished,
    // collected or not, which gives the 2; the 1 is 7 alone.
    load(R"([{"id": 12, "s": 0, "num": 3, "count": 5}, {"id": 7, "s": 1, "num": 5, "count": 5},
             {"id": 9, "s": 2, "num": 2, "count": 2}, {"id": 8, "s": 0, "num": 0, "count": 4}])");
    EXPECT_EQ(listed(), "7 8 9 12: 2 1");

    // The figures add up, which is why the shell clears them first.
    achievements().initWithJson(json(R"([{"id": 3, "s": 1, "num": 1, "count": 1}])"));
    // The list is the new one, but the counts went from 2 and 1 to 3 and 2.
    EXPECT_EQ(listed(), "3: 3 2");
    achievements().clearData();
    EXPECT_EQ(listed(), "3: 0 0");
    EXPECT_FALSE(achievements().isReady());
}

TEST_F(AchievementTest, TheEventsOfProgressCountATargetOnlyWhenItIsReached) {
    load(R"([{"id": 5, "s": 0, "num": 1, "count": 3}, {"id": 6, "s": 2, "num": 3, "count": 3}])");
    // figures holds the states of 5 and 6, then the line made by listed().
    const struct {
        const char* event;
        const char* figures;
    } steps[] = {
        {R"({"eventType": 8, "params": {"id": "5", "num": 2}})", "0 2: 5 6: 1 0"},
        {R"({"eventType": 8, "params": {"id": "5", "num": 3}})", "1 2: 5 6: 2 1"},
        {R"({"eventType": 8, "params": {"id": "5", "num": 4}})", "1 2: 5 6: 2 1"},
        {R"({"eventType": 8, "params": {"id": "6", "num": 5}})", "1 2: 5 6: 2 1"},
        {R"({"eventType": 8, "params": {"id": "404", "num": 5}})", "1 2: 5 6: 2 1"},
        {R"({"eventType": 9, "params": {"id": "404"}})", "1 2: 5 6: 2 1"},
        {R"({"eventType": 9, "params": {"id": "6"}})", "1 1: 5 6: 2 1"},
        {R"({"eventType": 7, "params": {"id": 7, "s": 0, "num": 0, "count": 2}})", "1 1: 5 6 7: 2 1"},
        {R"({"eventType": 7, "params": {"id": 5, "s": 1, "num": 3, "count": 3}})", "1 1: 5 6 7 5: 3 1"},
    };
    // The steps share one list and build on each other, so their order matters. Progress of 3 out
    // of 3 moves achievement 5 from state 0 to 1 and raises both counts; the later 4 finds it
    // finished and counts nothing again. Unknown ids such as 404 leave everything as it is.
    for (const auto& [event, figures] : steps) {
        applyEvents(formatText("[%s]", event));
        EXPECT_EQ(formatText("%d %d: %s", statOf("5"), statOf("6"), listed()), figures) << event;
    }
    EXPECT_TRUE(hasLogged("[Event] achievement update. id=5, name=, num=3, targetnum=3"));
    EXPECT_TRUE(hasLogged("AchievementManager:: achievement alread exist: 5"));
}

TEST_F(AchievementTest, BeforeTheListArrivesItCountsAsEmpty) {
    // Progress and state events refer to achievements by id, and with nothing listed they find
    // none and have no effect. A new achievement, as in the event further down, is listed even
    // though no download has taken place.
    applyEvents(R"([{"eventType": 8, "params": {"id": "1", "num": 9}}, {"eventType": 9, "params": {"id": "1"}}])");
    EXPECT_TRUE(lua<bool>(R"(local manager = qm.AchievementManager:getInstance()
                             manager:sortAchievements()
                             return manager:getAchievement('1') == nil and manager:removeAchievement('1') == nil)"));
    EXPECT_EQ(listed(), ": 0 0");

    applyEvents(R"([{"eventType": 7, "params": {"id": 1, "s": 1, "num": 2, "count": 2}}])");
    EXPECT_EQ(listed(), "1: 1 0");
}

TEST_F(AchievementTest, ARemovedAchievementLastsToTheEndOfTheFrame) {
    load(R"([{"id": 5, "s": 2, "num": 3, "count": 3}])");
    // Frames are run first so that temporary references from loading are released and cannot keep
    // the model alive beyond the check.
    runFrames();
    // The weak pointer turns null when the model is destroyed. The caller gets a model that is
    // valid for the rest of this frame and must retain it to use it longer.
    const Weak<AchievementModel> removed = achievements().removeAchievement("5");
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->finishedCount(), 3);
    EXPECT_EQ(listed(), ": 0 0");
    runFrames();
    EXPECT_EQ(removed, nullptr);
}

TEST_F(AchievementTest, ListsAreSortedByTheirGroupAndAMissingRowIsGroupNought) {
    Retained<ObjectVector> friends = ObjectVector::create();
    // The return value is the number finished: 404, 3001 and 2001 count, 1001 at 1 of 10 does not.
    // 404 has no table row and sorts last, although its reward is waiting.
    EXPECT_EQ(AchievementManager::createFriendAchievementsWithString(R"([
        {"id": 404, "s": 1, "num": 9, "count": 9}, {"id": 1001, "s": 0, "num": 1, "count": 10},
        {"id": 3001, "s": 2, "num": 20, "count": 20}, {"id": 2001, "s": 1, "num": 5, "count": 5}])",
                                                                     friends),
              3);
    EXPECT_EQ(idsOf(friends->all<AchievementModel>()), "3001 2001 1001 404");
    // Text that does not parse gives 0 and leaves the vector with its four entries.
    EXPECT_EQ(AchievementManager::createFriendAchievementsWithString("[{", friends), 0);
    EXPECT_EQ(friends->size(), 4);

    load(R"([{"id": 1001, "s": 1, "num": 1, "count": 1}, {"id": 404}, {"id": 3001}])");
    // The group goes before the state here: 1001 can be claimed and still comes after 3001.
    achievements().sortAchievements();
    EXPECT_EQ(listed(), "3001 1001 404: 3 1");
}

TEST_F(AchievementTest, ScriptsReadTheRowBehindAnAchievement) {
    EXPECT_EQ(lua<std::string>(R"(local row = qm.DataManager_Lua:getAchievementConfigModel('1003')
        return table.concat({row:name(), row:pid(), row:category(), row:targetCount(), row:sort(), row:topIcon(),
                             #row:rewardList():rewards(), #row:pickCondition():conditions()}, " "))"),
              "湖畔守望者 1 1 200 3 achievement/top_3.png 2 1");

    // 404 has no row in the table. Scripts then get nil for the row, an empty icon and a reward
    // count of 0, while its own progress can still be read.
    load(R"([{"id": 1003, "s": 0, "num": 50, "count": 200}, {"id": 404, "s": 0, "num": 1, "count": 2}])");
    EXPECT_EQ(lua<std::string>(R"(local manager = qm.AchievementManager:getInstance()
        local known, unknown = manager:getAchievement('1003'), manager:getAchievement('404')
        return table.concat({known:rewardCount(), known:achievementConfig():id(), known:finishedCount(),
                             known:targetCount(), tostring(unknown:achievementConfig()), '[' .. unknown:rewardIcon() .. ']',
                             unknown:rewardCount()}, " "))"),
              "100 1003 50 200 nil [] 0");
    EXPECT_FALSE(achievements().getAchievement("1003")->rewardIcon().empty());
}

TEST_F(AchievementTest, ACollectedRewardIsGrantedAndTheNextOfTheChainTakesItsPlace) {
    signInAsAdvanced();
    // The "return true" just gives the call a value to hand back; whether the download worked is
    // known from "done" once the reply is in.
    EXPECT_TRUE(lua<bool>(R"(qm.AchievementManager:getInstance():downloadAchievements(function(ok) done = ok end))"
                          " return true"));
    awaitReplies();
    EXPECT_TRUE(lua<bool>("return done"));
    EXPECT_TRUE(achievements().isReady());
    EXPECT_EQ(listed(), "1001 2001 3001: 2 1");

    const int before = gold();
    // Claiming 1001 pays 5000 gold, takes it off the list and appends its successor 1002. That one
    // is still in progress, so the counts fall from 2 and 1 to 1 and 0.
    EXPECT_EQ(claim("1001"), "1 ");
    EXPECT_EQ(gold(), before + 5000);
    EXPECT_EQ(listed(), "2001 3001 1002: 1 0");
    EXPECT_EQ(achievements().getAchievement("1002")->targetCount(), 50);
}

TEST_F(AchievementTest, TheLastOfAChainStaysOnceCollected) {
    signInAsAdvanced(R"({"achievement": [{"id": 2001, "s": 1, "num": 5, "count": 5}]})");
    achievements().downloadAchievements(nullptr);
    awaitReplies();
    EXPECT_EQ(claim("2001"), "1 ");
    // With no successor to take its place, 2001 stays listed in state 2. It still counts as
    // finished, but no longer as claimable.
    EXPECT_EQ(listed(), "2001: 1 0");
    EXPECT_EQ(statOf("2001"), 2);
}

TEST_F(AchievementTest, ARefusedClaimChangesNothing) {
    signInAsAdvanced();
    achievements().downloadAchievements(nullptr);
    awaitReplies();
    const int before = gold();

    // A refusal reaches the handler as an empty reward list with the reason as its message.
    EXPECT_EQ(claim("3001"), "0 成就尚未完成");
    refuseNext("achievement/reward", 7, "稍後再試");
    EXPECT_EQ(claim("1001"), "0 稍後再試");
    EXPECT_EQ(listed(), "1001 2001 3001: 2 1");
    EXPECT_EQ(statOf("1001"), 1);
    EXPECT_EQ(gold(), before);

    // A reward for an achievement that is not listed here is still the player's.
    answerNext("achievement/reward", R"({"reward": [[1, 3, 7]]})");
    EXPECT_EQ(claim("555"), "1 ");
    EXPECT_EQ(gold(), before + 7);
    EXPECT_EQ(listed(), "1001 2001 3001: 2 1");
}

TEST_F(AchievementTest, AFailedDownloadKeepsWhatWasThere) {
    signInAsAdvanced();
    load(R"([{"id": 5, "s": 1, "num": 3, "count": 3}])");
    // Set by hand, so that the last check can tell a flag left alone from one cleared by the
    // failure.
    achievements().set_isReady(true);
    refuseNext("achievement/all", 7, "稍後再試");
    // The optional stays empty if the handler is never called, which is different from being
    // called with false.
    std::optional<std::pair<bool, std::string>> answer;
    achievements().downloadAchievements([&](bool ok, const std::string& message) { answer = {ok, message}; });
    awaitReplies();
    ASSERT_TRUE(answer);
    // The handler learns that it failed, but the text of the refusal is not passed on.
    EXPECT_EQ(*answer, std::make_pair(false, std::string{}));
    EXPECT_EQ(listed(), "5: 1 1");
    EXPECT_TRUE(achievements().isReady());
}

}  // namespace
}  // namespace Testing
