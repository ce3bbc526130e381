package tour.chapters;

import java.util.List;

/** From a cold start to the home screen and back: a new player, the same one again, and other accounts. */
public final class LoginChapter extends Playing {
    private static final String GUIDE = "Home/node_guide_exist";
    private static final List<String> REQUESTS_OF_A_FIRST_START = List.of("login/main/serverlist", "login/main/login",
            "user/create", "config/checkUpdateCDN", "updateresource", "user/init", "user/otherInfo", "user/energyCD");

    @Override
    protected List<Runnable> launches() {
        return List.of(this::firstStart, this::secondStart, this::onATablet, this::throughTheChannel);
    }

    private void firstStart() {
        launchWithAccountPanel();
        seconds(2);
        snapshot("account-panel");
        logIn(NEWCOMER);

        tap("Button_Server");
        waitFor("SelectServer/Server_2");
        snapshot("servers");
        tap("SelectServer/Server_2");
        waitForGone("SelectServer");
        waitForGone("LoadingView");
        expectText("Label_FuWuQiName", "霧嶺");

        tap(START);
        waitForGone("LoadingView");
        tap("SelectRole/Trainer_2");
        tap("SelectRole/Starter_1006");
        type("SelectRole/TextField_Name", "小羽");
        snapshot("role");

        run("""
                progress = {}
                qm.ObserverManager:addObserverString("LoadingProgress", tour.scene(), function(percent)
                    progress[#progress + 1] = percent
                end)""");
        tap("SelectRole/Button_Create");
        waitFor("LoadingView/=正在更新用戶信息");
        snapshot("loading");
        waitForHome();
        expectEqual("the progress", lua("table.concat(progress, ' ')"), "10 30 45 55 100 100");
        REQUESTS_OF_A_FIRST_START.forEach(this::waitForRequest);
        waitUntil("the socket to be open", () -> server().tell("openSockets", "").equals("1"));
        expectEqual("the first pet", server().read(NEWCOMER, "user.masterPid"), "1006");
        expectText("Home/Label_Name", "小羽");
        snapshot("home");

        jump(1101);
        waitForToast("该功能尚未开启！");
        seconds(2);
        tap("Home/Place_Pets");
        snapshot("menu");
    }

    private void secondStart() {
        launchWithAccountPanel();
        seconds(1);
        expectText("EditBox_Username", NEWCOMER);
        tap("Button_Login");
        waitForGone("LoadingView");
        tap(START);
        waitForHome();
        expectEqual("the roles created", server().requests("user/create").size(), 1);
        waitForRequest("saveAppLog");

        stayInBackground(1801);
        waitForGone("Home");
        logIn(ADVANCED);
        tap(START);
        waitForHome();
        expectText("Home/Label_Level", "Lv.60");
        jump(302);
        tap("gui.ui.reward.Reward/Button_Close");

        tap("Home/Button_Notice");
        expectText("SystemNotification/Label_Title", "歡迎來到羽澤");
        snapshot("notice");

        tap("SystemNotification/Button_Close");
        server().tell("answer", "\"path\": \"notify\", \"code\": 4, \"message\": \"\", \"status\": 2");
        allowError("[HttpClient::onHttpRequestCompleted] Response error");
        tap("Home/Button_Notice");
        expectText("ConfirmDialog/Label_DaWenZi", "Sorry，服務器停服維護中！詳情見公告。");
        snapshot("maintenance");
        tap("ConfirmDialog/Button_QueDing");
        waitFor("Login");
        logIn(ADVANCED);
        tap(START);
        waitForHome();

        server().push(4, "{}");
        waitForToast("账号已在其他设备登陆");
        waitFor("Login");
        seconds(1.5);
        snapshot("logged-in-elsewhere");
    }

    private void onATablet() {
        deploy("isShowLoginPanel", "true");
        launch(1024, 768);
        logIn(ADVANCED);
        seconds(1);
        snapshot("tablet");
        tap(START);
        waitForHome();
        run("qm.ObserverManager:postMessage('New_Notification', '羽澤旅人在湖心遇見了鏡湖鰭！')");
        seconds(3.5);
        snapshot("tablet-home");
    }

    private void throughTheChannel() {
        launch();
        seconds(2);
        snapshot("channel");
        logInThroughSDK("heron");
        createRole();
        waitForCall("didRegisterByHandler");
        waitForCall("dataType=2, partyName=无");
        waitForCall("dataType=1, partyName=无");
        waitForCall("didLoginByHandler({User_Id=");

        expectText(GUIDE + "/Label_Message", "歡迎來到羽澤！先來看看你的精靈吧。");
        snapshot("guide");
        tap("Home/Place_Pets");
        waitForRequest("user/guideFinished");
        expectEqual("the finished step", server().read("111281_heron", "guide"), "[\"101\"]");
        tap("Home/Panel_Menu/Jump_505");
        seconds(2);
        expectText(GUIDE + "/Label_Message", "從這裡出發，去找野生的精靈。");
        snapshot("next-guide-step");
    }
}
