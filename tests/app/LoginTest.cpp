#include "app/AppTest.h"
#include "core/config/Deployment.h"
#include "engine/audio/Audio.h"
#include "game/player/UserManager.h"
#include "net/servers/ServerManager.h"
#include "net/updates/UpdateAppManager.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kServerList = "login/main/serverlist";
constexpr const char* kLogin = "login/main/login";

using LoginTest = AppTest;

TEST_F(LoginTest, TheFirstStartSwitchesSoundOnAndTheLogoSettlesIntoItsLoop) {
    preferences().setString("uid", "");
    preferences().setBool("isPlaySound", false);
    launch();
    EXPECT_TRUE(Audio::getInstance()->isMusicPlaying());
    EXPECT_EQ(textOf("Label_FuWuQiName"), "羽澤");

    playFor(1.5);
    EXPECT_EQ(lua<std::string>("return (...):movement()", {scene()->find("LoginAnimation")}), "Loop");
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(LoginTest, TheAccountPanelWantsBothFieldsAndTheRightPassword) {
    Deployment::getInstance()->isShowLoginPanel = true;
    const NotingSDK& sdk = installSDK();
    launch();
    logIn("", "");
    EXPECT_EQ(toast(), "請先輸入賬號");
    logIn("advanced", "");
    EXPECT_EQ(toast(), "請輸入密碼");
    EXPECT_THAT(server_.requests(kLogin), IsEmpty());

    logIn("advanced");
    logIn("advanced", "another");
    EXPECT_EQ(toast(), "賬號或密碼錯誤");
    EXPECT_EQ(preferences().getString("password"), kPassword);
    EXPECT_THAT(server_.requests("user/init"), IsEmpty());
    EXPECT_THAT(sdk.calls, IsEmpty());
}

TEST_F(LoginTest, AnyOtherSDKOpensItsPanelAtOnce) {
    NotingSDK& sdk = installSDK();
    sdk.sdkName = "Zeph";
    launch();
    EXPECT_THAT(sdk.calls, ElementsAre("init", "panel"));
}

TEST_F(LoginTest, AClosedServerShowsItsNoticeEveryTime) {
    launch();
    logIn("advanced");
    ServerManager::getInstance()->getCurrentServer()->set_closed(true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapAndSettle(kStart);
        EXPECT_EQ(toast(), "服務器維護中");
        EXPECT_EQ(textOf("Label_Inform"), "這是在本機運行的示範服務器。");
        tap("Button_Close");
    }
    EXPECT_THAT(server_.requests("notify"), SizeIs(2));
    EXPECT_EQ(sent("notify").parameter("_serverId"), "1");
    EXPECT_THAT(server_.requests("user/init"), IsEmpty());
}

TEST_F(LoginTest, AForcedUpdateKeepsThePlayerOut) {
    server_.publishApp({.version = "99.0.0", .package = "apk", .isForced = true});
    launch();
    logIn("advanced");
    tapAndSettle(kStart);
    EXPECT_TRUE(isShown("UpdateAppDialog"));
    EXPECT_THAT(server_.requests("user/init"), IsEmpty());
}

TEST_F(LoginTest, ScriptsThatFailLeaveTheLoginScreenInReach) {
    writeModule("gui.ui.login.SelectServer", "error('broken')");
    writeModule("gui.ui.login.LoginSelectRole", "error('broken')");
    launch();
    logIn("newcomer");
    tapAndSettle("Button_Server");
    tapAndSettle(kStart);
    EXPECT_TRUE(isShown(kStart));
    EXPECT_NE(takeScriptErrors(), "");
}

}  // namespace
}  // namespace Testing
