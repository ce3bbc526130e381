/*
 * Drives the login screen through its outcomes: wrong input, an SDK's sign-in, a closed server, a
 * forced update, broken scripts and failing requests. Preferences, the SDK, the deployment flag
 * and the server's replies are set before launch() wherever the launch already depends on them.
 * How far a player got is read from the server's recorded requests: without "user/init", nobody
 * entered the game. The last part runs one scenario over a table of setbacks, each of which must
 * leave the player able to try again.
 */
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
using ::testing::StartsWith;

constexpr const char* kServerList = "login/main/serverlist";
constexpr const char* kLogin = "login/main/login";

using LoginTest = AppTest;

TEST_F(LoginTest, TheFirstStartSwitchesSoundOnAndTheLogoSettlesIntoItsLoop) {
    // With no uid stored, this counts as a first start, which must switch the sound on over the
    // stored false.
    preferences().setString("uid", "");
    preferences().setBool("isPlaySound", false);
    launch();
    EXPECT_TRUE(Audio::getInstance()->isMusicPlaying());
    EXPECT_EQ(textOf("Label_FuWuQiName"), "羽澤");

    playFor(1.5);
    EXPECT_EQ(lua<std::string>("return (...):movement()", {scene()->find("LoginAnimation")}), "Loop");
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

/// The app before its launch, with nothing of it used yet: not even the preferences, which the login fixture writes.
class UntouchedAppTest : public ScriptTest {
protected:
    // A derived destructor runs before its base's, so the app stops while the script fixture still
    // stands.
    ~UntouchedAppTest() override { Application::getInstance()->stop(); }
};

TEST_F(UntouchedAppTest, APreferencesFileThatDoesNotParseIsNamedByTheRunLogsFirstLine) {
    // The text breaks off after the key "uid", so it can't be parsed. It must be in place before
    // the launch that reads it.
    folder_.write("lib/Config/UserPreferences.conf", R"({"currentUid": "8", "8": {"uid")");
    Application::getInstance()->setDelegate(std::make_unique<AppDelegate>());
    ASSERT_TRUE(Application::getInstance()->launch({1136, 640}));
    TestWindow::keepDriverLoaded();
    // The log is named by the clock at launch: 10:20:30 on 5 March 2026 gives 20260305_102030.txt.
    // StartsWith makes the warning the very first entry, ahead of the launch's own.
    EXPECT_THAT(contentOf(inLibrary("Cache/20260305_102030.txt")),
                StartsWith("10:20:30 - [Warning][UserPreferences::init] "));
}

TEST_F(LoginTest, TheAccountPanelWantsBothFieldsAndTheRightPassword) {
    // With this flag the app's own account panel is used even though an SDK is installed, so the
    // SDK must receive no calls at all.
    Deployment::getInstance()->isShowLoginPanel = true;
    const NotingSDK& sdk = installSDK();
    launch();
    logIn("", "");
    EXPECT_EQ(toast(), "請先輸入賬號");
    logIn("advanced", "");
    EXPECT_EQ(toast(), "請輸入密碼");
    // Both empty fields were caught on the phone, before anything was sent.
    EXPECT_THAT(server_.requests(kLogin), IsEmpty());

    logIn("advanced");
    logIn("advanced", "another");
    EXPECT_EQ(toast(), "賬號或密碼錯誤");
    // The first login stored the right password, and the refused one must not replace it with
    // "another".
    EXPECT_EQ(preferences().getString("password"), kPassword);
    EXPECT_THAT(server_.requests("user/init"), IsEmpty());
    EXPECT_THAT(sdk.calls, IsEmpty());
}

TEST_F(LoginTest, StartOpensTheSDKsPanelUntilItHasSignedThePlayerIn) {
    NotingSDK& sdk = installSDK();
    launch();
    EXPECT_FALSE(isShown("Image_2"));
    tapAndSettle(kStart);
    EXPECT_THAT(sdk.calls, ElementsAre("init", "panel"));

    // Being signed in with the SDK is not enough: until an account is known, Start sends no login.
    preferences().setSharedString(SDKManager::kSignedInKey, "true");
    tapAndSettle(kStart);
    EXPECT_THAT(server_.requests(kLogin), IsEmpty()) << "There is no account yet";

    // Forgets "init" and "panel", so that the list at the end holds only what follows the sign-in.
    sdk.calls.clear();
    UserManager::getInstance()->login("channel_7", kPassword, {});
    awaitReplies();
    ObserverManager::postMessage("SDKLoginSuccess");
    tapAndSettle(kStart);
    // One of the two is the direct login above.
    EXPECT_THAT(server_.requests(kLogin), SizeIs(2));
    EXPECT_FALSE(isShown(kStart));
    createRole();
    // The login screen hides the entry as it dies.
    EXPECT_THAT(sdk.calls, ElementsAre("show entry", "created", "logged in", "hide entry"));
}

TEST_F(LoginTest, AnyOtherSDKOpensItsPanelAtOnce) {
    NotingSDK& sdk = installSDK();
    // The name must be set before the launch, which decides by it whether the panel opens at once
    // or waits for Start.
    sdk.sdkName = "Zeph";
    launch();
    EXPECT_THAT(sdk.calls, ElementsAre("init", "panel"));
}

TEST_F(LoginTest, APlayerWhoNeedsNoLoginGoesStraightOnAndTheScreenIsFreed) {
    launch();
    logIn("advanced");
    // A weak reference does not keep the screen alive, so it turns false below once the screen is
    // really freed.
    const Weak<LoginScene> first = LoginScene::getInstance();
    UserManager::getInstance()->set_needLogin(false);
    tapAndSettle(kStart);
    EXPECT_TRUE(isShown("Home"));
    // The one request is logIn's own; Start added none.
    EXPECT_THAT(server_.requests(kLogin), SizeIs(1));

    EXPECT_FALSE(first);
    // The first screen is gone, so this is a new one, and it must find the chosen server's name
    // again.
    EXPECT_EQ(LoginScene::getInstance()->serverName()->text(), "羽澤");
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
    // The notice is asked for at each attempt, not kept from the first.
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
    // The server button opens the first module and a newcomer's Start the second, so both taps
    // below run into an error.
    writeModule("gui.ui.login.SelectServer", "error('broken')");
    writeModule("gui.ui.login.LoginSelectRole", "error('broken')");
    launch();
    logIn("newcomer");
    tapAndSettle("Button_Server");
    tapAndSettle(kStart);
    EXPECT_TRUE(isShown(kStart));
    EXPECT_NE(takeScriptErrors(), "");
}

// One row of the table at the end: which request goes wrong, in what way, and what the player then
// reads.
struct Setback {
    const char* path;
    /// The connection is lost; otherwise the server refuses, with no message.
    bool isLost;
    /// Empty when it ends in the error dialog.
    const char* toast;
};

class SetbackTest : public AppTest, public ::testing::WithParamInterface<Setback> {
protected:
    /// As far as a new player gets.
    void tryToPlay() {
        // A step is taken only if its button is there and no error dialog covers it. The helper
        // therefore stops quietly wherever the setback struck, and serves for the second try as
        // well.
        const auto canGoOn = [](const char* name) { return isShown(name) && !isShown("ConfirmDialog"); };
        if (canGoOn(kStart)) logIn("newcomer");
        if (canGoOn(kStart)) tapAndSettle(kStart);
        if (canGoOn("Button_Create")) createRole();
    }
};

TEST_P(SetbackTest, ThePlayerIsToldAndCanTryAgain) {
    const Setback& setback = GetParam();
    // Set before the launch, which already asks for the server list. It holds for every request to
    // the path until answerAsUsual lifts it, so a repeated request can't slip through.
    server_.answerAlways(setback.path, setback.isLost ? Reply::dropped() : Reply::refusal(7, ""));
    launch();
    tryToPlay();
    server_.answerAsUsual(setback.path);
    if (setback.isLost) {
        EXPECT_EQ(textOf("Label_DaWenZi"), "網絡數據異常, 請重新登錄");
        tapAndSettle("Button_QueDing");
    } else {
        EXPECT_TRUE(hasToasted(setback.toast)) << log();
    }
    playFor(0.3);
    EXPECT_FALSE(isShown("LoadingView"));
    // An ASSERT, because tryToPlay would simply do nothing without the Start button.
    ASSERT_TRUE(isShown(kStart));

    tryToPlay();
    EXPECT_EQ(textOf("Label_Name"), "小羽");
}

// The refusals carry no message, so each toast is the app's own text for that step. A refused
// "updateresource" is not listed, since the run goes on without it; only a lost connection there
// stops the player.
INSTANTIATE_TEST_SUITE_P(AtEachStep, SetbackTest,
                         ::testing::Values(Setback{kServerList, false, "服務器列表下載失敗，請重試"},
                                           Setback{kLogin, false, "登录失败"},
                                           Setback{"user/create", false, "内容加载失败"},
                                           Setback{"user/init", false, "用户数据下载失败"},
                                           Setback{kServerList, true, ""}, Setback{kLogin, true, ""},
                                           Setback{"updateresource", true, ""}, Setback{"user/init", true, ""}));

}  // namespace
}  // namespace Testing
