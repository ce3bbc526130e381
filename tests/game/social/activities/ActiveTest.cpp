/*
 * Checks the daily activities, the points they earn and the gifts those points unlock. A login
 * object is laid over the table rows to give the day's state, later events change single entries
 * of it, and everything is read back from the ActiveManager singleton or by scripts. The helpers
 * turn activities and gifts into short strings, so that one comparison covers a whole list. Where
 * a test sets its own rows, it does so before the login is applied, because that is when the rows
 * are taken up.
 */
#include <map>

#include "game/social/activities/ActiveManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

class ActiveTest : public GameTest {
protected:
    static ActiveManager& activities() { return *ActiveManager::getInstance(); }

    /// Each activity as "id:times/points", with a "+" when it is finished, by id.
    static std::string progress() {
        // Keyed by number, so that 2 comes before 12 and the text does not depend on the order in
        // which the manager currently keeps its list.
        std::map<int, std::string> activities;
        for (const ActiveModel* activity : ActiveManager::getInstance()->activeInfo()->all<ActiveModel>()) {
            // std::stoi throws on text that does not start with a number, so the sample ids must
            // be numeric.
            activities[std::stoi(activity->id())] =
                formatText("%s:%d/%d%s", activity->id(), activity->finishedNumber(), activity->currentActivePoint(),
                           activity->isFinished() ? "+" : "");
        }
        std::string text;
        for (const auto& [id, state] : activities) text += (text.empty() ? "" : " ") + state;
        return text;
    }

    /// The gifts in order, with a "+" for those received.
    static std::string gifts() {
        // Unlike progress(), this keeps the order of the list, so it also checks the sorting by
        // id.
        std::string text;
        for (const ActiveGiftModel* gift : activities().activeGiftInfo()->all<ActiveGiftModel>())
            text += formatText("%s%s%s", text.empty() ? "" : " ", gift->id(), gift->recieved() ? "+" : "");
        return text;
    }

    static void applyLogin(std::string_view login) { activities().initWithJson(json(login)); }
};

TEST_F(ActiveTest, TimesBeyondTheDailyNumberGiveNoPointsAndFinishedStaysFinished) {
    setRows<ActiveModel>(R"([{"id": 1, "number": 5, "activepoint": 10}])");
    // Even an empty login object fills the list from the table.
    applyLogin("{}");
    // Points are times by 10, with the times capped at 5: 3 gives 30, 7 gives 50 and finishes the
    // activity. Going back to 2 lowers the points to 20 but leaves the mark, so this step has to
    // come after the others.
    const std::pair<int, const char*> steps[] = {{3, "1:3/30"}, {7, "1:7/50+"}, {5, "1:5/50+"}, {2, "1:2/20+"}};
    for (const auto& [times, expected] : steps) {
        activities().getById("1")->setFinishedNumber(times);
        EXPECT_EQ(progress(), expected) << times;
    }
}

TEST_F(ActiveTest, EachLoginStartsTheDayAfreshFromItsObject) {
    signInAsAdvanced();
    EXPECT_EQ(progress(), "2:5/20+ 7:1/5 12:0/0 24:12/20+");
    EXPECT_EQ(gifts(), "1+ 2 3");
    // The activities above add up to 45, so the total is not their sum: it is the figure the login
    // object brings.
    EXPECT_EQ(activities().activePoint(), 41);
    EXPECT_TRUE(hasLogged("activepoint:41, need:20"));
    // The scans are the times of activity 24, uncapped: 12, although it earns points for 10. Once
    // a login leaves that activity out, the count is 0.
    EXPECT_EQ(lua<int>("return qm.UserManager:getInstance():user():getScanMapCount()"), 12);

    // The next day's object finds the rows as the tables have them.
    clearLog();
    // What the new object does not mention starts from nothing, so activities 2, 7 and 24 and the
    // mark on gift 1 are reset. The ids 404 have no row and are passed over.
    applyEvents(R"([{"eventType": 30, "params": {"login": {
        "activePoint": 5, "active": {"12": 1, "404": 3}, "activeReward": {"404": 1}}}}])");
    EXPECT_EQ(progress(), "2:0/0 7:0/0 12:1/10+ 24:0/0");
    EXPECT_EQ(gifts(), "1 2 3");
    EXPECT_FALSE(hasLogged("activepoint:"));
    EXPECT_EQ(currentUser()->getScanMapCount(), 0);

    applyEvents(R"([{"eventType": 30, "params": {"login": {"activePoint": 60, "activeReward": {"2": 1}}}}])");
    EXPECT_EQ(gifts(), "1 2+ 3");
    EXPECT_EQ(activities().activePoint(), 60);
}

TEST_F(ActiveTest, AGiftCanBeCollectedOnceThePointsSuffice) {
    // At 40 points gift 2 is already collected, gift 10 needs 60 and gift 1 needs 90, so there is
    // nothing to collect. At 60 points gift 10 becomes the one that can be, until it is marked as
    // received.
    setRows<ActiveGiftModel>(R"([{"id": 10, "activescore": 60, "reward": [[2, 301002, 1]]},
                                 {"id": 2, "activescore": 30, "reward": [[1, 3, 100]]}, {"id": 1, "activescore": 90}])");
    applyLogin(R"({"activePoint": 40, "activeReward": {"2": 1}})");
    EXPECT_FALSE(activities().isActiveGiftReceivable());
    activities().set_activePoint(60);
    EXPECT_TRUE(activities().isActiveGiftReceivable());
    activities().activeGiftInfo()->at<ActiveGiftModel>("10")->set_recieved(true);
    EXPECT_FALSE(activities().isActiveGiftReceivable());
    EXPECT_EQ(gifts(), "1 2+ 10+");

    // A gift has a tool when its reward is an item, as in [2, 301002, 1]. Gold or no reward at all
    // gives nil, which the script has to test before asking for an id.
    EXPECT_EQ(lua<std::string>(R"(local gifts = qm.ActiveManager:getInstance():activeGiftInfo()
        local function tool(gift) return gift:tool() and gift:tool():id() or 'none' end
        return table.concat({tool(gifts:at(0)), tool(gifts:at(1)), tool(gifts:at(2)), tostring(gifts:at(2):canRecieve())}, " "))"),
              "none none 301002 false");
}

TEST_F(ActiveTest, WhatIsStillToDoComesFirst) {
    setRows<ActiveModel>(R"([{"id": 3, "number": 1}, {"id": 10, "number": 2}, {"id": 2, "number": 2},
                             {"id": 1, "number": 1}])");
    applyLogin(R"({"active": {"3": 1, "1": 1}})");
    activities().getSortedActiveInfo();
    // Just the first four characters are compared, which covers the two unfinished activities in
    // order of their ids and leaves the order of the finished ones open.
    EXPECT_EQ(idsOf(activities().activeInfo()->all<ActiveModel>()).substr(0, 4), "2 10");

    // This event changes the entries it names and keeps the rest. Activity 2 becomes finished, and
    // the 0 for activity 3 does not reopen it; otherwise 3 would come before 10 in the list read
    // below.
    applyEvents(R"([{"eventType": 6, "params": {"activePoint": 9, "active": {"2": 2, "3": 0, "404": 1}}}])");
    EXPECT_EQ(activities().activePoint(), 9);
    EXPECT_EQ(lua<std::string>(R"(local list = qm.ActiveManager:getInstance():getSortedActiveInfo()
                                  return list:at(0):id() .. " " .. tostring(list:at(1):isFinished()))"),
              "10 true");
}

TEST_F(ActiveTest, ScriptsReadTheTimedActivitiesAndTheWayToAnActivity) {
    // The script looks for the row by its id, since the order of the returned table is not relied
    // on.
    EXPECT_EQ(lua<std::string>(R"(local all = qm.ActiveTimeLimitManager:getAllActiveModel()
        local first
        for _, row in ipairs(all) do if row:id() == '1' then first = row end end
        return table.concat({#all, first:activeName(), first:sort(), first:activeTimeStr(), first:bannerpic(),
                             #first:time():conditions(), #first:showTime():conditions()}, " "))"),
              "2 週末湖畔慶典 2 每週六、日 全天 active/banner_festival.png 1 1");

    // getById() searches the list that a login fills, so this has to come first.
    applyLogin("{}");
    EXPECT_EQ(lua<std::string>(R"(local scans = qm.ActiveManager:getInstance():getById('24')
        return table.concat({scans:maxNumber(), scans:baseActivePoint(), scans:openLevel(), tostring(scans:isJumpToMap()),
                             #scans:jumpFunction():conditions()}, " "))"),
              "10 2 1 true 1");
    EXPECT_EQ(lua<std::string>("return tostring(qm.ActiveManager:getInstance():getById('404'))"), "nil");
}

}  // namespace
}  // namespace Testing
