/*
 * Tests three kinds of reward rows: check-in days with VIP multipliers, the seven-day login gifts
 * and the timed online gifts. Rows come from the sample tables or are added by the test, and are
 * read both in C++ and from Lua. The seven-day states are written onto the shared rows by each
 * sign-in, so a check describes the latest login.
 */
#include "game/social/daily/LoginRewardTables.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

class LoginRewardsTest : public GameTest {
protected:
    /// The states of days 1 to 7 as the seven-day screen reads them.
    static std::string sevenDayStates() {
        // State 0 is a day reached whose gift still waits, 1 a day not reached yet and 2 a gift
        // already received. The rows are looked up by text ids, hence tostring.
        return lua<std::string>(R"(local states = {}
            for day = 1, 7 do states[day] = qm.DataManager_Lua:getSevenDayModel(tostring(day)):state() end
            return table.concat(states, " "))");
    }
};

// The pairs in "vip" match the rewards by index, counted from 0, and hold a level and then a
// factor. A missing pair reads as 0 for both.
TEST_F(LoginRewardsTest, ACheckInRewardHasAVipMultiplierOnlyWhereTheDayListsOne) {
    addRows<CheckInModel>(R"({"id": 9, "reward": [[1, 3, 1], [1, 4, 1], [1, 6, 1]], "vip": [[3, 2], [5, 4]],
                              "pet": 1009})");
    struct Case {
        int index;
        int level;
        int factor;
    };
    // The third reward exists but has no pair, index 3 is past the rewards too, and -1 must not
    // read before the list.
    for (const auto& [index, level, factor] :
         {Case{0, 3, 2}, Case{1, 5, 4}, Case{2, 0, 0}, Case{3, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(lua<int>("return qm.DataManager_Lua:getCheckInModel('9'):getVipLevel(...)", {index}), level) << index;
        EXPECT_EQ(findRow<CheckInModel>(9)->getVipFactor(index), factor) << index;
    }
    EXPECT_EQ(findRow<CheckInModel>(9)->petId(), 1009);
    EXPECT_EQ(findRow<CheckInModel>(1)->petId(), 0);

    std::string rewards;
    std::string pairs;
    // Builds 33 rewards with the pairs [1, 2] to [33, 34]. Index 31 therefore holds [32, 33], the
    // last pair kept, and index 32 would hold [33, 34].
    for (int index = 1; index <= 33; ++index) {
        rewards += formatText("%s[1, 3, %d]", index > 1 ? ", " : "", index);
        pairs += formatText("%s[%d, %d]", index > 1 ? ", " : "", index, index + 1);
    }
    addRows<CheckInModel>(formatText(R"({"id": 10, "reward": [%s], "vip": [%s]})", rewards, pairs));
    const CheckInModel* long_ = findRow<CheckInModel>(10);
    EXPECT_EQ(long_->getVipLevel(31), 32);
    EXPECT_EQ(long_->getVipFactor(31), 33);
    EXPECT_EQ(long_->getVipLevel(32), 0) << "Pairs after the 32nd are not kept";
}

TEST_F(LoginRewardsTest, EachLoginSetsTheSevenDaysAfreshFromTheTable) {
    const UserModel* user = signInAsAdvanced(R"({"login": {"loginnum": 3, "logingift": [1, 3]}})");
    // Three logins reach days 1 to 3. Gifts 1 and 3 are taken, so day 2 alone waits and days 4 to
    // 7 are still ahead.
    EXPECT_EQ(sevenDayStates(), "2 0 2 1 1 1 1");
    // The value is 3 although two gifts were taken, so it must not be read as the length of
    // "logingift".
    EXPECT_EQ(user->receivedSevenDayCount(), 3);
    EXPECT_TRUE(lua<bool>("return qm.UserManager:getInstance():user():hasSevenDayReward()"));

    user = signInAsAdvanced(R"({"login": {"loginnum": 7, "logingift": [1, 2, 3, 4, 5, 6, 7]}})");
    EXPECT_EQ(sevenDayStates(), "2 2 2 2 2 2 2");
    EXPECT_FALSE(user->hasSevenDayReward());

    user = signInAsAdvanced(R"({"login": {"loginnum": 0, "logingift": []}})");
    EXPECT_EQ(sevenDayStates(), "1 1 1 1 1 1 1") << "Nothing of the last login is left on the rows";
    EXPECT_FALSE(user->hasSevenDayReward());

    // The largest signed 64-bit number. Cut down to a smaller type it could turn negative, and the
    // days would then look unreached.
    signInAsAdvanced(R"({"login": {"loginnum": 9223372036854775807, "logingift": []}})");
    EXPECT_EQ(sevenDayStates(), "0 0 0 0 0 0 0") << "Every day reached, and none overflows";

    user = signInAsAdvanced(R"({"login": {"loginnum": 2, "logingift": [1]}})");
    EXPECT_EQ(sevenDayStates(), "2 0 1 1 1 1 1");
    EXPECT_EQ(lua<std::string>("return qm.DataManager_Lua:getSevenDayModel('1'):des()"), "第一天：帶上乾糧出發吧。");
    // Day 2 was the one waiting gift. Changing its row is enough to turn the answer, which shows
    // that the user reads the rows' present states and keeps no copy of the result.
    lua("qm.DataManager_Lua:getSevenDayModel('2'):set_state(2)");
    EXPECT_FALSE(user->hasSevenDayReward());
}

TEST_F(LoginRewardsTest, AnOnlineGiftKeepsItsTimeAndRewards) {
    // The gift's time is 300, so adding 5 gives 305. Lua counts from 1, which makes rewards()[1]
    // the first reward, with a count of 10.
    EXPECT_EQ(lua<std::string>(R"(local gift = qm.DataManager_Lua:getOnlineRewardModel("2")
                                  gift:set_time(gift:time() + 5)
                                  return gift:time() .. " " .. gift:reward():rewards()[1]:count())"),
              "305 10");
}

}  // namespace
}  // namespace Testing
