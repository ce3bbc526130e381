/*
 * Signs a player in against prepared server replies and checks the user record from both sides,
 * through C++ getters and through scripts. Uploads and events go through the same path as in play:
 * a reply or refusal is queued, the call is made, and awaitReplies() lets the answer arrive before
 * anything is compared. Level-up rewards take a detour, being stored in the preferences until
 * checkUserUpgrade() pays them out.
 */
#include "core/storage/UserPreferences.h"
#include "game/pets/PetBagModel.h"
#include "game/player/UserManager.h"
#include "game/player/events/EventManager.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using UserModelTest = GameTest;

TEST_F(UserModelTest, AScriptReadsThePlayerAndTheDefaults) {
    // The negative countdown is read back as 0, and of the pair [3, 1] the first number is the
    // count of days received.
    signInAsNew(R"({"login": {"onlinecd": -5, "logingift": [3, 1], "dot": {"4": 2}}})");
    EXPECT_EQ(lua<std::string>(R"(local user = qm.UserManager:getInstance():user()
        return table.concat({user:mainPetId(), user:exp():level(), user:wealth():gold(), user:onlineCountDown(),
                             user:receivedSevenDayCount(), user:info():locationName(), tostring(user:worldChat())}, " "))"),
              "1122 1 5000 0 3 火星 true");
    EXPECT_EQ(currentUser()->getDotCount("4"), 2);
    EXPECT_EQ(Account::get().playerId(), credentials_.uid);
}

TEST_F(UserModelTest, EachResourceIsReadWhereItIsKept) {
    UserModel* user = signInAsNew(R"({"user": {"exp": 9, "petexp": 4, "skillexp": 4}})");
    LuaManager::getInstance()->pushInt("user.contribution", 33);
    // Subtracting a negative amount must not add: gold (id 3) still reads 5000 below, not 5001.
    user->subReputation(Reputation::kGold, -1);
    user->addReputation(Reputation::kEnergy, 5);
    for (const auto& [id, amount] : std::map<int, int>{{1, 9}, {2, 0}, {3, 5000}, {6, 60}, {7, 0}, {15, 33}}) {
        EXPECT_EQ(user->getReputation(id), amount) << id;
    }
}

TEST_F(UserModelTest, TheDownloadsEventsActOnTheNewPlayerAndLevelUpRewardsAddUp) {
    // The events come with the reply that creates the player, so they must find that player
    // already in place. Each level-up sets level and experience outright, so the last one decides:
    // level 3 with 200.
    answerNext("user/init", R"({"user": {"id": "7", "level": 1}})", R"([
        {"eventType": 19, "params": {"exp": 500}},
        {"eventType": 1, "params": {"level": 2, "exp": 400, "reward": [[1, 3, 10]]}},
        {"eventType": 1, "params": {"level": 3, "exp": 200, "reward": [[1, 4, 5]]}},
        {"eventType": 24, "params": {}}])");
    const UserModel* user = signInAsNew();
    EXPECT_EQ(user->exp()->level(), 3);
    EXPECT_EQ(user->exp()->exp(), 200);
    EXPECT_EQ(user->exp()->vip(), 0);
    EXPECT_EQ(json(UserPreferences::getInstance()->getString(EventManager::kPendingRewardsKey)),
              json("[[1, 3, 10], [1, 4, 5]]"));
}

TEST_F(UserModelTest, AnEmptyLineupIsSentAsSixNones) {
    // The empty argument is the completion handler, which may be left out.
    signInAsNew()->uploadLineUpInfo({});
    awaitReplies();
    EXPECT_EQ(json(sent("pet/upAll").parameter("pids")), json(R"(["NONE", "NONE", "NONE", "NONE", "NONE", "NONE"])"));
}

TEST_F(UserModelTest, ARefusedUploadLosesNothing) {
    UserModel* user = signInAsAdvanced();
    const int pets = user->petBag()->size();
    const int skills = user->skills()->size();
    // The product is zero if either list is empty, and then the size comparisons at the end would
    // prove nothing.
    ASSERT_GT(pets * skills, 0);

    std::vector<int> codes;
    const auto note = [&codes](UserModel*, int code, const std::string&) { codes.push_back(code); };
    // Both refusals have to be queued before the uploads they answer.
    refuseNext("pet/upAll", 9, "no");
    refuseNext("user/upskill", 9, "no");
    user->uploadLineUpInfo(note);
    user->uploadMasterSkillInfo(user->skills(), note);
    awaitReplies();
    EXPECT_THAT(codes, ::testing::ElementsAre(9, 9));
    EXPECT_EQ(user->petBag()->size(), pets);
    EXPECT_EQ(user->skills()->size(), skills);
}

TEST_F(UserModelTest, AForgottenSkillNoLongerShowsAsLearned) {
    UserModel* user = signInAsAdvanced();
    // Retained keeps the skill alive, so it can still be asked after the player's list may have
    // let go of it.
    const Retained<BasicModel> skill = user->skills()->objectAt<BasicModel>(0);
    ASSERT_TRUE(lua<bool>("return (...):isLearned()", {skill.get()}));
    user->forgetSkill(skill->id(), {});
    awaitReplies();
    EXPECT_FALSE(lua<bool>("return (...):isLearned()", {skill.get()}));
}

TEST_F(UserModelTest, LevelUpRewardsAreReceivedOnce) {
    const UserModel* user = signInAsNew();
    applyEvents(R"([{"eventType": 1, "params": {"level": 2, "reward": [[1, 3, 10]]}}])");
    // The first call pays and empties the pending rewards, the second finds none. Gold is compared
    // after both, so a double payment would show as 5020 instead of 5010.
    EXPECT_TRUE(EventManager::checkUserUpgrade());
    EXPECT_FALSE(EventManager::checkUserUpgrade());
    EXPECT_EQ(user->wealth()->gold(), 5010);
}

}  // namespace
}  // namespace Testing
