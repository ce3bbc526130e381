/*
 * Drives three Android SDK adapters and the statistics functions through a player's sign-in, role
 * creation and logout, and checks what reaches the outside. The fixture's java_ records the calls
 * made to Java and can be given answers, so a test acts on an adapter first and then reads the
 * calls or the log. A player has to be signed in before a role can be reported.
 */
#include "core/sdk/AnalyticsKit.h"
#include "core/sdk/Statistic.h"
#include "net/servers/ServerManager.h"
#include "platform/android/sdk/AnySDK.h"
#include "platform/android/sdk/VarnothSDK.h"
#include "platform/android/sdk/ZephSDK.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Pair;

class SDKAdaptersTest : public GameTest {
protected:
    // Needs at least one recorded submitRole call, since back() has nothing to give on an empty
    // list. std::get throws if the first argument is not a text map.
    Java::TextMap lastRoleReport() const {
        return std::get<Java::TextMap>(java_.callsTo("submitRole").back().arguments.front());
    }
};

TEST_F(SDKAdaptersTest, AnySDKReportsTheRole) {
    AnySDK sdk;
    // Nobody is signed in yet, so the report is dropped instead of being sent with blank fields.
    sdk.didLogin();
    EXPECT_THAT(java_.callsTo("submitRole"), IsEmpty());

    const UserModel* user = signInAsAdvanced();
    ServerManager::getInstance()->set_currentServerId("9902");
    sdk.didLogin();
    // The whole map is compared, so a missing or an extra key fails too. At login both times are
    // "-1", and the party name falls back to 无 while Lua has no union name.
    EXPECT_EQ(lastRoleReport(), (Java::TextMap{{"dataType", "1"},
                                               {"roleId", user->id()},
                                               {"roleName", "羽澤旅人"},
                                               {"roleLevel", "60"},
                                               {"zoneName", ""},
                                               {"zoneId", "9902"},
                                               {"balance", "20000"},
                                               {"partyName", "无"},
                                               {"vipLevel", "3"},
                                               {"roleLevelMTime", "-1"},
                                               {"roleCTime", "-1"}}));

    LuaManager::getInstance()->pushString("[Union]UnionName", "蘆花會");
    sdk.didCreate();
    EXPECT_THAT(lastRoleReport(), IsSupersetOf({Pair("dataType", "2"), Pair("partyName", "蘆花會")}));
    // After a creation the role's creation time is the clock's instead of "-1".
    EXPECT_EQ(lastRoleReport()["roleCTime"], std::to_string(Clock::now()));
}

TEST_F(SDKAdaptersTest, AnySDKLogsOutOnlyWhenJavaSaysSo) {
    java_.answer("logoutByHandler", true);
    EXPECT_TRUE(AnySDK{}.logout());
    // The answer true is still set, but with no Java side to give it logout() returns false.
    Java::setSide(nullptr);
    EXPECT_FALSE(AnySDK{}.logout());
}

TEST_F(SDKAdaptersTest, VarnothIsHandedTheRoleExceptAtLogout) {
    signInAsAdvanced();
    VarnothSDK sdk;
    sdk.showLoginPanel();
    sdk.didCreate();
    sdk.didLogin();
    EXPECT_TRUE(sdk.logout());

    EXPECT_THAT(java_.calls(), IsSupersetOf({R"(SDKManager.loginByHandler("1", "1"))", "RoleInfo().setServerId(1)",
                                             "RoleInfo().setMoney(20000)", "RoleInfo().setCoin(2000000)"}));
    // The logout above came last and added to neither count.
    EXPECT_EQ(java_.callsTo("createRoleByHandler").size(), 1U);
    EXPECT_EQ(java_.callsTo("loginRoleByHandler").size(), 1U);
}

TEST_F(SDKAdaptersTest, ZephIsOnlyWokenAndOnlyForAPlayer) {
    ZephSDK sdk;
    // Succeeds even with nobody signed in; the upload it tries stops at the null user and leaves a
    // log line.
    EXPECT_TRUE(sdk.logout());
    EXPECT_TRUE(hasLogged("uploadRole user is null"));

    signInAsAdvanced();
    // ElementsAre demands the exact list, so the calls made up to here have to go first.
    java_.forgetCalls();
    sdk.didLogin();
    EXPECT_THAT(java_.calls(), ElementsAre("ZephSdk.getInstance()"));
    sdk.showLoginPanel();
    EXPECT_THAT(java_.calls(), Contains(R"(SDKManager.loginByHandler("", ""))"));
}

TEST_F(SDKAdaptersTest, TheAnalyticsKnowOnlyWhatFollowsTheUserId) {
    using namespace Utils::Statistic;
    // The order matters: a server id set before the user id is lost, while the level set after it
    // is kept.
    setServerId("1");
    setUserId("7");
    setUserLevel(12);
    const TDCCAccount* account = TDCCTalkingDataGA::getInstance()->account();
    EXPECT_EQ(account->gameServer(), "");
    EXPECT_EQ(account->level(), 12);
}

}  // namespace
}  // namespace Testing
